// tavilkora-convert-layout: the output pane's text (--screen) is measured with the program's
// fonts through Qt, as the editor measures it. tavilkora-convert hands it here; it takes the
// same command line and converts into any output.
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <iostream>
#include <memory>
#include <optional>

#include "convert/convert_run.h"
#include "convert/options.h"
#include "convert/plain_environment.h"
#include "format/qt/qt_measure.h"
#include "script/data_folder.h"

namespace {

// Installed, this program lies in libexec/tavilkora and the data in share/tavilkora.
constexpr const char* kInstalledDataFolderFromHelper = "../../share/tavilkora";

// The data folder of tavilkora-convert: this program lies beside it in the build's application
// folder or a portable copy, and among the installed helpers once installed.
std::filesystem::path installedOrOwnDataFolder() {
    const std::filesystem::path folder =
        QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
    const std::filesystem::path installed =
        (folder / kInstalledDataFolderFromHelper).lexically_normal();
    std::error_code ec;
    if (!std::filesystem::exists(folder / tavilkora::kGujaratiTableName, ec) &&
        std::filesystem::is_directory(installed, ec))
        return installed;
    return tavilkora::dataFolderFor(folder);
}

// Qt's own chatter (font substitution, platform notes) is not for this program's users.
void quietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::cerr << "tavilkora-convert: " << message.toStdString() << '\n';
    }
}

// The program's fonts registered with Qt, and a surface that measures with them.
class QtEnvironment : public tavilkora::PlainEnvironment {
  public:
    QtEnvironment() : PlainEnvironment(installedOrOwnDataFolder()) {
        QDir fonts(QFile::decodeName((dataFolder() / "fonts").c_str()));
        for (const QString& name : fonts.entryList(QDir::Files, QDir::Name))
            QFontDatabase::addApplicationFont(fonts.filePath(name));
        families_ = QFontDatabase::families();
    }

    bool installed(const std::string& font) override {
        return families_.contains(QString::fromLatin1(font.c_str()), Qt::CaseSensitive);
    }

    // The screen measures with the fonts Qt has: a font file beside the table is registered
    // for it too.
    bool fontFound(tavilkora::Target target, const std::string& font,
                   const std::filesystem::path& tableFolder) override {
        if (target != tavilkora::Target::Screen)
            return PlainEnvironment::fontFound(target, font, tableFolder);
        const std::filesystem::path file = fontFiles(tableFolder)(font);
        if (!installed(font) && !file.empty() &&
            QFontDatabase::addApplicationFont(QFile::decodeName(file.c_str())) >= 0)
            families_ = QFontDatabase::families();
        return installed(font);
    }

    tavilkora::MeasureSurface* screenMeasure() override {
        if (!measure_) measure_.emplace();
        return &*measure_;
    }

  private:
    QStringList families_;
    std::optional<tavilkora::QtMeasureSurface> measure_;
};

}  // namespace

int main(int argc, char** argv) {
    tavilkora::Options options;
    if (std::optional<int> stop = tavilkora::parseOptions(argc, argv, options)) return *stop;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietQtMessages);
    QGuiApplication app(argc, argv);
    QtEnvironment environment;
    return tavilkora::convertAll(options, environment);
}
