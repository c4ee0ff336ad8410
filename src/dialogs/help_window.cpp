// The help window: its pages, charts, examples and navigation. One piece, as the one window
// whose parts all follow the selected help language.
#include "dialogs/help_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <limits>
#include <vector>

#include "base/line_ends.h"
#include "base/qt/cp1252.h"
#include "base/qt/file_checks.h"
#include "dialogs/design.h"
#include "dialogs/dialogs.h"

namespace tavilkora {

namespace {

const char* const kGujarati[5] = {"gujg.txt", "gujc.bmp", "gujv.bmp", "gujs.bmp", "guje.txt"};
const char* const kHindi[5] = {"hing.txt", "hinc.bmp", "hinv.bmp", "hins.bmp", "hine.txt"};
const char* const kMarathi[5] = {"marg.txt", "marc.bmp", "marv.bmp", "mars.bmp", "mare.txt"};
const char* const kBengali[5] = {"beng.txt", "benc.bmp", "benv.bmp", "bend.bmp", "bene.txt"};

// The page names as the window's captions spell them; also what the page buttons are called
// for those who cannot see their short captions.
const char* const kPageNames[5] = {QT_TRANSLATE_NOOP("tavilkora::HelpWindow", "General Notes"),
                                   QT_TRANSLATE_NOOP("tavilkora::HelpWindow", "Consonants"),
                                   QT_TRANSLATE_NOOP("tavilkora::HelpWindow", "Vowels"),
                                   QT_TRANSLATE_NOOP("tavilkora::HelpWindow", "Special characters"),
                                   QT_TRANSLATE_NOOP("tavilkora::HelpWindow", "Examples")};

constexpr int kExamplesSlot = 4;

// What starts an example's romanised line on an Examples page. Part of the help files, not of
// the interface: it is not translated.
const QString kTypeMarker = QStringLiteral("Type:");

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
        if (error)
            *error = QCoreApplication::translate("tavilkora::HelpWindow",
                                                 "the file is too short to be a bitmap");
        return std::nullopt;
    }
    const std::int64_t width = readInt32(head, 18);
    std::int64_t height = readInt32(head, 22);
    if (height < 0) height = -height;  // a top-down bitmap
    if (width < 0) {
        if (error)
            *error = QCoreApplication::translate("tavilkora::HelpWindow",
                                                 "the bitmap's header gives a negative width");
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
    const std::u16string_view units(reinterpret_cast<const char16_t*>(text.utf16()),
                                    static_cast<std::size_t>(text.size()));
    for (std::size_t start = 0; start < units.size();) {
        const LineSpan line = lineFrom(units, start);
        out += QStringView(text).mid(static_cast<qsizetype>(start),
                                     static_cast<qsizetype>(line.end - start));
        out += QLatin1String("\r\n");
        start = line.next;
    }
    return out;
}

HelpWindow::HelpWindow(QString appDir, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window),
      appDir_(std::move(appDir)),
      dialogs_(dialogs),
      dpi_(screenDpi()) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Help") + QLatin1Char(' '));
    // The design size is the smallest the window gets; it may grow to show a chart whole.
    setMinimumSize(twipsToPixels(6675, dpi_), twipsToPixels(3885, dpi_));
    resize(minimumSize());
    helpFiles = filesOf(kGujarati);

    textPage = new QPlainTextEdit(this);
    textPage->setObjectName(QStringLiteral("textPage"));
    textPage->setAccessibleName(tr("Help page"));
    textPage->setFont(designFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    textPage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textPage->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    placeTwips(textPage, dpi_, 120, 120, 6360, 3024);
    textPage->hide();

    pictureFrame = new QScrollArea(this);
    pictureFrame->setObjectName(QStringLiteral("pictureFrame"));
    pictureFrame->setAccessibleName(tr("Chart"));
    pictureFrame->setFrameShape(QFrame::NoFrame);
    pictureFrame->setWidgetResizable(false);
    pictureFrame->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeTwips(pictureFrame, dpi_, 120, 120, 6360, 3024);
    chart = new QLabel;
    chart->setObjectName(QStringLiteral("chart"));
    chart->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    chart->setAutoFillBackground(true);
    // The bitmap fills the chart's size, which follows the screen's resolution and the window.
    chart->setScaledContents(true);
    pictureFrame->setWidget(chart);
    pictureFrame->hide();

    struct ButtonPlace {
        QPushButton** button;
        const char* name;
        const char* caption;
        // What a screen reader calls the button: the page it shows, where the caption is short.
        const char* accessibleName;
        double left;
        double width;
        void (HelpWindow::*click)();
    };
    const ButtonPlace buttons[] = {
        {&generalButton, "generalButton", QT_TR_NOOP("General"), kPageNames[0], 120, 855,
         &HelpWindow::showGeneralNotes},
        {&consonantsButton, "consonantsButton", QT_TR_NOOP("Consonants"), kPageNames[1], 960, 975,
         &HelpWindow::showConsonants},
        {&vowelsButton, "vowelsButton", QT_TR_NOOP("Vowels"), kPageNames[2], 1920, 735,
         &HelpWindow::showVowels},
        {&specialButton, "specialButton", QT_TR_NOOP("Special"), kPageNames[3], 2640, 855,
         &HelpWindow::showSpecialCharacters},
        {&examplesButton, "examplesButton", QT_TR_NOOP("Examples"), kPageNames[4], 3480, 855,
         &HelpWindow::showExamples},
        {&printHelpButton, "printHelpButton", QT_TR_NOOP("Print Help"), QT_TR_NOOP("Print Help"),
         4320, 975, &HelpWindow::printHelp},
        {&doneButton, "doneButton", QT_TR_NOOP("Done"), QT_TR_NOOP("Done"), 5280, 735,
         &HelpWindow::done},
    };
    // The design's row is drawn for the English captions; a translated caption wider than its
    // button widens it and moves the buttons after it, and the window is as wide as the row.
    int shift = 0;
    for (const ButtonPlace& b : buttons) {
        auto* button = new QPushButton(tr(b.caption), this);
        button->setObjectName(QLatin1String(b.name));
        button->setAccessibleName(tr(b.accessibleName));
        placeTwips(button, dpi_, b.left, 3240, b.width, 495);
        button->move(button->x() + shift, button->y());
        // The caption's own width and a little room for the button's frame.
        QString caption = button->text();
        const int wanted =
            button->fontMetrics().horizontalAdvance(caption.remove(QLatin1Char('&'))) + 4;
        if (button->text() != QLatin1String(b.caption) && wanted > button->width()) {
            shift += wanted - button->width();
            button->resize(wanted, button->height());
        }
        connect(button, &QPushButton::clicked, this, b.click);
        *b.button = button;
    }
    if (shift > 0) {
        setMinimumWidth(minimumWidth() + shift);
        resize(minimumSize());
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
    // A size the window did not choose itself is the user's: the charts follow it from then on.
    if (event->size() != chosenSize_ && isVisible()) userSized_ = true;
    layoutPage();
    if (userSized_ && pictureFrame->isVisible()) fitChart();
}

void HelpWindow::resizeTo(QSize size) {
    chosenSize_ = size;
    resize(size);
}

void HelpWindow::fitChart() {
    if (chartSize_.isEmpty()) return;
    chart->resize(chartSize_.scaled(pictureFrame->size(), Qt::KeepAspectRatio));
}

void HelpWindow::sizeToShowPages() {
    // The page area that holds the largest chart of the set and the longest line of its text
    // pages, with the text page's frame and scroll bar.
    QSize page = pictureFrame->size();
    for (int slot = 1; slot <= 3; ++slot)
        if (const std::optional<TwipSize> size = bitmapTwipSize(pagePath(slot)))
            page = page.expandedTo(
                QSize(twipsToPixels(size->width, dpi_), twipsToPixels(size->height, dpi_)));
    const QFontMetrics metrics(textPage->font());
    int widest = 0;
    for (int slot : {0, kExamplesSlot})
        if (const std::optional<QString> text = readHelpText(pagePath(slot)))
            for (const QString& line : text->split(QStringLiteral("\r\n")))
                widest = std::max(widest, metrics.horizontalAdvance(line));
    const int textWidth =
        widest + textPage->verticalScrollBar()->sizeHint().width() + 2 * textPage->frameWidth() +
        static_cast<int>(2 * textPage->document()->documentMargin()) + metrics.averageCharWidth();
    page.setWidth(std::max(page.width(), textWidth));
    QSize wanted = (page + (size() - pictureFrame->size())).expandedTo(size());
    if (const QScreen* s = screen()) wanted = wanted.boundedTo(s->availableGeometry().size());
    wanted = wanted.expandedTo(minimumSize());
    if (wanted != size()) resizeTo(wanted);
}

void HelpWindow::layoutPage() {
    const int left = twipsToPixels(kPageLeft, dpi_);
    const int top = twipsToPixels(kPageTop, dpi_);
    const QRect page(left, top, width() - left - twipsToPixels(kPageRight, dpi_),
                     height() - top - twipsToPixels(kPageBottom, dpi_));
    textPage->setGeometry(page);
    pictureFrame->setGeometry(page);
    const int buttonsTop = height() - twipsToPixels(kButtonsFromBottom, dpi_);
    for (QPushButton* b : {generalButton, consonantsButton, vowelsButton, specialButton,
                           examplesButton, printHelpButton, doneButton})
        if (b) b->move(b->x(), buttonsTop);
}

QString HelpWindow::pageCaption(int slot) {
    return tr("Help") + QString(10, QLatin1Char(' ')) + tr(kPageNames[slot]);
}

QString HelpWindow::scriptLineLabel() {
    return tr("Gives:");
}

QString HelpWindow::pagePath(int slot) const {
    return QDir(appDir_).filePath(helpFiles[static_cast<std::size_t>(slot)]);
}

void HelpWindow::openHelp(std::string_view description, QPoint mainTopLeft,
                          ExampleRenderer renderer) {
    helpFiles = helpFileSet(description, appDir_);
    renderer_ = std::move(renderer);
    setWindowTitle(tr("Help") + QLatin1Char(' '));
    move(mainTopLeft + QPoint(twipsToPixels(2760, dpi_), twipsToPixels(576, dpi_)));
    textPage->hide();
    pictureFrame->hide();
    sizeToShowPages();
    show();
    raise();
    activateWindow();
    // Opened on the notes that explain everything else.
    showGeneralNotes();
}

void HelpWindow::cannotShow(const QString& path, const QString& reason) {
    dialogs_.message(tr("Cannot show the help page %1: %2").arg(path, reason), tr("Tavilkora"));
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
    textPage->setAccessibleName(tr(kPageNames[slot]));
    textPage->show();
    pictureFrame->hide();
    pageText_ = *text;
    QString shown = pageText_;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    textPage->setPlainText(shown);
    if (slot == kExamplesSlot && renderer_) addScriptExamples();
}

namespace {

// An example's romanised line: where its text starts after the marker, or -1 for another line.
qsizetype exampleTextStart(const QString& line) {
    const qsizetype marker = line.indexOf(kTypeMarker);
    if (marker < 0) return -1;
    qsizetype start = marker + kTypeMarker.size();
    while (start < line.size() && line[start] == QLatin1Char(' ')) ++start;
    return start;
}

// The lines of a script text, without the empty lines that a paragraph tag or the text's own end
// leave at its ends.
QStringList shownLines(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.first().trimmed().isEmpty()) lines.removeFirst();
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty()) lines.removeLast();
    return lines;
}

}  // namespace

void HelpWindow::addScriptExamples() {
    QTextDocument* page = textPage->document();
    std::vector<QTextBlock> exampleLines;
    QStringList romanised;
    for (QTextBlock block = page->begin(); block.isValid(); block = block.next()) {
        const qsizetype start = exampleTextStart(block.text());
        if (start < 0) continue;
        exampleLines.push_back(block);
        romanised << block.text().mid(start).trimmed();
    }
    if (exampleLines.empty()) return;
    const ScriptExamples examples = renderer_(romanised);

    QTextCursor cursor(page);
    if (!examples.problem.isEmpty() || examples.texts.size() != romanised.size()) {
        // Said once, above the examples, which stay readable as they are typed.
        QTextCharFormat note;
        note.setFontItalic(true);
        cursor.insertText(
            tr("The examples cannot be shown in their script: %1").arg(examples.problem), note);
        cursor.insertBlock();
        cursor.insertBlock();
        return;
    }

    QTextCharFormat scriptFormat;
    scriptFormat.setFontFamilies(examples.fontFamilies);
    // Indic letters read small beside Latin ones of the same size.
    scriptFormat.setFontPointSize(textPage->font().pointSizeF() * 1.25);
    scriptFormat.setFontWeight(QFont::Normal);
    // The further lines of an example start with the label unseen: blanks of a proportional
    // font would not reach as far, and this way they stand under the first line's text exactly.
    QTextCharFormat unseen;
    unseen.setForeground(Qt::transparent);
    for (std::size_t i = 0; i < exampleLines.size(); ++i) {
        const QString typed = exampleLines[i].text();
        const qsizetype textStart = exampleTextStart(typed);
        const qsizetype indent = typed.indexOf(kTypeMarker);
        // Aligned with the typed text, as "Means:" and "Note:" are.
        QString label = typed.left(indent) + scriptLineLabel() + QLatin1Char(' ');
        if (label.size() < textStart) label += QString(textStart - label.size(), QLatin1Char(' '));
        const QStringList lines = shownLines(examples.texts[static_cast<qsizetype>(i)]);
        cursor.setPosition(exampleLines[i].position() + exampleLines[i].length() - 1);
        for (qsizetype n = 0; n < lines.size(); ++n) {
            cursor.insertBlock();
            cursor.insertText(label, n == 0 ? QTextCharFormat() : unseen);
            cursor.insertText(lines[n], scriptFormat);
        }
    }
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
        cannotShow(path,
                   tr("it is not a bitmap Tavilkora can read (%1)").arg(reader.errorString()));
        return;
    }
    setWindowTitle(pageCaption(slot));
    chart->setAccessibleName(tr(kPageNames[slot]));
    textPage->hide();
    pictureFrame->show();
    chartSize_ = QSize(twipsToPixels(size->width, dpi_), twipsToPixels(size->height, dpi_));
    chart->resize(chartSize_);
    chart->setPixmap(QPixmap::fromImage(image));
    if (userSized_) {
        // The user chose the window's size: the chart is drawn as large as the page area lets.
        layoutPage();
        fitChart();
        pictureFrame->ensureVisible(0, 0);
        return;
    }
    // Grow the window so that the chart shows whole, as far as the screen allows; what still
    // does not fit scrolls.
    const QSize window = QWidget::size();
    const QSize extra = window - pictureFrame->size();
    QSize wanted = (chart->size() + extra).expandedTo(window);
    if (const QScreen* s = screen()) wanted = wanted.boundedTo(s->availableGeometry().size());
    if (wanted != window) resizeTo(wanted.expandedTo(minimumSize()));
    layoutPage();
    pictureFrame->ensureVisible(0, 0);  // each chart shows from its top-left corner
}

void HelpWindow::printHelp() {
    dialogs_.message(tr("Print the following file\r\nUsing your browser\r\n\r\n") +
                         QDir(appDir_).filePath(QStringLiteral("gujhelp.htm")),
                     tr("Print Help"));
}

}  // namespace tavilkora
