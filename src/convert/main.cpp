// tavilkora-convert: the window-less twin of the editor's Refresh, "&Print" and "Write HTM",
// on the same formatter.
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPrinter>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "format/format_run.h"
#include "format/qt/qt_measure.h"
#include "format/qt/qt_printer.h"
#include "script/numbers.h"
#include "script/script_catalogue.h"

namespace {

constexpr const char* kUsage =
    "Usage: tavilkora-convert [--table FILE.fi] [--size N] [--justify]\n"
    "                         [--page W,H,T,L,R,B,I]\n"
    "                         (--html OUT.htm | --screen OUT.txt | --pdf OUT.pdf) INPUT.txt\n"
    "\n"
    "Converts the romanised text of INPUT.txt the way the editor's commands do, without\n"
    "a window: --html writes the page that \"Write HTM\" writes, --screen the text that\n"
    "Refresh shows in the output pane, and --pdf prints the pages of \"Print\" into a\n"
    "PDF file. Markup tags such as <p> and <br> work as in the editor.\n"
    "\n"
    "Options:\n"
    "  --table FILE.fi   the script table to convert with (default: the script the\n"
    "                    editor starts with, from the tables beside this program)\n"
    "  --size N          font size in points, 1 to 1000 (default 16)\n"
    "  --justify         right-justify full lines (--screen and --pdf)\n"
    "  --page W,H,T,L,R,B,I\n"
    "                    page width, height, top, left, right and bottom margins and\n"
    "                    paragraph indent, in inches, 0 to 100 each\n"
    "                    (default 7,9,1,0.75,0.25,0.5,0.5)\n"
    "  --html OUT.htm    write the HTML page to OUT.htm\n"
    "  --screen OUT.txt  write the output pane's text to OUT.txt\n"
    "  --pdf OUT.pdf     print into the PDF file OUT.pdf, one page of W x H inches\n"
    "  --help            show this help and exit\n"
    "\n"
    "Messages that the editor shows in message boxes during a run are written to\n"
    "standard error, one a line. No display is needed.\n"
    "\n"
    "Exit status: 0 when the whole text was converted, 1 when the run stopped at an\n"
    "incomplete tag, 2 for a usage error or a file that cannot be read or written.\n";

enum class Target { None, Html, Screen, Pdf };

struct Options {
    std::string tablePath;
    int fontSize = 16;
    bool justify = false;
    tavilkora::PageParams page;  // the editor's default page unless --page is given
    Target target = Target::None;
    std::string outputPath;
    std::string inputPath;
};

int usageError(const std::string& message) {
    std::cerr << "tavilkora-convert: " << message << "\n"
              << "Try 'tavilkora-convert --help' for more information.\n";
    return 2;
}

int fileError(const std::string& message) {
    std::cerr << "tavilkora-convert: " << message << '\n';
    return 2;
}

// A whole text that is one decimal number (blanks around it allowed).
std::optional<double> wholeNumber(const std::string& text) {
    // Plain decimal numbers only: no "inf", "nan" or hexadecimal.
    if (text.find_first_not_of("0123456789.+-eE ") != std::string::npos) return std::nullopt;
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(begin, &end);
    if (end == begin || errno != 0) return std::nullopt;
    while (*end == ' ') ++end;
    if (*end != '\0') return std::nullopt;
    return value;
}

// Parses the command line into `options`; returns an exit status when the program must stop.
std::optional<int> parse(int argc, char** argv, Options& options) {
    for (int a = 1; a < argc; ++a) {
        const std::string_view arg = argv[a];
        auto value = [&](std::string& into) -> bool {
            if (a + 1 == argc) return false;
            into = argv[++a];
            return true;
        };
        auto target = [&](Target t) -> std::optional<int> {
            if (options.target != Target::None) {
                return usageError("give only one of --html, --screen and --pdf");
            }
            options.target = t;
            if (!value(options.outputPath)) {
                return usageError(std::string(arg) + " needs an output file name");
            }
            return std::nullopt;
        };
        if (arg == "--help") {
            std::cout << kUsage;
            return 0;
        }
        if (arg == "--table") {
            if (!value(options.tablePath)) return usageError("--table needs a file name");
        } else if (arg == "--size") {
            std::string text;
            if (!value(text)) return usageError("--size needs a number");
            std::optional<double> size = wholeNumber(text);
            if (!size || !(*size >= 1 && *size <= 1000)) {
                return usageError("--size needs a number from 1 to 1000, not '" + text + "'");
            }
            // Whole points, halves to the even neighbour, as runs have always rounded the size.
            options.fontSize = static_cast<int>(tavilkora::roundHalfEven(*size));
        } else if (arg == "--justify") {
            options.justify = true;
        } else if (arg == "--page") {
            std::string list;
            if (!value(list)) return usageError("--page needs seven numbers W,H,T,L,R,B,I");
            std::array<std::string, 7> fields;
            std::size_t n = 0;
            std::size_t from = 0;
            for (;;) {
                const std::size_t comma = list.find(',', from);
                if (n == fields.size()) {
                    n = 8;  // too many
                    break;
                }
                fields[n++] = list.substr(from, comma - from);
                if (comma == std::string::npos) break;
                from = comma + 1;
            }
            if (n != 7) return usageError("--page needs seven numbers W,H,T,L,R,B,I");
            std::array<float, 7> inches{};
            for (std::size_t k = 0; k < fields.size(); ++k) {
                std::optional<double> v = wholeNumber(fields[k]);
                if (!v || !(*v >= 0 && *v <= 100)) {
                    return usageError("--page numbers must lie from 0 to 100 inches, not '" +
                                      fields[k] + "'");
                }
                inches[k] = static_cast<float>(*v);
            }
            options.page = {inches[0], inches[1], inches[2], inches[3],
                            inches[4], inches[5], inches[6]};
        } else if (arg == "--html") {
            if (auto stop = target(Target::Html)) return stop;
        } else if (arg == "--screen") {
            if (auto stop = target(Target::Screen)) return stop;
        } else if (arg == "--pdf") {
            if (auto stop = target(Target::Pdf)) return stop;
        } else if (arg.size() > 1 && arg[0] == '-') {
            return usageError("unknown option " + std::string(arg));
        } else if (options.inputPath.empty()) {
            options.inputPath = arg;
        } else {
            return usageError("more than one input file");
        }
    }
    if (options.target == Target::None) return usageError("give one of --html, --screen and --pdf");
    if (options.inputPath.empty()) return usageError("no input file given");
    return std::nullopt;
}

bool readBytes(const std::string& path, std::string& bytes, std::string& error) {
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        error = "Cannot read " + path + ": " + std::strerror(errno);
        return false;
    }
    char buffer[65536];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, n);
    const bool failed = std::ferror(file) != 0;
    const int readError = errno;
    std::fclose(file);
    if (failed) {
        error = "Cannot read " + path + ": " + std::strerror(readError != 0 ? readError : EIO);
        return false;
    }
    return true;
}

bool writeBytes(const std::string& path, std::string_view bytes, std::string& error) {
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        error = "Cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    ok = std::fflush(file) == 0 && ok;
    const int writeError = errno;
    ok = std::fclose(file) == 0 && ok;
    if (!ok) {
        error = "Cannot write " + path + ": " + std::strerror(writeError != 0 ? writeError : EIO);
    }
    return ok;
}

// The run's message boxes, one line each on standard error; line ends inside a message (from
// the quoted input text) are written as blanks so that a message stays on its line.
class StderrMessages : public tavilkora::UserMessages {
  public:
    void showMessage(std::string_view text) override {
        std::string line(text);
        for (char& c : line) {
            if (c == '\r' || c == '\n') c = ' ';
        }
        std::cerr << line << '\n';
    }
};

// The output pane: the converter keeps the last text it was given.
class PaneText : public tavilkora::OutputPane {
  public:
    void setText(std::string_view t) override { text.assign(t); }
    std::string text;
};

// The activity bar needs a text to move; nothing else of the window exists here.
class BatchUi : public tavilkora::RunUi {
  public:
    std::string activityBarText() const override { return bar_; }
    void setActivityBarText(std::string_view text) override { bar_.assign(text); }

  private:
    std::string bar_ = "|";
};

// Qt's own chatter (font substitution, platform notes) is not for this program's users.
void quietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::cerr << "tavilkora-convert: " << message.toStdString() << '\n';
    }
}

void registerFonts(const QString& appDir) {
    QDir fonts(appDir + "/fonts");
    for (const QString& name : fonts.entryList(QDir::Files, QDir::Name)) {
        QFontDatabase::addApplicationFont(fonts.filePath(name));
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (std::optional<int> stop = parse(argc, argv, options)) return *stop;

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietQtMessages);
    QGuiApplication app(argc, argv);
    const QString appDir = QCoreApplication::applicationDirPath();
    registerFonts(appDir);

    tavilkora::RunSettings settings;
    if (options.tablePath.empty()) {
        const QStringList families = QFontDatabase::families();
        auto installed = [&](const std::string& font) {
            return families.contains(QString::fromLatin1(font.c_str()), Qt::CaseSensitive);
        };
        const std::filesystem::path folder = appDir.toStdString();
        // The script the editor starts with in the same folder.
        const std::vector<tavilkora::ScriptInfo> scripts =
            tavilkora::listScripts(folder, installed);
        if (scripts.empty()) {
            return fileError("no script table with an installed font in " + folder.string() +
                             "; give one with --table");
        }
        settings.script = scripts[tavilkora::defaultScriptIndex(scripts)];
        settings.tablePath = folder / settings.script.fileName;
    } else {
        std::string bytes;
        std::string error;
        if (!readBytes(options.tablePath, bytes, error)) return fileError(error);
        const std::filesystem::path path = options.tablePath;
        const std::string firstLine = tavilkora::readFirstLine(path);
        std::optional<tavilkora::ScriptInfo> script =
            tavilkora::scriptInfoFromLine(firstLine, path.filename().string());
        // A first line without ":" names the font alone.
        settings.script =
            script ? *script : tavilkora::ScriptInfo{path.filename().string(), firstLine, ""};
        settings.tablePath = path;
    }

    std::string readError;
    if (!readBytes(options.inputPath, settings.inputText, readError)) return fileError(readError);
    settings.fontSize = options.fontSize;
    settings.rightJustify = options.justify;
    settings.page = options.page;

    tavilkora::FormatterState state;
    tavilkora::ScriptTables tables;
    std::optional<tavilkora::QtMeasureSurface> measure;
    StderrMessages messages;
    BatchUi ui;
    PaneText pane;
    std::unique_ptr<QPrinter> printer;
    std::unique_ptr<tavilkora::QtPrinterDevice> device;
    tavilkora::OutputMode mode = tavilkora::OutputMode::Screen;
    switch (options.target) {
        case Target::Html:
            mode = tavilkora::OutputMode::Html;
            settings.htmlPath = options.outputPath;
            break;
        case Target::Screen:
            break;
        case Target::Pdf: {
            mode = tavilkora::OutputMode::Printer;
            printer = tavilkora::makePdfPrinter(QString::fromStdString(options.outputPath),
                                                options.page.width, options.page.height);
            device = std::make_unique<tavilkora::QtPrinterDevice>(*printer);
            // Measured for the device that draws, so that printed blanks fill the margins the
            // layout counted on.
            measure.emplace(printer.get());
            break;
        }
        case Target::None:
            break;
    }
    if (!measure) measure.emplace();
    tavilkora::RunServices services{tables, *measure};
    services.ui = &ui;
    services.messages = &messages;
    if (options.target == Target::Screen) services.outputPane = &pane;
    services.printer = device.get();

    const tavilkora::RunResult result = tavilkora::formatDocument(state, mode, settings, services);
    if (result.status != tavilkora::RunStatus::Complete &&
        result.status != tavilkora::RunStatus::IncompleteTag) {
        return fileError(result.error);
    }
    if (!result.error.empty()) return fileError(result.error);  // closing after a stop failed
    if (options.target == Target::Screen) {
        std::string error;
        if (!writeBytes(options.outputPath, pane.text, error)) return fileError(error);
    }
    return result.status == tavilkora::RunStatus::Complete ? 0 : 1;
}
