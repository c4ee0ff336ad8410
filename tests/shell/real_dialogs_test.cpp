// A few commands through the real boxes: the Find prompt, the Print Help message, the save
// prompt, and Write HTM's save dialog and its closing message. A timer answers each modal box as a
// user would.
#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <algorithm>
#include <deque>
#include <functional>

#include "dialogs/help_window.h"
#include "shell/main_window.h"
#include "shell/print_job.h"
#include "tests/shell/shell_test_support.h"
#include "tests/shell/window_parts.h"

namespace tavilkora::testing {
namespace {

// Answers the modal boxes that come up, one handler per box, in order.
class BoxAnswerer {
  public:
    using Handler = std::function<void(QWidget*)>;
    // Each box runs its own event loop inside the call that opened it, so the timer keeps ticking
    // while the test is blocked in trigger() or click(). That is why an answerer must exist before
    // the action that opens the box. The slot captures `this`; the timer is a member, so no tick
    // can outlive the object.
    explicit BoxAnswerer(std::deque<Handler> handlers) : handlers_(std::move(handlers)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* box = QApplication::activeModalWidget();
            // The same box is seen again on later ticks for as long as it stays open. Comparing it
            // with last_ keeps it from using up the handler meant for the next box.
            if (box == nullptr || box == last_ || handlers_.empty()) return;
            last_ = box;
            // The handler leaves the queue before it runs, so the queue counts handlers started,
            // not finished. An ASSERT inside a handler ends only that handler, since it expands to
            // a plain return; this is also why Handler returns void.
            Handler h = std::move(handlers_.front());
            handlers_.pop_front();
            h(box);
        });
        timer_.start(10);
    }
    // Checked after the action has returned: a box that never came up leaves its handler in the
    // queue, and the test fails here instead of passing unnoticed.
    bool allAnswered() const { return handlers_.empty(); }

  private:
    // Front first: the order of the list is the order in which the boxes are expected.
    std::deque<Handler> handlers_;
    QTimer timer_;
    // Used for comparing addresses and never dereferenced, so it may go on pointing at a box that
    // has been deleted.
    QWidget* last_ = nullptr;
};

// Copies of what a box showed, so that a test can check them once the box has closed.
struct SeenBox {
    QString title;
    QString text;
};

// The handler keeps a reference to `seen`, which must therefore outlive the answerer; the tests
// declare it first. Title and text are read before the click, because the click ends the box.
BoxAnswerer::Handler pressOk(SeenBox& seen) {
    return [&seen](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr) << w->metaObject()->className();
        seen = {box->windowTitle(), box->text()};
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    };
}

// Runs the editor with QtDialogs in place of the scripted dialogs that the other shell tests use,
// so real widgets come up. `app` is declared last and so is destroyed first, while the dialogs and
// both folders still exist.
class RealDialogsTest : public ::testing::Test {
  protected:
    // The manifest has to be in the folder before the editor is made and started on it. endSystem
    // is replaced by an empty function, so calling it has no effect on the test run. A failed
    // ASSERT here keeps the test body from running.
    void SetUp() override {
        // The fixture font can be read back as Unicode, so the exports are enabled.
        writeFile(folder.path(QStringLiteral("fonts/Gopika.manifest.tsv")), kFixtureManifest);
        app = std::make_unique<Editor>(appFoldersFor(folder.root()), dialogs);
        app->endSystem = [] {};
        ASSERT_TRUE(app->start());
    }
    AppFolder folder;
    QTemporaryDir work;
    QtDialogs dialogs;
    std::unique_ptr<Editor> app;
};

// trigger() returns only when the prompt has closed, so the checks after it see the finished
// search. Of "ka ki ka" the middle word is looked for, and it must end up selected in the input
// pane.
TEST_F(RealDialogsTest, FindAsksThroughAnInputBoxTitledWithTheProductName) {
    app->setInputText(QStringLiteral("ka ki ka"));
    QString title;
    QString label;
    QString offered;
    BoxAnswerer answers({[&](QWidget* w) {
        auto* box = qobject_cast<QInputDialog*>(w);
        ASSERT_NE(box, nullptr) << w->metaObject()->className();
        title = box->windowTitle();
        label = box->labelText();
        // Read before the next line overwrites it: this is the text the prompt came up with,
        // expected to be empty for a first search.
        offered = box->textValue();
        box->setTextValue(QStringLiteral("ki"));
        box->accept();
    }});
    part<QAction>(app->window(), "findAction")->trigger();
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(title, QStringLiteral("Tavilkora"));
    EXPECT_EQ(label, QStringLiteral("Search string"));
    EXPECT_EQ(offered, QString());
    EXPECT_EQ(app->window().inputPane()->textCursor().selectedText(), QStringLiteral("ki"));
}

// There is one handler, and it is for the message box. A help window that came up as a modal box
// would take that handler and fail the cast in pressOk(). The help action has to be triggered
// first, as the button belongs to the window it opens.
TEST_F(RealDialogsTest, PrintHelpShowsThePathOnItsOwnLine) {
    SeenBox seen;
    BoxAnswerer answers({pressOk(seen)});
    part<QAction>(app->window(), "helpAction")->trigger();
    app->helpWindow()->printHelpButton->click();
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(seen.title, QStringLiteral("Print Help"));
    EXPECT_EQ(seen.text, QStringLiteral("Print the following file\nUsing your browser\n\n") +
                             folder.root() + QStringLiteral("/gujhelp.htm"));
}

// The save prompt's Cancel, and the Escape key, end New with the text as it was.
TEST_F(RealDialogsTest, TheSavePromptOffersYesNoAndCancel) {
    // Entered as keystrokes, as a user would, so that the document counts as modified and New has
    // a reason to ask.
    app->window().inputPane()->setFocus();
    QTest::keyClicks(app->window().inputPane(), QStringLiteral("ka ki"));
    SeenBox seen;
    QList<QMessageBox::StandardButton> buttons;
    // Makes the handler for one round. `escape` is captured by value because the handler runs
    // after this call has returned; `seen` and `buttons` belong to the test and are shared by both
    // rounds.
    const auto answer = [&](bool escape) {
        return [&, escape](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr) << w->metaObject()->className();
            seen = {box->windowTitle(), box->text()};
            // The list is shared by both rounds; without this the second would add its three
            // buttons to the first three.
            buttons.clear();
            for (QAbstractButton* b : box->buttons()) buttons << box->standardButton(b);
            if (escape)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                QTest::mouseClick(box->button(QMessageBox::Cancel), Qt::LeftButton);
        };
    };
    // The second round depends on the first: only if Cancel left the text modified does New ask
    // again, and otherwise the Escape handler stays in the queue.
    for (const bool escape : {false, true}) {
        // A new answerer for each round starts with no last box, so the second prompt is answered
        // even if it is allocated at the address of the first.
        BoxAnswerer answers({answer(escape)});
        part<QAction>(app->window(), "newAction")->trigger();
        EXPECT_TRUE(answers.allAnswered());
        EXPECT_EQ(seen.title, QStringLiteral("Save"));
        EXPECT_EQ(seen.text, QStringLiteral("Text modified. Want to save"));
        // The order of the buttons in a message box depends on the platform's style. Sorting by
        // enum value gives one order for all: Yes (0x4000), No (0x10000), Cancel (0x400000).
        std::sort(buttons.begin(), buttons.end());
        EXPECT_EQ(buttons, (QList<QMessageBox::StandardButton>{QMessageBox::Yes, QMessageBox::No,
                                                               QMessageBox::Cancel}));
        EXPECT_EQ(app->inputText(), QStringLiteral("ka ki"));
        EXPECT_TRUE(app->documents().state().textModified);
    }
}

// One click brings up two boxes in turn, the save dialog and then the message naming the written
// file, and click() returns after both have closed. workDir is set beforehand because the dialog
// is expected to open in that folder.
TEST_F(RealDialogsTest, WriteHtmThroughTheSaveDialog) {
    app->setInputText(QStringLiteral("ka"));
    app->documents().state().workDir = work.path();
    const QString path = QDir(work.path()).filePath(QStringLiteral("typed.htm"));
    QString filter;
    QString folderShown;
    SeenBox seen;
    BoxAnswerer answers({[&](QWidget* w) {
                             auto* dialog = qobject_cast<QFileDialog*>(w);
                             ASSERT_NE(dialog, nullptr) << w->metaObject()->className();
                             filter = dialog->selectedNameFilter();
                             folderShown = dialog->directory().absolutePath();
                             // "fileNameEdit" is the object name of the line edit in Qt's own file
                             // dialog. A native platform dialog has no such child, so the test
                             // needs the Qt one.
                             auto* name =
                                 dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                             ASSERT_NE(name, nullptr);
                             name->setText(QStringLiteral("typed.htm"));
                             QTest::keyClick(name, Qt::Key_Return);
                         },
                         pressOk(seen)});
    part<QPushButton>(app->window(), "writeHtmlButton")->click();
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(filter, QStringLiteral("*.htm (*.htm)"));
    EXPECT_EQ(folderShown, QDir(work.path()).absolutePath());
    EXPECT_EQ(seen.title, QStringLiteral("HTM File"));
    EXPECT_EQ(seen.text, QStringLiteral("Look at the file \n") + path);
    EXPECT_TRUE(readFile(path).startsWith("<HTML>\r\n"));
}

// Unlike the document dialogs, an export's dialog adds the extension to a bare name and asks
// before it replaces a file.
TEST_F(RealDialogsTest, ExportThroughTheSaveDialog) {
    // Two exports to the same name. The first types "typed" and must give typed.txt; the second
    // meets that file, is told not to replace it and must leave it alone.
    app->setInputText(QStringLiteral("ka ki"));
    app->documents().state().workDir = work.path();
    // `typed` is captured by value, as the handler runs long after this call has ended. While the
    // key press is pending the dialog is still open, and last_ in the answerer keeps it from being
    // handed to the next handler.
    const auto typeName = [](const QString& typed) {
        return [typed](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(dialog, nullptr) << w->metaObject()->className();
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(typed);
            // Pressed after this answer returns: the answerer's timer does not fire while its
            // handler runs, and the question about replacing comes up inside the key press.
            QTimer::singleShot(0, name, [name] { QTest::keyClick(name, Qt::Key_Return); });
        };
    };
    BoxAnswerer first({typeName(QStringLiteral("typed"))});
    part<QAction>(app->window(), "exportUnicodeTextAction")->trigger();
    EXPECT_TRUE(first.allAnswered());
    const QString typed = QDir(work.path()).filePath(QStringLiteral("typed.txt"));
    // In Unicode the vowel sign follows its consonant, so "ki" is U+0A95 then U+0ABF, although the
    // glyph codes of the output pane put the sign first. The bytes compared are UTF-8.
    EXPECT_EQ(readFile(typed), QByteArray("\u0A95 \u0A95\u0ABF\n"));

    QString question;
    // Three handlers for two widgets: the file dialog, the question, and the file dialog once
    // more, since No leads back to it. It counts as a new box then, because last_ holds the
    // question by that time. `first` is still ticking, but with an empty queue it ignores all of
    // them.
    BoxAnswerer second({typeName(QStringLiteral("typed.txt")),
                        [&question](QWidget* w) {
                            auto* box = qobject_cast<QMessageBox*>(w);
                            ASSERT_NE(box, nullptr) << w->metaObject()->className();
                            question = box->text();
                            QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
                        },
                        [](QWidget* w) {
                            ASSERT_NE(qobject_cast<QFileDialog*>(w), nullptr);
                            qobject_cast<QFileDialog*>(w)->reject();
                        }});
    // A different text, so that an unwanted overwrite would show: the file must still hold the
    // export of "ka ki".
    app->setInputText(QStringLiteral("kha"));
    part<QAction>(app->window(), "exportUnicodeTextAction")->trigger();
    EXPECT_TRUE(second.allAnswered());
    EXPECT_TRUE(question.contains(QStringLiteral("typed.txt"))) << question.toStdString();
    EXPECT_EQ(readFile(typed), QByteArray("\u0A95 \u0A95\u0ABF\n"));
}

// The box as the user sees it; kept in $TAVILKORA_BOX_SHOTS, when set, to look at by eye.
QImage shotOf(QMessageBox* box, const QString& name) {
    // The image is returned whether or not it is saved, so a test can check that the box could be
    // drawn even when the variable is unset.
    const QImage shot = box->grab().toImage();
    const QString folder = qEnvironmentVariable("TAVILKORA_BOX_SHOTS");
    if (!folder.isEmpty()) shot.save(QDir(folder).filePath(name + QStringLiteral(".png")));
    return shot;
}

// The box shows its whole text: the label wraps it, and is as tall as the wrapped lines need.
void expectTextFits(QMessageBox* box) {
    // "qt_msgbox_label" is the name QMessageBox gives its text label. The ASSERT leaves only this
    // helper, so the calling handler goes on and still closes the box.
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), box->text());
    // The label is a child of the box, so its geometry is in the box's coordinates and can be
    // compared with rect() directly.
    EXPECT_TRUE(box->rect().contains(label->geometry()));
    EXPECT_GE(label->height(), label->heightForWidth(label->width()));
}

// The question before replacing a file: Yes and No, with No the default, and No keeps the file.
TEST_F(RealDialogsTest, SaveAsAsksBeforeReplacingAFile) {
    // The file is there before the save and holds text the editor never had, so the last
    // comparison shows whether anything was written over it.
    const QString path = QDir(work.path()).filePath(QStringLiteral("letter.txt"));
    writeFile(path, "someone else's letter");
    app->setInputText(QStringLiteral("ka"));
    app->documents().state().workDir = work.path();
    SeenBox seen;
    QList<QMessageBox::StandardButton> buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QImage shot;
    BoxAnswerer answers({[&](QWidget* w) {
                             auto* dialog = qobject_cast<QFileDialog*>(w);
                             ASSERT_NE(dialog, nullptr) << w->metaObject()->className();
                             auto* name =
                                 dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                             ASSERT_NE(name, nullptr);
                             name->setText(QStringLiteral("letter.txt"));
                             // Return can be pressed straight from the handler here, unlike in the
                             // export test: this dialog asks nothing itself. The question comes
                             // from the editor once the dialog has closed, when the timer can fire
                             // again.
                             QTest::keyClick(name, Qt::Key_Return);
                         },
                         [&](QWidget* w) {
                             auto* box = qobject_cast<QMessageBox*>(w);
                             ASSERT_NE(box, nullptr) << w->metaObject()->className();
                             seen = {box->windowTitle(), box->text()};
                             for (QAbstractButton* b : box->buttons())
                                 buttons << box->standardButton(b);
                             defaultButton = box->standardButton(box->defaultButton());
                             shot = shotOf(box, QStringLiteral("replace"));
                             expectTextFits(box);
                             // Escape has to act as No: below, the file must be unchanged and the
                             // document still unnamed, as a refused save must not give it the name
                             // either.
                             QTest::keyClick(box, Qt::Key_Escape);
                         }});
    part<QAction>(app->window(), "saveAsAction")->trigger();
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(seen.title, QStringLiteral("Save File As"));
    EXPECT_EQ(seen.text, QStringLiteral("letter.txt already exists.\nDo you want to replace it?"));
    std::sort(buttons.begin(), buttons.end());
    EXPECT_EQ(buttons, (QList<QMessageBox::StandardButton>{QMessageBox::Yes, QMessageBox::No}));
    EXPECT_EQ(defaultButton, QMessageBox::No);
    EXPECT_FALSE(shot.isNull());
    EXPECT_EQ(readFile(path), QByteArray("someone else's letter"));
    EXPECT_TRUE(app->documents().state().fileUnnamed);
}

// A save onto a file another program changed: Reload, Overwrite, Save As and Cancel; the focus
// check has no Cancel, and Save As is the default either way, so Enter loses nothing. Esc is
// Cancel.
TEST_F(RealDialogsTest, TheChangedFileQuestionOffersItsWays) {
    // Three states of one file: "ka" is what the editor opens, "kha" is written behind its back
    // before the save, and "ga" before the focus check. Each answer is told by which of them is
    // left, in the file after Cancel and in the editor after Reload.
    const QString path = QDir(work.path()).filePath(QStringLiteral("shared.txt"));
    writeFile(path, "7,9,0.75,0.25,1,0.5,0.5,16,0,\r\nka\r\n");
    app->openAtStart(path);
    // The typed "ki" gives the editor a change of its own, so that both sides differ from what was
    // opened.
    app->window().inputPane()->moveCursor(QTextCursor::Start);
    QTest::keyClicks(app->window().inputPane(), QStringLiteral("ki"));
    writeFile(path, "7,9,0.75,0.25,1,0.5,0.5,16,0,\r\nkha\r\n");
    struct Seen {
        QString title;
        QString text;
        QStringList buttons;
        QString defaultButton;
    };
    // An empty `press` means the Escape key; otherwise the button is found by its exact caption,
    // with the "&" included. `seen` is held by reference and must outlive the answerer, while the
    // two strings are copied.
    const auto look = [](Seen& seen, const QString& shotName, const QString& press) {
        return [&seen, shotName, press](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr) << w->metaObject()->className();
            seen.title = box->windowTitle();
            seen.text = box->text();
            for (QAbstractButton* b : box->buttons()) seen.buttons << b->text();
            seen.defaultButton = box->defaultButton()->text();
            shotOf(box, shotName);
            expectTextFits(box);
            if (press.isEmpty()) {
                QTest::keyClick(box, Qt::Key_Escape);
                return;
            }
            for (QAbstractButton* b : box->buttons())
                if (b->text() == press) QTest::mouseClick(b, Qt::LeftButton);
        };
    };
    Seen atSave;
    BoxAnswerer saving({look(atSave, QStringLiteral("changed-at-save"), QString())});
    part<QAction>(app->window(), "saveAction")->trigger();
    EXPECT_TRUE(saving.allAnswered());
    EXPECT_EQ(atSave.title, QStringLiteral("File Changed"));
    EXPECT_TRUE(atSave.text.startsWith(path + QStringLiteral(" was changed by another program")))
        << atSave.text.toStdString();
    // Sorted as plain text, where "&" comes before the letters: "&Overwrite", "&Reload", "Cancel",
    // "Save &As...".
    std::sort(atSave.buttons.begin(), atSave.buttons.end());
    EXPECT_EQ(atSave.buttons, (QStringList{"&Overwrite", "&Reload", "Cancel", "Save &As..."}));
    EXPECT_EQ(atSave.defaultButton, QStringLiteral("Save &As..."));
    EXPECT_EQ(readFile(path), QByteArray("7,9,0.75,0.25,1,0.5,0.5,16,0,\r\nkha\r\n"));

    // The focus check about a newer change: Reload takes the file's text.
    writeFile(path, "7,9,0.75,0.25,1,0.5,0.5,16,0,\r\nga\r\n");
    Seen atFocus;
    BoxAnswerer focusing(
        {look(atFocus, QStringLiteral("changed-at-focus"), QStringLiteral("&Reload"))});
    // Called directly, so the test does not depend on the window system moving the focus.
    app->documents().checkFileOnDisk();
    EXPECT_TRUE(focusing.allAnswered());
    std::sort(atFocus.buttons.begin(), atFocus.buttons.end());
    EXPECT_EQ(atFocus.buttons, (QStringList{"&Overwrite", "&Reload", "Save &As..."}));
    // Reload drops the typed "ki" and shows the file's text without its first line, which is the
    // document's header.
    EXPECT_EQ(app->inputText(), QStringLiteral("ga\r\n"));
    EXPECT_FALSE(app->documents().state().textModified);
}

// Without a printer, the box that says so has a button that goes on to the PDF export.
TEST_F(RealDialogsTest, WithoutAPrinterTheBoxOffersThePdfExport) {
    // A null QPrinterInfo stands for "no printer", so the result is the same on a machine that has
    // one.
    app->output().makePrinter = [](QString& error) {
        return printerFor(QPrinterInfo(), QStringLiteral("unnamed"), error);
    };
    app->setInputText(QStringLiteral("ka"));
    // Each handler appends to the list it is given, so the two rounds use separate lists,
    // `buttons` and `again`.
    const auto answer = [](QStringList& buttons, QString& text, bool takeOffer) {
        return [&buttons, &text, takeOffer](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr) << w->metaObject()->className();
            text = box->text();
            for (QAbstractButton* b : box->buttons()) buttons << b->text();
            auto* offer = box->findChild<QPushButton*>(QStringLiteral("offeredAction"));
            ASSERT_NE(offer, nullptr);
            QTest::mouseClick(takeOffer ? offer : box->button(QMessageBox::Ok), Qt::LeftButton);
        };
    };
    QStringList buttons;
    QString text;
    BoxAnswerer declined({answer(buttons, text, false)});
    part<QAction>(app->window(), "printAction")->trigger();
    EXPECT_TRUE(declined.allAnswered());
    EXPECT_EQ(text, QStringLiteral("Cannot print: no printer is installed, or none is set as the "
                                   "default printer."));
    std::sort(buttons.begin(), buttons.end());
    EXPECT_EQ(buttons, (QStringList{"Export &PDF...", "OK"}));
    // Taking the offer opens the PDF export's file dialog, cancelled here.
    QStringList again;
    QString title;
    // The file dialog can be answered only after the message's handler has returned, as the timer
    // does not fire during it. A title that is not empty shows that the second handler got past
    // its cast.
    BoxAnswerer taken({answer(again, text, true), [&title](QWidget* w) {
                           auto* dialog = qobject_cast<QFileDialog*>(w);
                           ASSERT_NE(dialog, nullptr) << w->metaObject()->className();
                           title = dialog->windowTitle();
                           dialog->reject();
                       }});
    part<QAction>(app->window(), "printAction")->trigger();
    EXPECT_TRUE(taken.allAnswered());
    EXPECT_FALSE(title.isEmpty());
}

}  // namespace
}  // namespace tavilkora::testing
