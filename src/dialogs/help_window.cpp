#include "dialogs/help_window.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <limits>

#include "files/cp1252.h"
#include "dialogs/design.h"
#include "dialogs/dialogs.h"
#include "files/file_checks.h"

namespace tavilkora {

namespace {

const char* const kGujarati[5] = {"gujg.txt", "gujc.bmp", "gujv.bmp", "gujs.bmp", "guje.txt"};
const char* const kHindi[5] = {"hing.txt", "hinc.bmp", "hinv.bmp", "hins.bmp", "hine.txt"};
const char* const kMarathi[5] = {"marg.txt", "marc.bmp", "marv.bmp", "mars.bmp", "mare.txt"};
const char* const kBengali[5] = {"beng.txt", "benc.bmp", "benv.bmp", "bend.bmp", "bene.txt"};

// The page names as the window's captions spell them.
const char* const kPageNames[5] = {"Genaral Notes", "Consonents", "Vowels", "Special characters",
                                   "Examples"};

HelpFiles filesOf(const char* const (&names)[5]) {
    HelpFiles files;
    for (std::size_t i = 0; i < files.size(); ++i) files[i] = QLatin1String(names[i]);
    return files;
}

// A 32-bit little-endian signed field.
std::int32_t readInt32(const QByteArray& bytes, qsizetype at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return static_cast<std::int32_t>(v);
}

// pixels x 15.29 rounded half to even, worked in hundredths so that a product ending in .5 is
// a true half.
std::int32_t pixelsToTwips(std::int64_t pixels) {
    const std::int64_t hundredths = pixels * 1529;
    std::int64_t whole = hundredths / 100;
    const std::int64_t rest = hundredths % 100;
    if (rest > 50 || (rest == 50 && whole % 2 != 0)) ++whole;
    if (whole > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(whole);
}

}  // namespace

HelpFiles helpFileSet(std::string_view description, const QString& appDir) {
    const std::string_view head = description.substr(0, 3);
    const QDir dir(appDir);
    if (head == "Hin" && fileExists(dir.filePath(QStringLiteral("hing.txt"))))
        return filesOf(kHindi);
    if (head == "Mar" && fileExists(dir.filePath(QStringLiteral("mar.txt"))))
        return filesOf(kMarathi);
    if (head == "Ben" && fileExists(dir.filePath(QStringLiteral("ben.txt"))))
        return filesOf(kBengali);
    return filesOf(kGujarati);
}

std::optional<TwipSize> bitmapTwipSize(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = file.errorString();
        return std::nullopt;
    }
    const QByteArray head = file.read(26);
    if (head.size() < 26) {
        if (error) *error = QStringLiteral("the file is too short to be a bitmap");
        return std::nullopt;
    }
    const std::int64_t width = readInt32(head, 18);
    std::int64_t height = readInt32(head, 22);
    if (height < 0) height = -height;  // a top-down bitmap
    if (width < 0) {
        if (error) *error = QStringLiteral("the bitmap's header gives a negative width");
        return std::nullopt;
    }
    return TwipSize{pixelsToTwips(width), pixelsToTwips(height)};
}

std::optional<QString> readHelpText(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = file.errorString();
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error) *error = file.errorString();
        return std::nullopt;
    }
    const QString text = fromCp1252(bytes);
    QString out;
    out.reserve(text.size() + text.size() / 32 + 2);
    qsizetype start = 0;
    const qsizetype n = text.size();
    while (start < n) {
        qsizetype end = start;
        while (end < n && text[end] != QLatin1Char('\r') && text[end] != QLatin1Char('\n')) ++end;
        out += QStringView(text).mid(start, end - start);
        out += QLatin1String("\r\n");
        if (end < n && text[end] == QLatin1Char('\r') && end + 1 < n &&
            text[end + 1] == QLatin1Char('\n'))
            ++end;
        start = end + 1;
    }
    return out;
}

HelpWindow::HelpWindow(QString appDir, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window),
      appDir_(std::move(appDir)),
      dialogs_(dialogs),
      dpi_(screenDpi()) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Help "));
    // The design size is the smallest the window gets; it may grow to show a chart whole.
    setMinimumSize(twipsToPixels(6675, dpi_), twipsToPixels(3885, dpi_));
    resize(minimumSize());
    helpFiles = filesOf(kGujarati);

    textPage = new QPlainTextEdit(this);
    textPage->setObjectName(QStringLiteral("textPage"));
    textPage->setFont(designFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    textPage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textPage->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    placeTwips(textPage, dpi_, 120, 120, 6360, 3024);
    textPage->hide();

    pictureFrame = new QScrollArea(this);
    pictureFrame->setObjectName(QStringLiteral("pictureFrame"));
    pictureFrame->setFrameShape(QFrame::NoFrame);
    pictureFrame->setWidgetResizable(false);
    pictureFrame->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeTwips(pictureFrame, dpi_, 120, 120, 6360, 3024);
    chart = new QLabel;
    chart->setObjectName(QStringLiteral("chart"));
    chart->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    chart->setAutoFillBackground(true);
    pictureFrame->setWidget(chart);
    pictureFrame->hide();

    struct ButtonPlace {
        QPushButton** button;
        const char* name;
        const char* caption;
        double left;
        double width;
        void (HelpWindow::*click)();
    };
    const ButtonPlace buttons[] = {
        {&generalButton, "generalButton", "General", 120, 855, &HelpWindow::showGeneralNotes},
        {&consonantsButton, "consonantsButton", "Consonents", 960, 975, &HelpWindow::showConsonants},
        {&vowelsButton, "vowelsButton", "Vowels", 1920, 735, &HelpWindow::showVowels},
        {&specialButton, "specialButton", "Special", 2640, 855, &HelpWindow::showSpecialCharacters},
        {&examplesButton, "examplesButton", "Examples", 3480, 855, &HelpWindow::showExamples},
        {&printHelpButton, "printHelpButton", "Print Help", 4320, 975, &HelpWindow::printHelp},
        {&doneButton, "doneButton", "Done", 5280, 735, &HelpWindow::done},
    };
    for (const ButtonPlace& b : buttons) {
        auto* button = new QPushButton(QLatin1String(b.caption), this);
        button->setObjectName(QLatin1String(b.name));
        placeTwips(button, dpi_, b.left, 3240, b.width, 495);
        connect(button, &QPushButton::clicked, this, b.click);
        *b.button = button;
    }
}

namespace {

// The design's margins around the page area and the button row, in twips.
constexpr double kPageLeft = 120, kPageTop = 120, kPageRight = 6675 - 120 - 6360;
constexpr double kPageBottom = 3885 - 120 - 3024;   // page area bottom to window bottom
constexpr double kButtonsFromBottom = 3885 - 3240;  // top of the button row to window bottom

}  // namespace

void HelpWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutPage();
}

void HelpWindow::layoutPage() {
    const int left = twipsToPixels(kPageLeft, dpi_);
    const int top = twipsToPixels(kPageTop, dpi_);
    const QRect page(left, top, width() - left - twipsToPixels(kPageRight, dpi_),
                     height() - top - twipsToPixels(kPageBottom, dpi_));
    textPage->setGeometry(page);
    pictureFrame->setGeometry(page);
    const int buttonsTop = height() - twipsToPixels(kButtonsFromBottom, dpi_);
    for (QPushButton* b : {generalButton, consonantsButton, vowelsButton, specialButton, examplesButton, printHelpButton, doneButton})
        if (b) b->move(b->x(), buttonsTop);
}

QString HelpWindow::pageCaption(int slot) {
    return QStringLiteral("Help") + QString(10, QLatin1Char(' ')) + QLatin1String(kPageNames[slot]);
}

QString HelpWindow::pagePath(int slot) const {
    return QDir(appDir_).filePath(helpFiles[static_cast<std::size_t>(slot)]);
}

void HelpWindow::openHelp(std::string_view description, QPoint mainTopLeft) {
    helpFiles = helpFileSet(description, appDir_);
    setWindowTitle(QStringLiteral("Help "));
    move(mainTopLeft + QPoint(twipsToPixels(2760, dpi_), twipsToPixels(576, dpi_)));
    textPage->hide();
    pictureFrame->hide();
    show();
    raise();
    activateWindow();
}

void HelpWindow::cannotShow(const QString& path, const QString& reason) {
    dialogs_.message(QStringLiteral("Cannot show the help page %1: %2").arg(path, reason),
                     QStringLiteral("Tavilkora"));
}

void HelpWindow::showTextPage(int slot) {
    // Read first, so that a page that cannot be shown leaves the window as it was.
    const QString path = pagePath(slot);
    QString error;
    const std::optional<QString> text = readHelpText(path, &error);
    if (!text) {
        cannotShow(path, error);
        return;
    }
    setWindowTitle(pageCaption(slot));
    textPage->show();
    pictureFrame->hide();
    pageText_ = *text;
    QString shown = pageText_;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    textPage->setPlainText(shown);
}

void HelpWindow::showBitmapPage(int slot) {
    const QString path = pagePath(slot);
    QString error;
    const std::optional<TwipSize> size = bitmapTwipSize(path, &error);
    if (!size) {
        cannotShow(path, error);
        return;
    }
    QImageReader reader(path, "bmp");
    reader.setDecideFormatFromContent(false);
    const QImage image = reader.read();
    if (image.isNull()) {
        cannotShow(
            path,
            QStringLiteral("it is not a bitmap Tavilkora can read (%1)").arg(reader.errorString()));
        return;
    }
    setWindowTitle(pageCaption(slot));
    textPage->hide();
    pictureFrame->show();
    chart->resize(twipsToPixels(size->width, dpi_), twipsToPixels(size->height, dpi_));
    chart->setPixmap(QPixmap::fromImage(image));
    // Grow the window so that the chart shows whole, as far as the screen allows; what still
    // does not fit scrolls.
    const QSize window = QWidget::size();
    const QSize extra = window - pictureFrame->size();
    QSize wanted = (chart->size() + extra).expandedTo(window);
    if (const QScreen* s = screen()) wanted = wanted.boundedTo(s->availableGeometry().size());
    if (wanted != window) resize(wanted.expandedTo(minimumSize()));
    layoutPage();
    pictureFrame->ensureVisible(0, 0);  // each chart shows from its top-left corner
}

void HelpWindow::printHelp() {
    dialogs_.message(QStringLiteral("Print the following file\r\nUsing your browser\r\n\r\n") +
                         QDir(appDir_).filePath(QStringLiteral("gujhelp.htm")),
                     QStringLiteral("Print Help"));
}

}  // namespace tavilkora
