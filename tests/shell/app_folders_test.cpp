// Where the editor reads its data and keeps the user's files: beside the program when it is a
// portable copy, else the installed data folder and the user's XDG folders.
#include "shell/app_folders.h"

#include <QAction>
#include <QDirIterator>
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shell/main_window.h"
#include "tests/shell/shell_test_support.h"
#include "tests/shell/window_parts.h"

namespace tavilkora::testing {
namespace {

// Environment variables changed for one test, restored after it.
class ScopedEnvironment {
  public:
    ScopedEnvironment() = default;
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) {
                qputenv(it->first.c_str(), *it->second);
            } else {
                qunsetenv(it->first.c_str());
            }
        }
    }
    void set(const char* name, const QString& value) {
        remember(name);
        qputenv(name, QFile::encodeName(value));
    }
    void unset(const char* name) {
        remember(name);
        qunsetenv(name);
    }

  private:
    void remember(const char* name) {
        saved_.emplace_back(name, qEnvironmentVariableIsSet(name)
                                      ? std::optional<QByteArray>(qgetenv(name))
                                      : std::nullopt);
    }
    std::vector<std::pair<std::string, std::optional<QByteArray>>> saved_;
};

const char* const kXdgVariables[] = {"XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME"};

// An installed tree under a scratch root: root/usr/bin for the program (the executable itself is
// not needed), root/usr/share/tavilkora with the data, and a HOME of its own, root/home, not
// made yet, as on a first start.
class InstalledLayout : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("usr/bin")));
        writeDataFiles(at(QStringLiteral("usr/share/tavilkora")));
        env.set("HOME", at(QStringLiteral("home")));
        for (const char* name : kXdgVariables) env.unset(name);
    }
    QString at(const QString& relative) const { return QDir(root.path()).filePath(relative); }
    QString bin() const { return at(QStringLiteral("usr/bin")); }

    // Every file under `folder` with its contents.
    static std::vector<std::pair<QString, QByteArray>> filesUnder(const QString& folder) {
        std::vector<std::pair<QString, QByteArray>> files;
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            files.emplace_back(path, readFile(path));
        }
        std::sort(files.begin(), files.end());
        return files;
    }

    QTemporaryDir root;
    ScopedEnvironment env;
};

TEST_F(InstalledLayout, APortableCopyKeepsEverythingBesideTheProgram) {
    writeFile(QDir(bin()).filePath(QLatin1String(kPortableMarker)), QByteArray());
    writeDataFiles(bin());
    env.set("XDG_CONFIG_HOME", at(QStringLiteral("config")));
    const AppFolders folders = appFoldersFor(bin());
    EXPECT_TRUE(folders.portable);
    for (const QString& folder : {folders.programDir, folders.dataDir, folders.configDir,
                                  folders.stateDir, folders.userDataDir, folders.documentsDir})
        EXPECT_EQ(folder, bin());
    EXPECT_EQ(folders.historyFile(), bin() + QStringLiteral("/hist.txt"));
    EXPECT_EQ(folders.logFile(), bin() + QStringLiteral("/log.txt"));
}

// The marker alone decides: a portable copy without its data reports the data missing beside
// it rather than reading an installed copy's.
TEST_F(InstalledLayout, APortableCopyWithoutDataDoesNotReadTheInstalledData) {
    writeFile(QDir(bin()).filePath(QLatin1String(kPortableMarker)), QByteArray());
    EXPECT_EQ(appFoldersFor(bin()).dataDir, bin());
}

struct XdgCase {
    const char* name;
    // Values under the root, but for those that begin "relative", which are set as they are.
    std::vector<std::pair<const char*, const char*>> variables;
    const char* config;  // the expected folders, under the root
    const char* state;
    const char* data;
};

class XdgFolders : public InstalledLayout, public ::testing::WithParamInterface<XdgCase> {};

TEST_P(XdgFolders, UserFilesGoToTheXdgFoldersAndDataComesFromShare) {
    const XdgCase& c = GetParam();
    for (const auto& [name, value] : c.variables) {
        const QString text = QString::fromLatin1(value);
        // A relative value stays relative; an absolute one lies under the root.
        env.set(name, text.startsWith(QLatin1String("relative")) ? text : at(text));
    }
    const AppFolders folders = appFoldersFor(bin() + QStringLiteral("/"));
    EXPECT_FALSE(folders.portable);
    EXPECT_EQ(folders.programDir, bin());
    EXPECT_EQ(folders.dataDir, at(QStringLiteral("usr/share/tavilkora")));
    EXPECT_EQ(folders.configDir, at(QString::fromLatin1(c.config)));
    EXPECT_EQ(folders.stateDir, at(QString::fromLatin1(c.state)));
    EXPECT_EQ(folders.userDataDir, at(QString::fromLatin1(c.data)));
    EXPECT_EQ(folders.documentsDir, at(QStringLiteral("home")));
    EXPECT_EQ(folders.historyFile(), at(QString::fromLatin1(c.config)) + "/hist.txt");
    EXPECT_EQ(folders.logFile(), at(QString::fromLatin1(c.state)) + "/log.txt");
}

INSTANTIATE_TEST_SUITE_P(
    Environments, XdgFolders,
    ::testing::Values(
        XdgCase{"UnderHomeByDefault",
                {},
                "home/.config/tavilkora",
                "home/.local/state/tavilkora",
                "home/.local/share/tavilkora"},
        XdgCase{"WhereTheXdgVariablesPoint",
                {{"XDG_CONFIG_HOME", "cfg"}, {"XDG_STATE_HOME", "st/"}, {"XDG_DATA_HOME", "dat"}},
                "cfg/tavilkora",
                "st/tavilkora",
                "dat/tavilkora"},
        // The XDG rule: a relative state folder is not valid and is ignored.
        XdgCase{"NotARelativeStateFolder",
                {{"XDG_STATE_HOME", "relative/state"}},
                "home/.config/tavilkora",
                "home/.local/state/tavilkora",
                "home/.local/share/tavilkora"}),
    [](const auto& row) { return std::string(row.param.name); });

// The installed editor, started as a user starts it.
class InstalledEditor : public InstalledLayout {
  protected:
    void SetUp() override {
        InstalledLayout::SetUp();
        oldCurrent_ = QDir::currentPath();
        QDir::setCurrent(work.path());
    }
    void TearDown() override {
        app.reset();
        QDir::setCurrent(oldCurrent_);
    }
    bool start() {
        app = std::make_unique<Editor>(appFoldersFor(bin()), dialogs);
        app->endSystem = [] {};
        return app->start();
    }
    QString home(const QString& relative) const { return at(QStringLiteral("home/") + relative); }

    QTemporaryDir work;
    FakeDialogs dialogs;
    std::unique_ptr<Editor> app;

  private:
    QString oldCurrent_;
};

TEST_F(InstalledEditor, ReadsTheDataInShareAndWritesOnlyIntoTheUsersFolders) {
    const auto installedBefore = filesUnder(at(QStringLiteral("usr")));
    const QString earlier = QDir(work.path()).filePath(QStringLiteral("earlier.txt"));
    const QString opened = QDir(work.path()).filePath(QStringLiteral("opened.txt"));
    writeFile(opened, "7,9,0.75,0.25,1,0.5,0.5,16,0,\r\nka\r\n");
    ASSERT_TRUE(QDir().mkpath(home(QStringLiteral(".config/tavilkora"))));
    writeFile(home(QStringLiteral(".config/tavilkora/hist.txt")), earlier.toLatin1() + "\r\n");

    ASSERT_TRUE(start());
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messageTexts().join('|').toStdString();
    // The whole startup is logged in the state folder, which the first start made.
    const QStringList log = readLines(home(QStringLiteral(".local/state/tavilkora/log.txt")));
    ASSERT_GE(log.size(), 7);
    EXPECT_EQ(log.first(), QStringLiteral("gujg.txt"));
    EXPECT_EQ(log[5], QStringLiteral("gujarati1.fi"));
    EXPECT_EQ(log.last(), QStringLiteral("Caption written"));
    // The recent files of the last run, from the configuration folder.
    EXPECT_EQ(recentFileActions(app->window())[0]->text(), earlier);

    // The document dialogs start in HOME, not in the program's folder.
    dialogs.files.push_back(opened);
    part<QAction>(app->window(), "openAction")->trigger();
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs.fileRequests[0].startDir, at(QStringLiteral("home")));
    EXPECT_EQ(app->inputText(), QStringLiteral("ka\r\n"));
    EXPECT_EQ(readLines(home(QStringLiteral(".config/tavilkora/hist.txt"))),
              (QStringList{opened, earlier}));

    // Nothing in the installed tree changed, and nothing went to the current folder.
    EXPECT_EQ(filesUnder(at(QStringLiteral("usr"))), installedBefore);
    EXPECT_EQ(QDir(work.path()).entryList(QDir::Files), QStringList{QStringLiteral("opened.txt")});
}

// A state folder that cannot be made (a file stands where it would go) leaves the editor
// without its log, and running.
TEST_F(InstalledEditor, StartsWhenItsStateFolderCannotBeMade) {
    writeFile(at(QStringLiteral("state")), "not a folder");
    env.set("XDG_STATE_HOME", at(QStringLiteral("state")));
    ASSERT_TRUE(start());
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(QFileInfo(at(QStringLiteral("state"))).isFile());
    EXPECT_EQ(app->window().windowTitle(), captionFor(QStringLiteral("unnamed")));
}

// Without its data the installed editor says which file it misses, as the build's does.
TEST_F(InstalledEditor, WithoutItsTableSaysItIsMissing) {
    ASSERT_TRUE(QFile::remove(at(QStringLiteral("usr/share/tavilkora/gujarati1.fi"))));
    EXPECT_FALSE(start());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Missing gujarati1.fi"));
}

}  // namespace
}  // namespace tavilkora::testing
