#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "chart_entries.h"
#include "chart_render.h"
#include "script/script_tables.h"

namespace tavilkora::charts {
namespace {

// Codes are letters so that what the engine writes reads plainly: K is k's full form, k its
// half form, Q the kk ligature, ~ a nukta, I the i sign (written before the consonant), @
// anusvara, R the reph and so on.
constexpr const char* kTable = R"(T    :Test
#   k
1   kSxrqgh
1   aiIE~_
1   46
1   0
'
#   k      s  f        h        p
5   kSh    3  88       120
5   kk     0  81       107+107
5   k      0  75       107
5   x      1  88       120
5   r      1  82       114
5   q      1  75+126   107+126
5   g      1  71       103
5   h      1  72       104
'
6   ~      1  64       64       0
6   _      1  0        95       0
6   ^      1  0        0        0
6   a      1  65       0        0
6   ii     2  73       73       0
6   i      0  105      105      1
6   I      1  73       73       0
6   E~     2  69+64    101+64   0
6   E      0  69       101      0
6   #l     1  76       108      0
6   rii    3  0        73+82    0
6   ri     0  0        105+82   2
6   ra     0  0        82       0
'
#   k  c
2   1  100
2   2  101
2   |  124
2   ,  44
2   !  33
2   K  33
2   a  34
'
#   k          v        n
4   &om;       79       3
4   &i1;       49       3
4   &i2;       50       3
4   &i3;       51       3
4   &LLi;      35+108   2
4   &avag;     39       3
'
)";

ScriptTables load(const std::string& text = kTable) {
    ScriptTables t;
    TableLoadResult r = loadScriptTableText(t, text, nullptr);
    EXPECT_TRUE(r.ok && r.warnings.empty());
    return t;
}

// Made-up Unicode texts of the codes: enough to tell letters, nukta letters, clusters and
// punctuation apart and to order them.
CodeTexts fixtureTexts() {
    CodeTexts t;
    t['K'] = "\u0A95";              // ka
    t['G'] = "\u0A97";              // ga
    t['R'] = "\u0AB0";              // ra
    t['H'] = "\u0AB9";              // ha
    t['~'] = "\u0ABC";              // nukta
    t['Q'] = "\u0A95\u0ACD\u0A95";  // ka virama ka
    t['X'] = "\u0A95\u0ACD\u0AB7";  // ka virama ssa
    t[','] = ",";
    t['!'] = "!";
    t['|'] = "\u0964";  // danda
    return t;
}

struct Cell {
    std::vector<std::string> typed;
    std::vector<std::string> glyphs;
};

std::vector<Cell> cellsOf(const Chart& c) {
    std::vector<Cell> out;
    for (const ChartEntry& e : c.entries) out.push_back({e.typed, e.glyphs});
    return out;
}

bool operator==(const Cell& a, const Cell& b) {
    return a.typed == b.typed && a.glyphs == b.glyphs;
}

std::ostream& operator<<(std::ostream& os, const Cell& c) {
    os << "{";
    for (const std::string& t : c.typed) os << t << " ";
    os << "->";
    for (const std::string& g : c.glyphs) os << " [" << g << "]";
    return os << "}";
}

TEST(ConsonantChart, WithoutTextsShowsEveryUnitTypedWithAAndMergesSpellingsOfOneGlyph) {
    Chart c = consonantChart(load());
    EXPECT_TRUE(c.problems.empty());
    std::vector<Cell> want = {{{"kSha", "xa"}, {"X"}}, {{"kka"}, {"Q"}}, {{"ka"}, {"K"}},
                              {{"ra"}, {"R"}},         {{"qa"}, {"K~"}}, {{"ga"}, {"G"}},
                              {{"ha"}, {"H"}}};
    EXPECT_EQ(cellsOf(c), want);
}

TEST(ConsonantChart, WithTextsKeepsLettersInUnicodeOrderNuktaThenClustersWithARootSpelling) {
    CodeTexts texts = fixtureTexts();
    Chart c = consonantChart(load(), &texts);
    // "kk" is a shortcut to a ligature, started by the unit k: no letter of its own. "x" is
    // started by no other unit, so ksha stays, after the nukta letter q.
    std::vector<Cell> want = {{{"ka"}, {"K"}}, {{"ga"}, {"G"}},  {{"ra"}, {"R"}},
                              {{"ha"}, {"H"}}, {{"qa"}, {"K~"}}, {{"kSha", "xa"}, {"X"}}};
    EXPECT_EQ(cellsOf(c), want);
}

TEST(VowelChart, ShowsLetterVowelsAndVowelEscapesAloneAndOnTheSampleConsonant) {
    ScriptTables t = load();
    EXPECT_EQ(sampleConsonant(t), "k");
    Chart c = vowelChart(t);
    EXPECT_TRUE(c.problems.empty());
    // "~" and "_" are marks, "^" the closer, "E~" a vowel with a mark, "r..." reph units.
    std::vector<Cell> want = {{{"a"}, {"A", "K"}},
                              {{"ii", "I"}, {"I", "KI"}},
                              {{"i"}, {"i", "iK"}},
                              {{"E"}, {"E", "Ke"}},
                              {{"&LLi;"}, {"L", "Kl"}}};
    EXPECT_EQ(cellsOf(c), want);
}

TEST(VowelChart, FollowsTheGivenOrderAndPutsUnlistedVowelsAfter) {
    Chart c = vowelChart(load(), {"E", "I", "a"});
    std::vector<std::string> first;
    for (const ChartEntry& e : c.entries) first.push_back(e.typed.front());
    EXPECT_EQ(first, (std::vector<std::string>{"E", "ii", "a", "i", "&LLi;"}));
}

TEST(SpecialChart, ShowsRFormsMarksEscapesFullStopAndMapGrouped) {
    CodeTexts texts = fixtureTexts();
    Chart c = specialChart(load(), &texts);
    EXPECT_TRUE(c.problems.empty());
    EXPECT_FALSE(c.uniform);
    // Map keys that are letters ("a") or that the scanner folds ("K") can never be typed.
    std::vector<Cell> want = {
        {{"rka"}, {"KR"}},   {{"kra"}, {"kR"}}, {{"ka~"}, {"K@"}},
        {{"k_"}, {"K_"}},    {{"&om;"}, {"O"}}, {{"&i1; ... &i3;"}, {"1", "2", "3"}},
        {{"&avag;"}, {"'"}}, {{"."}, {"."}},    {{"|"}, {"|"}},
        {{"12"}, {"de"}},    {{", !"}, {",!"}}};
    EXPECT_EQ(cellsOf(c), want);
}

// A letter that writes what a mark writes, as ITRANS's M writes the anusvara, is a mark: no
// vowel of its own in the vowel chart, and beside ~ in the special chart.
TEST(Charts, MarkTypedAsALetterStandsWithTheMarks) {
    std::string text = kTable;
    text.replace(text.find("1   aiIE~_"), 10, "1   aiIE~_M");
    text.replace(text.find("'\n#   k      s"), 1, "'\n#   k    v\n7   fold\n'");
    text.replace(text.find("6   rii    3"), 0, "6   M      1  64       64       0\n");
    ScriptTables t = load(text);
    for (const ChartEntry& e : vowelChart(t).entries)
        for (const std::string& typed : e.typed) EXPECT_EQ(typed.find('M'), std::string::npos);
    std::vector<Cell> marks;
    for (const Cell& cell : cellsOf(specialChart(t)))
        if (cell.typed.front() == "ka~") marks.push_back(cell);
    EXPECT_EQ(marks, (std::vector<Cell>{{{"ka~", "kaM"}, {"K@"}}}));
}

TEST(SpecialChart, ShowsEscapesTypedInTheContextGivenForThem) {
    // The context of one member of a numbered run serves the whole run.
    Chart c = specialChart(load(), nullptr, {"k&i2;a", "ka^&om;"});
    EXPECT_TRUE(c.problems.empty());
    std::vector<Cell> escapes;
    for (const Cell& cell : cellsOf(c))
        if (cell.typed.front().find('&') != std::string::npos) escapes.push_back(cell);
    std::vector<Cell> want = {
        {{"ka^&om;"}, {"KO"}}, {{"k&i1;a ... k&i3;a"}, {"1K", "2K", "3K"}}, {{"&avag;"}, {"'"}}};
    EXPECT_EQ(escapes, want);
}

TEST(SpecialChart, WithoutTextsPunctuationStandsInCellsOfItsOwn) {
    Chart c = specialChart(load());
    std::vector<std::string> labels;
    for (const ChartEntry& e : c.entries) labels.push_back(e.typed.front());
    EXPECT_EQ(std::count(labels.begin(), labels.end(), ","), 1);
    EXPECT_EQ(std::count(labels.begin(), labels.end(), "!"), 1);
}

TEST(SpecialChart, SpellingThatGivesTheUnmatchedVowelMessageIsAProblem) {
    // Without the "ra" unit a cluster's r has nowhere to go: "rka" cannot be shown.
    std::string text = kTable;
    const std::string ra = "6   ra     0  0        82       0\n";
    text.replace(text.find(ra), ra.size(), "");
    Chart c = specialChart(load(text));
    ASSERT_EQ(c.problems.size(), 1u);
    EXPECT_NE(c.problems.front().find("\"rka\""), std::string::npos) << c.problems.front();
}

// The bitmaps: real files in the help window's format, sized to fit it.
class ChartRender : public ::testing::Test {
  protected:
    static RenderOptions options() {
        RenderOptions o;
        o.title = "Test chart";
        o.source = "test.fi";
        o.glyphFont = QFont("DejaVu Sans");
        o.glyphFont.setPixelSize(30);
        o.glyphFont.setStyleStrategy(QFont::NoFontMerging);
        o.labelFont = QFont("DejaVu Sans Mono");
        o.labelFont.setPixelSize(13);
        o.titleFont = QFont("DejaVu Sans");
        o.titleFont.setPixelSize(14);
        return o;
    }

    static Chart manyEntries(int n) {
        Chart c;
        for (int i = 0; i < n; ++i)
            c.entries.push_back({{"k" + std::to_string(i)}, {std::string(1, char('A' + i % 26))}});
        return c;
    }
};

std::int32_t le32(const QByteArray& b, int at) {
    auto u = [&](int k) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + k]));
    };
    return static_cast<std::int32_t>(u(0) | u(1) << 8 | u(2) << 16 | u(3) << 24);
}

TEST_F(ChartRender, WritesAWindowsBitmapWhoseHeaderGivesItsSize) {
    QImage image = renderChart(manyEntries(12), options());
    QTemporaryDir dir;
    const QString path = dir.filePath("c.bmp");
    ASSERT_TRUE(writeBitmap(image, path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray bytes = f.readAll();
    ASSERT_GT(bytes.size(), 54);
    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
    // The help window reads the size at bytes 18 and 22, as the picture-size routine does.
    EXPECT_EQ(le32(bytes, 18), image.width());
    EXPECT_EQ(std::abs(le32(bytes, 22)), image.height());
}

TEST_F(ChartRender, GridFitsTheLimitsAndShrinksGlyphsWhenItMust) {
    RenderOptions o = options();
    o.maxWidth = 420;
    o.maxHeight = 1000;
    const QImage roomy = renderChart(manyEntries(40), o);
    EXPECT_LE(roomy.width(), 420);
    o.maxHeight = roomy.height() - 30;
    const QImage tight = renderChart(manyEntries(40), o);
    EXPECT_LE(tight.width(), 420);
    EXPECT_LE(tight.height(), o.maxHeight);
}

TEST_F(ChartRender, EveryCellHasItsGlyphsAboveItsSpelling) {
    // A limit narrower than two cells gives one column, so ink comes in horizontal bands: the
    // title, then for each cell its glyphs and, below them, what to type. Cell borders are
    // light grey.
    RenderOptions o = options();
    o.maxWidth = 50;
    QImage image = renderChart(manyEntries(3), o).convertToFormat(QImage::Format_Grayscale8);
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y < image.height(); ++y) {
        bool inked = false;
        for (int x = 0; x < image.width() && !inked; ++x) inked = qGray(image.pixel(x, y)) < 100;
        if (inked && !inBand) ++bands;
        inBand = inked;
    }
    EXPECT_EQ(bands, 1 + 3 * 2);
}

// The command the build runs.
int runCharts(const QString& args) {
    const QString command = QString(CHARTS_EXE) + " " + args + " > /dev/null 2>&1";
    int status = std::system(command.toLocal8Bit().constData());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ChartCommand, DrawsTheThreeBitmapsAndRefusesABrokenSpelling) {
    QTemporaryDir dir;
    auto write = [&](const QString& name, const std::string& text) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.data(), static_cast<qint64>(text.size()));
        return dir.filePath(name);
    };
    const QString good = write("good.fi", kTable);
    std::string text = kTable;
    const std::string ra = "6   ra     0  0        82       0\n";
    text.replace(text.find(ra), ra.size(), "");
    const QString broken = write("broken.fi", text);
    const QString font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    const QString outs = " --consonants " + dir.filePath("c.bmp") + " --vowels " +
                         dir.filePath("v.bmp") + " --special " + dir.filePath("s.bmp");

    EXPECT_EQ(runCharts("--table " + good + " --font " + font + outs), 0);
    for (const char* name : {"c.bmp", "v.bmp", "s.bmp"}) {
        QImage image(dir.filePath(name));
        EXPECT_FALSE(image.isNull()) << name;
        EXPECT_LE(image.width(), 600) << name;
        EXPECT_LE(image.height(), 400) << name;
    }
    QFile::remove(dir.filePath("s.bmp"));
    EXPECT_EQ(runCharts("--table " + broken + " --font " + font + outs), 1);
    EXPECT_FALSE(QFile::exists(dir.filePath("s.bmp")));
    EXPECT_EQ(runCharts("--table " + good), 2);
    EXPECT_EQ(runCharts("--table " + good + " --font /nonexistent.ttf" + outs), 1);
}

}  // namespace
}  // namespace tavilkora::charts

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests happens without the test environment, and no run needs a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
