#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/dialogs.h"
#include "shell/editor.h"
#include "tests/support/fixture_tables.h"

namespace tavilkora::testing {

// The fixture table with a first line naming `firstLine`'s font, e.g. "Gopika    :Gujarati".
inline QByteArray fixtureTableFor(const std::string& firstLine) {
    std::string text = fixtureTable();
    text.replace(0, text.find("\r\n"), firstLine);
    return QByteArray::fromStdString(text);
}

// The Unicode meaning of the fixture table's codes ("ka" K, "ga" %, "kha" X, the i-sign i), as
// a font manifest.
inline constexpr const char* kFixtureManifest =
    "code\trole\tunicode\n32\tspace\t \n75\tletter\t\u0A95\n37\tletter\t\u0A97\n"
    "88\tletter\t\u0A96\n105\tprebase\t\u25CC\u0ABF\n";

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

inline QByteArray readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// True when `path` is a character device such as /dev/full. Tests that write there check it
// before and after, so a save that replaced the device by a file would be caught.
inline bool isCharDevice(const char* path) {
    struct stat st {};
    return ::stat(path, &st) == 0 && S_ISCHR(st.st_mode);
}

inline QStringList readLines(const QString& path) {
    const QString text = QString::fromLatin1(readFile(path));
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// Fills `folder` with what the editor needs to start: the required help files, the Gujarati
// table (the fixture table under the font "Gopika") and fonts/ with the families "Gopika",
// "Tavtest" and "GopikaPlus".
inline void writeDataFiles(const QString& folder) {
    const QDir dir(folder);
    ASSERT_TRUE(dir.mkpath(QStringLiteral("fonts"))) << folder.toStdString();
    for (const char* name : {"gujg.txt", "guje.txt"})
        writeFile(dir.filePath(QLatin1String(name)), "help\r\n");
    for (const char* name : {"gujc.bmp", "gujv.bmp", "gujs.bmp"})
        writeFile(dir.filePath(QLatin1String(name)), "BM");
    writeFile(dir.filePath(QStringLiteral("gujarati1.fi")), fixtureTableFor("Gopika    :Gujarati"));
    for (const char* name : {"Gopika.ttf", "Tavtest.ttf", "GopikaPlus.ttf"})
        QFile::copy(QStringLiteral(TEST_FONT_DIR "/") + QLatin1String(name),
                    dir.filePath(QStringLiteral("fonts/") + QLatin1String(name)));
}

// A temporary, portable application folder: the data files, and the log and recent files
// beside them, as in the build's application folder.
class AppFolder {
  public:
    AppFolder() {
        writeDataFiles(dir.path());
        writeFile(path(QLatin1String(kPortableMarker)), QByteArray());
    }
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    QString root() const { return dir.path(); }

    QTemporaryDir dir;
};

// Answers the editor's boxes from a script and records what it was shown.
class FakeDialogs : public Dialogs {
  public:
    struct Shown {
        QString text;
        QString title;
    };

    void message(const QString& text, const QString& title) override {
        if (onMessage) onMessage();
        messages.push_back({text, title});
    }
    bool askYesNo(const QString& text, const QString& title) override {
        questions.push_back({text, title});
        if (yesNo.empty()) {
            ADD_FAILURE() << "unexpected question: " << text.toStdString();
            return false;
        }
        const bool answer = yesNo.front();
        yesNo.pop_front();
        return answer;
    }
    YesNoCancel askYesNoCancel(const QString& text, const QString& title) override {
        questions.push_back({text, title});
        if (yesNoCancel.empty()) {
            ADD_FAILURE() << "unexpected question: " << text.toStdString();
            return YesNoCancel::Cancel;
        }
        const YesNoCancel answer = yesNoCancel.front();
        yesNoCancel.pop_front();
        return answer;
    }
    bool askReplace(const QString& text, const QString& title) override {
        questions.push_back({text, title});
        if (replace.empty()) {
            ADD_FAILURE() << "unexpected question: " << text.toStdString();
            return false;
        }
        const bool answer = replace.front();
        replace.pop_front();
        return answer;
    }
    ChangedFileAnswer askChangedFile(const QString& text, const QString& title,
                                     bool offerCancel) override {
        questions.push_back({text, title});
        changedFileOfferedCancel.push_back(offerCancel);
        if (changedFile.empty()) {
            ADD_FAILURE() << "unexpected question: " << text.toStdString();
            return ChangedFileAnswer::Cancel;
        }
        const ChangedFileAnswer answer = changedFile.front();
        changedFile.pop_front();
        return answer;
    }
    std::optional<QString> chooseFile(const FileDialogRequest& request) override {
        fileRequests.push_back(request);
        if (files.empty()) {
            ADD_FAILURE() << "unexpected file dialog: " << request.title.toStdString();
            return std::nullopt;
        }
        std::optional<QString> answer = files.front();
        files.pop_front();
        return answer;
    }
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultAnswer) override {
        inputs.push_back({prompt + QStringLiteral("|") + defaultAnswer, title});
        if (answers.empty()) return std::nullopt;
        std::optional<QString> answer = answers.front();
        answers.pop_front();
        return answer;
    }

    QStringList messageTexts() const {
        QStringList out;
        for (const Shown& s : messages) out << s.text;
        return out;
    }

    std::function<void()> onMessage;  // runs as each message box comes up
    std::deque<bool> yesNo;
    std::deque<YesNoCancel> yesNoCancel;
    std::deque<bool> replace;                    // answers to "already exists" questions
    std::deque<ChangedFileAnswer> changedFile;   // answers to "changed on disk" questions
    std::vector<bool> changedFileOfferedCancel;  // whether each of those had a Cancel button
    std::deque<std::optional<QString>> files;
    std::deque<std::optional<QString>> answers;
    std::vector<Shown> messages;
    std::vector<Shown> questions;
    std::vector<Shown> inputs;
    std::vector<FileDialogRequest> fileRequests;
};

// A started editor in its own application folder and autosave folder, with the process's current
// folder moved to a scratch folder of its own (so a test can see that nothing lands there).
class EditorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        oldCurrent_ = QDir::currentPath();
        QDir::setCurrent(work.path());
    }
    void TearDown() override {
        app.reset();
        QDir::setCurrent(oldCurrent_);
    }
    // Builds the editor and runs startup; true when it started.
    bool start() {
        app = std::make_unique<Editor>(appFoldersFor(folder.root()), dialogs, autosaveFolder());
        app->endSystem = [this] { ended = true; };
        return app->start();
    }
    QString workPath(const QString& name) const { return QDir(work.path()).filePath(name); }
    QString autosaveFolder() const {
        return QDir(userData.path()).filePath(QStringLiteral("autosave"));
    }

    AppFolder folder;
    QTemporaryDir work;
    QTemporaryDir userData;
    FakeDialogs dialogs;
    std::unique_ptr<Editor> app;
    bool ended = false;  // the editor asked to end the program

  private:
    QString oldCurrent_;
};

}  // namespace tavilkora::testing
