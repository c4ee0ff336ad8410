#include "shell/document_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <csignal>

#include "tests/shell/shell_test_support.h"

namespace tavilkora::testing {
namespace {

TEST(SettingsLine, DefaultsBeforeAnyRunHaveNineFields) {
    EXPECT_EQ(settingsLine(DocumentSettings{}), QByteArray("7,9,0.75,0.25,1,0.5,0.5,16,0,"));
}

struct ScriptWordCase {
    const char* name;
    const char* fontName;
    const char* line;
};

class ScriptWord : public ::testing::TestWithParam<ScriptWordCase> {};

TEST_P(ScriptWord, IsWrittenForExactFontNamesOnly) {
    DocumentSettings s;
    s.fontName = QLatin1String(GetParam().fontName);
    s.rightJustify = true;
    EXPECT_EQ(settingsLine(s), QByteArray(GetParam().line));
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, ScriptWord,
    ::testing::Values(
        ScriptWordCase{"English", "MS Sans Serif", "7,9,0.75,0.25,1,0.5,0.5,16,English,1,"},
        ScriptWordCase{"LowerGopika", "gopika", "7,9,0.75,0.25,1,0.5,0.5,16,Gujarati,1,"},
        ScriptWordCase{"LowerGujarati", "gujarati", "7,9,0.75,0.25,1,0.5,0.5,16,Gujarati,1,"},
        ScriptWordCase{"CapitalGopikaHasNone", "Gopika", "7,9,0.75,0.25,1,0.5,0.5,16,1,"},
        ScriptWordCase{"Empty", "", "7,9,0.75,0.25,1,0.5,0.5,16,1,"}),
    [](const auto& row) { return std::string(row.param.name); });

struct ParseCase {
    const char* name;
    const char* line;
    PageParams page;  // width, height, top, left, right, bottom, indent
    int fontSize;
    bool rightJustify;
};

class ParseSettings : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseSettings, ReadsTenFieldsWrappingToTheStart) {
    const std::optional<DocumentSettings> s = parseSettingsLine(QByteArray(GetParam().line));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->page, GetParam().page);
    EXPECT_EQ(s->fontSize, GetParam().fontSize);
    EXPECT_EQ(s->rightJustify, GetParam().rightJustify);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ParseSettings,
    ::testing::Values(
        // Field 9 holds the justify flag and is ignored; field 10 is empty.
        ParseCase{"NineFieldsLoseTheJustifyFlag",
                  "7,9,0.75,0.25,1,0.5,0.5,16,1,",
                  {7, 9, 1, 0.75f, 0.25f, 0.5f, 0.5f},
                  16,
                  0},
        ParseCase{"TenFieldsKeepIt",
                  "8.5,11,1,0.5,2,0.25,0,12,English,1,",
                  {8.5f, 11, 2, 1, 0.5f, 0.25f, 0},
                  12,
                  1},
        ParseCase{"NoCommaEveryFieldIsTheLine", "12abc", {12, 12, 12, 12, 12, 12, 12}, 12, 0},
        ParseCase{"OrdinaryTextGivesZeros", "Hello world", {0, 0, 0, 0, 0, 0, 0}, 0, 0},
        ParseCase{"FontSizeRoundsHalfToEven",
                  "7,9,0.75,0.25,1,0.5,0.5,14.5,0,",
                  {7, 9, 1, 0.75f, 0.25f, 0.5f, 0.5f},
                  14,
                  0},
        // Two fields only: scanning wraps, so the fields read 3,4,3,4,... in the file's order
        // width, height, left, right, top, bottom, indent, size.
        ParseCase{"WrapsAfterTheLastComma", "3,4", {3, 4, 3, 3, 4, 4, 3}, 4, 0}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ParseSettings, FontSizeBeyondSixteenBitsFailsTheLoad) {
    EXPECT_FALSE(parseSettingsLine("7,9,0.75,0.25,1,0.5,0.5,40000,0,"));
    EXPECT_TRUE(parseSettingsLine("7,9,0.75,0.25,1,0.5,0.5,32767,0,"));
}

struct TextCase {
    const char* name;
    QByteArray file;
    QByteArray text;
};

class ParseText : public ::testing::TestWithParam<TextCase> {};

TEST_P(ParseText, KeepsLinesAsThePaneHoldsThem) {
    const std::optional<LoadedDocument> doc = parseDocument(GetParam().file);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ParseText,
    ::testing::Values(TextCase{"SettingsOnly", "7,9,0.75,0.25,1,0.5,0.5,16,0,\r\n", ""},
                      TextCase{"NoFinalLineEndGainsOne", "s,\r\nab\r\ncd", "ab\r\ncd\r\n"},
                      TextCase{"FinalLineEndStays", "s,\r\nab\r\ncd\r\n", "ab\r\ncd\r\n"},
                      TextCase{"LfOnlyStaysInOneLine", "s,\r\nab\ncd\nef", "ab\ncd\nef\r\n"},
                      TextCase{"LoneCrEndsALine", "s,\rab\rcd", "ab\r\ncd\r\n"},
                      TextCase{"EmptyLinesKept", "s,\r\n\r\n\r\nx\r\n", "\r\n\r\nx\r\n"},
                      TextCase{"LfOnlyFirstLineSwallowsTheText", "7,9\nab\ncd", ""}),
    [](const auto& row) { return std::string(row.param.name); });

class AtomicSave : public ::testing::Test {
  protected:
    QString path() const { return dir.filePath(QStringLiteral("doc.txt")); }
    QTemporaryDir dir;
};

TEST_F(AtomicSave, WritesSettingsLineCrLfAndText) {
    ASSERT_EQ(writeDocumentFile(path(), DocumentSettings{}, "ka ki\r\nno").outcome,
              SaveResult::Saved);
    EXPECT_EQ(readFile(path()), QByteArray("7,9,0.75,0.25,1,0.5,0.5,16,0,\r\nka ki\r\nno"));
}

TEST_F(AtomicSave, IntoAMissingFolderSaysTheFolderIsMissing) {
    EXPECT_EQ(
        writeDocumentFile(dir.filePath(QStringLiteral("gone/doc.txt")), DocumentSettings{}, "x")
            .outcome,
        SaveResult::NoSuchFolder);
}

TEST_F(AtomicSave, OntoAFullDeviceFailsWithTheSystemsReasonAndLeavesTheDevice) {
    if (!isCharDevice("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    const SaveResult result = writeDocumentFile(QStringLiteral("/dev/full"), DocumentSettings{}, "x");
    EXPECT_EQ(result.outcome, SaveResult::WriteFailed);
    EXPECT_EQ(result.reason, QStringLiteral("No space left on device"));
    EXPECT_TRUE(isCharDevice("/dev/full"));
}

TEST_F(AtomicSave, OntoAReadOnlyFileFailsWithTheSystemsReasonAndLeavesIt) {
    if (geteuid() == 0) GTEST_SKIP() << "root may write any file: run as another user to check";
    writeFile(path(), "7,9,0.75,0.25,1,0.5,0.5,16,0,\r\nold text");
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::ReadOwner));
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const SaveResult result = writeDocumentFile(path(), DocumentSettings{}, "new text");
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
    EXPECT_EQ(result.outcome, SaveResult::WriteFailed);
    EXPECT_TRUE(result.reason.contains(QStringLiteral("not writable")) ||
                result.reason.contains(QStringLiteral("ermission")))
        << result.reason.toStdString();
    EXPECT_EQ(readFile(path()), QByteArray("7,9,0.75,0.25,1,0.5,0.5,16,0,\r\nold text"));
}

TEST_F(AtomicSave, AWriteThatRunsOutOfSpaceLeavesTheOldFileIntact) {
    writeFile(path(), "7,9,0.75,0.25,1,0.5,0.5,16,0,\r\nold text");
    const QByteArray before = readFile(path());
    // A file size limit makes writes fail like a full disk does.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    void (*oldHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const SaveResult result =
        writeDocumentFile(path(), DocumentSettings{}, QByteArray(100000, 'a'));
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(result.outcome, SaveResult::WriteFailed);
    EXPECT_EQ(result.reason, QStringLiteral("File too large"));
    EXPECT_EQ(readFile(path()), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"doc.txt"});  // no leftovers
}

}  // namespace
}  // namespace tavilkora::testing
