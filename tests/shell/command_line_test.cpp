// `tavilkora FILE`: the document named on the command line opens once the editor has started.
#include <QAction>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileDevice>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include "shell/main_window.h"
#include "tests/shell/shell_test_support.h"
#include "tests/shell/window_parts.h"

namespace tavilkora::testing {
namespace {

// Checks what a file name on the command line does, at two levels. The tests built on
// OpenAtStartTest start an editor inside the test process, call openAtStart with a path from a
// parameter table, and read the document state, the caption and the recent files. The tests after
// them launch the built programs as child processes with a temporary HOME and judge them by exit
// state, output and the files left behind. Both levels open this text, whose first line holds
// settings and whose other two lines are the document's text.
const QByteArray kDocument = "8.5,11,1,0.5,2,0.25,0,12,English,1,\r\nab\r\ncd";

class OpenAtStartTest : public EditorTest {
  protected:
    // A fatal failure here keeps GoogleTest from running the test body, so the tests use app
    // without asking whether the editor started.
    void SetUp() override {
        EditorTest::SetUp();
        ASSERT_TRUE(start());
    }
    // The scratch folder is known only at run time, while the parameter table is fixed before
    // that. WORK/doc.txt becomes the absolute path there; a path without WORK comes back
    // unchanged.
    QString withWork(const char* path) const {
        return QString::fromLatin1(path).replace(QStringLiteral("WORK"), work.path());
    }
};

// The parameters are spellings of one and the same file, so all rows share the same expectations.
class NamedFile : public OpenAtStartTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(NamedFile, OpensAsFileOpenDoes) {
    // The row ./sub/../doc.txt passes through this folder, so it has to exist for the path to
    // resolve.
    QDir(work.path()).mkdir(QStringLiteral("sub"));
    const QString path = workPath(QStringLiteral("doc.txt"));
    writeFile(path, kDocument);
    app->openAtStart(withWork(GetParam()));
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messageTexts().join('\n').toStdString();
    // The settings line is not part of the text, and the last line, unended in the file, gains a
    // line end: ab, cd becomes two ended lines.
    EXPECT_EQ(app->inputText(), QStringLiteral("ab\r\ncd\r\n"));
    // A relative or roundabout spelling must end up as the same full path as the plain one.
    EXPECT_EQ(app->documents().state().currentFile, path);
    EXPECT_EQ(app->documents().state().workDir, work.path());
    EXPECT_FALSE(app->documents().state().fileUnnamed);
    EXPECT_FALSE(app->documents().state().textModified);
    EXPECT_EQ(app->window().windowTitle(), captionFor(path));
    // 12 is the eighth field of the settings line and 8.5, checked next, the first: the line is
    // applied, not merely cut off.
    EXPECT_EQ(app->formatter().state().fontSize, 12);
    EXPECT_EQ(app->formatter().state().pageParams.width, 8.5f);
    // Exactly one entry: opening records the file once, in a list that held nothing before.
    EXPECT_EQ(readLines(folder.path(QStringLiteral("hist.txt"))), QStringList{path});
    EXPECT_EQ(recentFileActions(app->window())[0]->text(), path);
    EXPECT_FALSE(part<QAction>(app->window(), "undoAction")->isEnabled());  // a fresh history
}

// Relative names are read from the current folder, which the test has made its scratch folder.
INSTANTIATE_TEST_SUITE_P(Names, NamedFile,
                         ::testing::Values("doc.txt", "./sub/../doc.txt", "WORK/doc.txt"));

struct BadFileCase {
    const char* name;
    const char* path;  // as given on the command line, relative to the scratch folder
    QByteArray bytes;  // written there unless empty
};

class BadFile : public OpenAtStartTest, public ::testing::WithParamInterface<BadFileCase> {};

// The same failing file is opened twice, by openAtStart and then by File > Open, and the two
// messages are compared. The wording itself stays free, except that it must name the path.
TEST_P(BadFile, IsReportedAsOpenReportsItAndTheUntitledDocumentStays) {
    const QString path = workPath(QLatin1String(GetParam().path));
    // Empty bytes leave the file uncreated, which is what makes the Missing row a missing file.
    if (!GetParam().bytes.isEmpty()) writeFile(path, GetParam().bytes);
    app->openAtStart(QLatin1String(GetParam().path));
    EXPECT_EQ(app->documents().state().currentFile, QStringLiteral("unnamed"));
    EXPECT_TRUE(app->documents().state().fileUnnamed);
    EXPECT_FALSE(app->documents().state().textModified);
    EXPECT_EQ(app->window().windowTitle(), captionFor(QStringLiteral("unnamed")));
    EXPECT_TRUE(app->inputText().isEmpty());
    // A failed open must not even create the recent-file list.
    EXPECT_FALSE(QFile::exists(folder.path(QStringLiteral("hist.txt"))));
    // File > Open of the same file says the same.
    dialogs.files.push_back(path);
    part<QAction>(app->window(), "openAction")->trigger();
    // One message from each attempt. The lines below index both, so a wrong count has to end the
    // test here.
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[0].text, dialogs.messages[1].text);
    EXPECT_EQ(dialogs.messages[0].title, dialogs.messages[1].title);
    EXPECT_TRUE(dialogs.messages[0].text.contains(path)) << dialogs.messages[0].text.toStdString();
}

// The start of a program file: not text.
const QByteArray kProgramBytes("\x7f\x45LF\x02\x01\0\0", 8);

// kProgramBytes is built with its length, 8, because it ends in zero bytes that a plain C string
// would lose.
INSTANTIATE_TEST_SUITE_P(Files, BadFile,
                         ::testing::Values(BadFileCase{"Missing", "missing.txt", {}},
                                           BadFileCase{"NotText", "program", kProgramBytes}),
                         [](const auto& row) { return std::string(row.param.name); });

// ---------------------------------------------------------------- the program itself

const QString kEditor = QStringLiteral(TAVILKORA_APP_DIR "/tavilkora");

// The editor's environment: no display and a home of its own.
QProcessEnvironment editorEnvironment(const QString& home) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With the XDG variables unset, programs that follow those rules fall back to folders under
    // HOME, which is pointed at the temporary folder below. Left set, they would lead to the real
    // user's files.
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                             "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("HOME"), home);
    // Qt's offscreen platform draws into memory, so windows work without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

TEST(EditorProgram, PrintsItsVersion) {
    QTemporaryDir home;
    QProcess editor;
    editor.setProcessEnvironment(editorEnvironment(home.path()));
    editor.start(kEditor, {QStringLiteral("--version")});
    // False on a timeout and also when the program could not be started, so either ends the test.
    ASSERT_TRUE(editor.waitForFinished(30000)) << "still running";
    EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(editor.exitCode(), 0);
    EXPECT_EQ(editor.readAllStandardOutput().trimmed(), QByteArray("tavilkora " TAVILKORA_VERSION));
}

// ---------------------------------------------------------------- help and version, no display

struct TextOptionCase {
    const char* name;
    const char* program;  // in the application folder
    const char* option;
    bool version;  // prints "PROGRAM VERSION" alone; otherwise the help
};

// GoogleTest finds this function by the parameter's type and uses it in its reports; without it a
// row would show as raw bytes.
void PrintTo(const TextOptionCase& row, std::ostream* os) {
    *os << row.program << ' ' << row.option;
}

// No display of any kind and no platform named: what a terminal on a server, a build machine or
// a package check has.
QProcessEnvironment noDisplayEnvironment(const QString& home) {
    QProcessEnvironment env = editorEnvironment(home);
    // With offscreen still named, a program that needs a GUI platform for its help would pass all
    // the same.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // Wayland sockets live in this folder, and a client may try a default socket name there even
    // when WAYLAND_DISPLAY is unset.
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    return env;
}

class TextOption : public ::testing::TestWithParam<TextOptionCase> {};

TEST_P(TextOption, IsPrintedWithoutADisplay) {
    const TextOptionCase& row = GetParam();
    QTemporaryDir home;
    QProcess program;
    program.setProcessEnvironment(noDisplayEnvironment(home.path()));
    program.start(QStringLiteral(TAVILKORA_APP_DIR "/") + QLatin1String(row.program),
                  {QLatin1String(row.option)});
    ASSERT_TRUE(program.waitForFinished(30000)) << "still running";
    // Reading empties the process's buffer, so both streams are kept: several checks below use
    // them.
    const QByteArray out = program.readAllStandardOutput();
    const QByteArray err = program.readAllStandardError();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << err.toStdString();
    EXPECT_EQ(program.exitCode(), 0) << err.toStdString();
    EXPECT_TRUE(err.isEmpty()) << err.toStdString();
    if (row.version) {
        // Compared whole, with a single space and one line end, so extra lines fail too.
        EXPECT_EQ(out, QByteArray(row.program) + " " TAVILKORA_VERSION "\n");
    } else {
        EXPECT_TRUE(out.startsWith("Usage: ")) << out.toStdString();
        // The space after the name matters: "tavilkora " does not occur in "tavilkora-convert ",
        // so another program's help cannot pass for the editor's.
        EXPECT_TRUE(out.contains(QByteArray(row.program) + " ")) << out.toStdString();
        // The help names the other option too.
        EXPECT_TRUE(out.contains("--version")) << out.toStdString();
        EXPECT_TRUE(out.contains("--help")) << out.toStdString();
    }
    // Hidden entries count, since settings folders under HOME usually begin with a dot.
    EXPECT_TRUE(QDir(home.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        << "wrote into HOME";
}

INSTANTIATE_TEST_SUITE_P(
    Programs, TextOption,
    ::testing::Values(TextOptionCase{"EditorVersion", "tavilkora", "--version", true},
                      TextOptionCase{"EditorShortVersion", "tavilkora", "-v", true},
                      TextOptionCase{"EditorHelp", "tavilkora", "--help", false},
                      TextOptionCase{"EditorShortHelp", "tavilkora", "-h", false},
                      TextOptionCase{"ConverterVersion", "tavilkora-convert", "--version", true},
                      TextOptionCase{"ConverterHelp", "tavilkora-convert", "--help", false},
                      TextOptionCase{"TableLintVersion", "tavilkora-tablelint", "--version", true},
                      TextOptionCase{"TableLintHelp", "tavilkora-tablelint", "--help", false}),
    [](const auto& row) { return std::string(row.param.name); });

// Started with a file, the running editor opens it: the file appears in its recent files. A box
// shown instead would wait for an answer, so the test waits a bounded time and then ends it.
TEST(EditorProgram, OpensTheFileNamedOnItsCommandLine) {
    AppFolder folder;
    QTemporaryDir home;
    QTemporaryDir work;
    const QString program = folder.path(QStringLiteral("tavilkora"));
    // The editor runs from a copy in the AppFolder, so whatever it keeps beside its program lands
    // in a folder that the search below covers.
    ASSERT_TRUE(QFile::copy(kEditor, program));
    QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    writeFile(QDir(work.path()).filePath(QStringLiteral("doc.txt")), kDocument);

    QProcess editor;
    editor.setProcessEnvironment(editorEnvironment(home.path()));
    // The argument is only doc.txt, so the file is found through this working folder.
    editor.setWorkingDirectory(work.path());
    editor.start(program, {QStringLiteral("doc.txt")});
    ASSERT_TRUE(editor.waitForStarted(30000));

    // The recent-file list, wherever this build keeps it.
    const QString opened = QDir(work.path()).filePath(QStringLiteral("doc.txt"));
    // Searches both roots afresh at each call, hidden subfolders included. The list must hold the
    // full path, though the command line gave a relative name.
    const auto recorded = [&] {
        for (const QString& root : {folder.root(), home.path()}) {
            QDirIterator it(root, {QStringLiteral("hist.txt")}, QDir::Files | QDir::Hidden,
                            QDirIterator::Subdirectories);
            while (it.hasNext())
                if (readLines(it.next()).contains(opened)) return true;
        }
        return false;
    };
    QElapsedTimer waited;
    waited.start();
    // The loop ends when the file is recorded, when the editor has ended or after 30 seconds. The
    // short wait is the pause between looks, and it also lets QProcess notice that its child has
    // ended.
    while (!recorded() && editor.state() == QProcess::Running && waited.elapsed() < 30000)
        editor.waitForFinished(50);
    // Taken before kill(), so it tells whether the editor was still running by itself.
    const bool running = editor.state() == QProcess::Running;
    EXPECT_TRUE(recorded());
    EXPECT_TRUE(running) << editor.readAllStandardError().toStdString();
    editor.kill();
    // Waits for the killed process to be gone before the temporary folders are removed at the end
    // of the test.
    editor.waitForFinished(10000);
}

}  // namespace
}  // namespace tavilkora::testing
