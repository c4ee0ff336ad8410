/*
 * Checks the shell's window caption, the enabling of Save and Save As, the recent-files history,
 * folder extraction and short decimal text. Caption and menu rules run from tables of cases, while
 * the history tests pass a RecentFiles value through add, move, read and write calls and compare
 * what is visible with the bytes on disk. History tests that need a file take its path from a
 * temporary folder made anew for each test, so no list carries over.
 */
#include "shell/shell_state.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "base/numbers.h"
#include "tests/shell/shell_test_support.h"

namespace tavilkora::testing {
namespace {

struct CaptionCase {
    const char* name;
    QString file;
    QString shownFrom30;  // what stands from column 30 on, trailing blanks removed
};

class Caption : public ::testing::TestWithParam<CaptionCase> {};

// The 89 characters are a 29-column title field plus a 60-column file field. "Tavilkora" has 9
// letters, so 20 blanks follow it before the file begins.
TEST_P(Caption, Is89CharactersWithTheFileFromColumn30) {
    const QString caption = captionFor(GetParam().file);
    EXPECT_EQ(caption.size(), 89);
    EXPECT_EQ(caption.left(29), QStringLiteral("Tavilkora").leftJustified(29));
    // mid() counts from zero, so index 29 is column 30. For "unnamed" the loop strips 53 padding
    // blanks; for an empty file it strips all 60 and stops, since an empty string ends with
    // nothing.
    QString rest = caption.mid(29);
    while (rest.endsWith(' ')) rest.chop(1);
    EXPECT_EQ(rest, GetParam().shownFrom30);
}

INSTANTIATE_TEST_SUITE_P(
    Files, Caption,
    ::testing::Values(CaptionCase{"Unnamed", "unnamed", "unnamed"}, CaptionCase{"Empty", "", ""},
                      CaptionCase{"Exactly60", QString(60, 'x'), QString(60, 'x')},
                      CaptionCase{"Long70ShowsFirst60", QString(60, 'a') + QString(10, 'b'),
                                  QString(60, 'a')}),
    [](const auto& row) { return std::string(row.param.name); });

struct EnablingCase {
    const char* name;
    bool unnamed;
    bool modified;
    bool save;
    bool saveAs;
};

class FileMenu : public ::testing::TestWithParam<EnablingCase> {};

// Save needs both a name and a change, while Save As is off only for an unnamed, unmodified text.
TEST_P(FileMenu, FollowsTheEditState) {
    EditState s;
    s.fileUnnamed = GetParam().unnamed;
    s.textModified = GetParam().modified;
    const FileMenuEnabling e = fileMenuEnabling(s);
    EXPECT_EQ(e.save, GetParam().save);
    EXPECT_EQ(e.saveAs, GetParam().saveAs);
}

INSTANTIATE_TEST_SUITE_P(States, FileMenu,
                         ::testing::Values(EnablingCase{"UnnamedClean", true, false, false, false},
                                           EnablingCase{"UnnamedModified", true, true, false, true},
                                           EnablingCase{"NamedClean", false, false, false, true},
                                           EnablingCase{"NamedModified", false, true, true, true}),
                         [](const auto& row) { return std::string(row.param.name); });

// Hidden entries are skipped but visible ones with an empty caption are kept, so a blank history
// line still shows up in comparisons.
QStringList visibleCaptions(const RecentFiles& r) {
    QStringList out;
    for (const HistoryEntry& e : r.entries)
        if (e.visible) out << e.caption;
    return out;
}

// Returns -1 when nothing is checked. A second checked entry records a failure without stopping
// the scan, because a fatal assertion can't be used in a function that returns a value.
int checkedIndex(const RecentFiles& r) {
    int found = -1;
    for (int i = 0; i < kHistorySize; ++i)
        if (r.entries[i].checked) {
            EXPECT_EQ(found, -1) << "two checked entries";
            found = i;
        }
    return found;
}

class History : public ::testing::Test {
  protected:
    QString path() const { return dir.filePath(QStringLiteral("hist.txt")); }
    QTemporaryDir dir;
};

TEST_F(History, ReadsTheFirstFourLinesAndTheNextWriteDropsTheRest) {
    writeFile(path(), "a\r\nb\r\n\r\nd\r\ne\r\nf\r\n");
    RecentFiles r;
    readHistory(r, path());
    EXPECT_EQ(visibleCaptions(r), (QStringList{"a", "b", "", "d"}));  // empty line: empty entry
    EXPECT_TRUE(r.separatorVisible);
    ASSERT_TRUE(writeHistory(r, path()));
    EXPECT_EQ(readFile(path()), QByteArray("a\r\nb\r\n\r\nd\r\n"));
}

// The missing-file read must come first, since writeFile then creates the same path with no
// content.
TEST_F(History, EmptyOrMissingFileGivesNoEntriesAndNoSeparator) {
    RecentFiles missing;
    readHistory(missing, path());
    EXPECT_TRUE(visibleCaptions(missing).isEmpty());
    EXPECT_FALSE(missing.separatorVisible);
    writeFile(path(), "");
    RecentFiles empty;
    readHistory(empty, path());
    EXPECT_TRUE(visibleCaptions(empty).isEmpty());
    EXPECT_FALSE(empty.separatorVisible);
}

TEST_F(History, NewFilesGoOnTopAndTheFifthDropsTheOldest) {
    RecentFiles r;
    for (const char* f : {"/1", "/2", "/3", "/4"}) addToHistory(r, QLatin1String(f));
    EXPECT_EQ(visibleCaptions(r), (QStringList{"/4", "/3", "/2", "/1"}));
    addToHistory(r, QStringLiteral("/5"));
    EXPECT_EQ(visibleCaptions(r), (QStringList{"/5", "/4", "/3", "/2"}));
    EXPECT_EQ(checkedIndex(r), 0);
    ASSERT_TRUE(writeHistory(r, path()));
    EXPECT_EQ(readFile(path()), QByteArray("/5\r\n/4\r\n/3\r\n/2\r\n"));
}

// Adding "/b.txt" again only moves the check mark to index 1. "/B.txt" differs in case, so it
// counts as a new file, goes on top and takes the check.
TEST_F(History, AListedFileIsCheckedWithoutMovingAndCaseMatters) {
    RecentFiles r;
    for (const char* f : {"/a.txt", "/b.txt", "/c.txt"}) addToHistory(r, QLatin1String(f));
    addToHistory(r, QStringLiteral("/b.txt"));
    EXPECT_EQ(visibleCaptions(r), (QStringList{"/c.txt", "/b.txt", "/a.txt"}));
    EXPECT_EQ(checkedIndex(r), 1);
    addToHistory(r, QStringLiteral("/B.txt"));
    EXPECT_EQ(visibleCaptions(r), (QStringList{"/B.txt", "/c.txt", "/b.txt", "/a.txt"}));
    EXPECT_EQ(checkedIndex(r), 0);
}

// The adds leave /0, /1, /2, /3 from the top, so index 2 is "/2". The entries above it shift down
// one place and "/3" stays put.
TEST_F(History, OpeningRecentEntryTwoMovesItToTheTop) {
    RecentFiles r;
    for (const char* f : {"/3", "/2", "/1", "/0"}) addToHistory(r, QLatin1String(f));
    moveHistoryToTop(r, 2);
    EXPECT_EQ(visibleCaptions(r), (QStringList{"/2", "/0", "/1", "/3"}));
    EXPECT_EQ(checkedIndex(r), 0);
}

TEST_F(History, PathsOutsideTheEightBitSetSurviveARoundTrip) {
    RecentFiles r;
    addToHistory(r, QStringLiteral("/home/caf\u00e9/a.txt"));
    addToHistory(r, QStringLiteral("/home/\u0a95/b.txt"));
    ASSERT_TRUE(writeHistory(r, path()));
    // Reading into a fresh list makes the comparison depend on the file alone.
    RecentFiles back;
    readHistory(back, path());
    EXPECT_EQ(visibleCaptions(back), visibleCaptions(r));
}

TEST_F(History, EachLineIsDecodedOnItsOwnWhateverItsLineEnd) {
    // An 8-bit line, a UTF-8 line and a plain one, ended by LF, CR and nothing.
    writeFile(path(), "/caf\xe9\n/\xe0\xaa\x95.txt\r/x");
    RecentFiles r;
    readHistory(r, path());
    // A lone E9 byte before the line end is not valid UTF-8, so it is read as the 8-bit é, while
    // E0 AA 95 is valid UTF-8 for U+0A95. One decoding for the whole file could not give both.
    EXPECT_EQ(visibleCaptions(r),
              (QStringList{QStringLiteral("/caf\u00e9"), QStringLiteral("/\u0a95.txt"), "/x"}));
}

// A damaged history with a line no path can be: the line is dropped and the others are read.
TEST_F(History, AGiantLineIsDroppedAndTheRestRead) {
    writeFile(path(), "/a\r\n" + QByteArray(64 * 1024 * 1024, 'x') + "\r\n/b\r\n");
    RecentFiles r;
    readHistory(r, path());
    // Unlike an empty line, the 64 MiB line leaves no blank entry behind.
    EXPECT_EQ(visibleCaptions(r), (QStringList{"/a", "/b"}));
    ASSERT_TRUE(writeHistory(r, path()));
    EXPECT_EQ(readFile(path()), QByteArray("/a\r\n/b\r\n"));
}

TEST_F(History, ANameLongerThanAPathIsNotRecorded) {
    RecentFiles r;
    addToHistory(r, QStringLiteral("/a"));
    // The slash makes this 4097 characters, one more than the longest name accepted below.
    addToHistory(r, QStringLiteral("/") + QString(4096, QLatin1Char('x')));
    EXPECT_EQ(visibleCaptions(r), QStringList{"/a"});
    // Each é counts as one byte here; in UTF-8 the name would take 8191 bytes.
    const QString longest = QStringLiteral("/") + QString(4095, QChar(0xe9));  // 4096 bytes
    addToHistory(r, longest);
    EXPECT_EQ(visibleCaptions(r), (QStringList{longest, "/a"}));
}

TEST_F(History, AnUnwritableFileIsReported) {
    RecentFiles r;
    addToHistory(r, QStringLiteral("/x"));
    // The parent folders don't exist, so the file can't be opened and the call must return false.
    EXPECT_FALSE(writeHistory(r, dir.filePath(QStringLiteral("no/such/hist.txt"))));
}

TEST(FolderOf, IsTheTextBeforeTheLastSeparator) {
    EXPECT_EQ(folderOf(QStringLiteral("/home/u/doc.txt")), QStringLiteral("/home/u"));
    // The only separator is the first character, so nothing stands before it; a name with no
    // separator gives the same empty result.
    EXPECT_EQ(folderOf(QStringLiteral("/doc.txt")), QString());
    EXPECT_EQ(folderOf(QStringLiteral("unnamed")), QString());
}

// Widening 0.1f to double gives about 0.10000000149, so the digit limit is what keeps such noise
// out. One third stops after seven 3s for the same reason.
TEST(ShortestDecimal, ShortestTextWithSevenDigitsAtMost) {
    EXPECT_EQ(shortestDecimal(7.0f), "7");
    EXPECT_EQ(shortestDecimal(0.75f), "0.75");
    EXPECT_EQ(shortestDecimal(0.1f), "0.1");
    EXPECT_EQ(shortestDecimal(8.5f), "8.5");
    EXPECT_EQ(shortestDecimal(1.0f / 3.0f), "0.3333333");
}

}  // namespace
}  // namespace tavilkora::testing
