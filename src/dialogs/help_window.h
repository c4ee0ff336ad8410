#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;

namespace tavilkora {

class Dialogs;

// The five pages of one help language, bare file names in the application folder: 1 general
// notes (text), 2 consonants, 3 vowels, 4 special characters (bitmaps), 5 examples (text).
using HelpFiles = std::array<QString, 5>;

// The help set for the selected script's description: Hindi, Marathi or Bengali when the
// description begins "Hin", "Mar" or "Ben" (exact case) and that language's marker file is in
// `appDir`; Gujarati in every other case.
HelpFiles helpFileSet(std::string_view description, const QString& appDir);

// A bitmap's size in twips from its file header: the pixel width and height (32-bit little-endian
// at offsets 18 and 22, a negative height meaning a top-down bitmap) times 15.29, rounded half to
// even. Nothing, with `error` saying why, when the file cannot be read or is too short.
struct TwipSize {
    std::int32_t width = 0;
    std::int32_t height = 0;
};
std::optional<TwipSize> bitmapTwipSize(const QString& path, QString* error = nullptr);

// A help text page: every line of the file followed by CR LF. Lines end at CR LF, CR or LF; bytes
// are Windows-1252. Nothing, with `error` saying why, when the file cannot be read.
std::optional<QString> readHelpText(const QString& path, QString* error = nullptr);

// The examples of an Examples page written in their script.
struct ScriptExamples {
    // One text for each romanised line asked for, in order; a text may hold several lines
    // ("\n"), as a line break or a paragraph tag in the example gives them.
    QStringList texts;
    // The fonts that draw the texts, first choice first.
    QStringList fontFamilies;
    // Why the examples cannot be written (the table or the font's data cannot be read); the
    // texts are empty then.
    QString problem;
};

// Writes the romanised example lines of an Examples page (each as a user types it in the input
// pane) in their script, with the table selected at the Help command. Called each time the page
// is shown.
using ExampleRenderer = std::function<ScriptExamples(const QStringList& romanised)>;

// The help window. Not modal: it stays beside the main window until "Done". A page whose file is
// missing or unreadable is reported and the window stays as it was.
class HelpWindow : public QWidget {
    Q_OBJECT

  public:
    HelpWindow(QString appDir, Dialogs& dialogs, QWidget* parent = nullptr);

    // showHelp's work: chooses the help set for `description`, places the window 576 twips below
    // and 2760 twips right of the main window's top-left corner `mainTopLeft` (pixels), shows it
    // and opens the general notes (a window without a page, captioned "Help ", when they cannot
    // be read). Until the next openHelp, the Examples page shows each example's script text from
    // `renderer` under its romanised line; without one, only the romanised lines.
    void openHelp(std::string_view description, QPoint mainTopLeft, ExampleRenderer renderer = {});

    void showGeneralNotes() { showTextPage(0); }
    void showConsonants() { showBitmapPage(1); }
    void showVowels() { showBitmapPage(2); }
    void showSpecialCharacters() { showBitmapPage(3); }
    void showExamples() { showTextPage(4); }
    void printHelp();
    void done() { hide(); }

    HelpFiles helpFiles;

    QPlainTextEdit* textPage = nullptr;
    // The picture area, sized from each bitmap, in a frame at textPage's place: a chart larger than
    // that frame scrolls instead of running under the buttons and off the window.
    QScrollArea* pictureFrame = nullptr;
    QLabel* chart = nullptr;
    QPushButton* generalButton = nullptr;
    QPushButton* consonantsButton = nullptr;
    QPushButton* vowelsButton = nullptr;
    QPushButton* specialButton = nullptr;
    QPushButton* examplesButton = nullptr;
    QPushButton* printHelpButton = nullptr;
    QPushButton* doneButton = nullptr;

    // The text page as it was read (lines with CR LF), for the page now in textPage; the
    // examples' script lines that the Examples page adds are not part of it.
    const QString& pageText() const { return pageText_; }

    // The caption of page `slot` (0 to 4): "Help", ten blanks and the page's name.
    static QString pageCaption(int slot);

    // The label of the line that gives an example's script text, under its "Type:" line.
    static QString scriptLineLabel();

  protected:
    // The page area stretches with the window and the buttons stay along its bottom edge, so a
    // user can enlarge the window to read more at once.
    void resizeEvent(QResizeEvent* event) override;

  private:
    void layoutPage();
    // Grows the window, as far as the screen allows, to show the help set's charts and its text
    // pages' lines whole.
    void sizeToShowPages();
    // Resizes the window to a size of its own choosing.
    void resizeTo(QSize size);
    // Draws the chart as large as the page area holds it, in its proportions.
    void fitChart();
    void showTextPage(int slot);
    void showBitmapPage(int slot);
    void addScriptExamples();
    QString pagePath(int slot) const;
    void cannotShow(const QString& path, const QString& reason);

    QString appDir_;
    Dialogs& dialogs_;
    double dpi_;
    QString pageText_;
    ExampleRenderer renderer_;
    QSize chosenSize_;  // the size the window last gave itself
    bool userSized_ = false;
    QSize chartSize_;  // the shown chart's size from its header
};

}  // namespace tavilkora
