// tavilkora-convert-layout: the conversions that lay out lines and pages (--screen and --pdf)
// measure with the program's fonts through Qt. tavilkora-convert hands them here; it takes the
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
#include "format/pdf/pdf_job.h"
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

// A PDF file printed by cairo.
class PdfFile : public tavilkora::PdfOutput {
  public:
    PdfFile(const std::string& path, const tavilkora::PageParams& page,
            tavilkora::FontLocator locate, const std::string& tableFont,
            const tavilkora::GlyphDecoder* decoder)
        : file_(path),
          job_(file_.writer(), page.width, page.height, std::move(locate), tableFont, decoder) {}

    tavilkora::PrinterDevice& device() override { return job_.device(); }
    tavilkora::MeasureSurface& measure() override { return job_.measure(); }
    bool finish(std::string& error) override { return file_.finish(error); }
    std::vector<std::pair<unsigned char, std::int64_t>> unknownCodes() const override {
        return job_.unknownCodes().list();
    }

  private:
    tavilkora::PdfFileWriter file_;
    tavilkora::PdfJob job_;
};

// The program's fonts registered with Qt, and a surface that measures with them.
class QtEnvironment : public tavilkora::ConvertEnvironment {
  public:
    QtEnvironment() : folder_(installedOrOwnDataFolder()) {
        QDir fonts(QFile::decodeName((folder_ / "fonts").c_str()));
        for (const QString& name : fonts.entryList(QDir::Files, QDir::Name))
            QFontDatabase::addApplicationFont(fonts.filePath(name));
        families_ = QFontDatabase::families();
    }

    const std::filesystem::path& dataFolder() const override { return folder_; }

    bool installed(const std::string& font) override {
        return families_.contains(QString::fromLatin1(font.c_str()), Qt::CaseSensitive);
    }

    // The screen measures with the fonts Qt has; a PDF is drawn with the font files found
    // beside the program or the table, or with the system's font of exactly that family.
    // A font file beside the table is registered for the screen too.
    bool fontFound(tavilkora::Target target, const std::string& font,
                   const std::filesystem::path& tableFolder) override {
        const std::filesystem::path file = pdfFonts(tableFolder)(font);
        if (target == tavilkora::Target::Pdf && !file.empty()) return true;
        if (!installed(font) && !file.empty() &&
            QFontDatabase::addApplicationFont(QFile::decodeName(file.c_str())) >= 0)
            families_ = QFontDatabase::families();
        return installed(font);
    }

    tavilkora::MeasureSurface* screenMeasure() override {
        if (!measure_) measure_.emplace();
        return &*measure_;
    }

    std::unique_ptr<tavilkora::PdfOutput> makePdf(const std::string& path,
                                                  const tavilkora::PageParams& page,
                                                  const std::string& tableFont,
                                                  const std::filesystem::path& tableFolder,
                                                  const tavilkora::GlyphDecoder* decoder) override {
        return std::make_unique<PdfFile>(path, page, pdfFonts(tableFolder), tableFont, decoder);
    }

  private:
    tavilkora::FontLocator pdfFonts(const std::filesystem::path& tableFolder) const {
        return tavilkora::fontsInFolders(
            {folder_ / "fonts", tableFolder / "fonts", tableFolder.empty() ? "." : tableFolder});
    }

    std::filesystem::path folder_;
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
