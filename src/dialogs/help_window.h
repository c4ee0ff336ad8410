#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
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

// The help window. Not modal: it stays beside the main window until "Done". A page whose file is
// missing or unreadable is reported and the window stays as it was.
class HelpWindow : public QWidget {
  public:
    HelpWindow(QString appDir, Dialogs& dialogs, QWidget* parent = nullptr);

    // showHelp's work: chooses the help set for `description`, captions the window "Help ",
    // places it 576 twips below and 2760 twips right of the main window's top-left corner
    // `mainTopLeft` (pixels), hides the page and shows the window.
    void openHelp(std::string_view description, QPoint mainTopLeft);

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

    // The text page as it was read (lines with CR LF), for the page now in textPage.
    const QString& pageText() const { return pageText_; }

    // The caption of page `slot` (0 to 4): "Help", ten blanks and the page's name.
    static QString pageCaption(int slot);

  protected:
    // The page area stretches with the window and the buttons stay along its bottom edge, so a
    // user can enlarge the window to read more at once.
    void resizeEvent(QResizeEvent* event) override;

  private:
    void layoutPage();
    void showTextPage(int slot);
    void showBitmapPage(int slot);
    QString pagePath(int slot) const;
    void cannotShow(const QString& path, const QString& reason);

    QString appDir_;
    Dialogs& dialogs_;
    double dpi_;
    QString pageText_;
};

}  // namespace tavilkora
