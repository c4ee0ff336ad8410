// Qt meets our built fonts (Gopika, Tanvika, Barnika): it registers each family, and a string of
// QChar(code)s is laid out as exactly the font's cmap glyphs, one run, at the sum of the advances.
// With the fonts registered, the script list of the application folder shows every table.
#include <gtest/gtest.h>

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QRawFont>
#include <QTextLayout>
#include <QTextStream>
#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "script/script_catalogue.h"

namespace {

// Bytes that carry no glyph (see tools/font/fontsource.py).
const std::set<int> kKeepFree = {0x7F, 0x81, 0x8D, 0x8F, 0x90, 0x9D, 0xA0, 0xAD, 0x26, 0x3C, 0x3E};

// One built font: its family and where the build wrote it and its manifest.
struct BuiltFont {
    const char* family;
    QString ttf() const { return QStringLiteral(FONT_DIR "/") + family + QStringLiteral(".ttf"); }
    QString manifest() const {
        return QStringLiteral(FONT_DIR "/") + family + QStringLiteral(".manifest.tsv");
    }
};

// The codes the manifest lists, in order.
std::vector<int> manifestCodes(const BuiltFont& font) {
    std::vector<int> codes;
    QFile file(font.manifest());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return codes;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith('#') || line.startsWith(QLatin1String("code"))) continue;
        bool ok = false;
        const int code = line.section('\t', 0, 0).toInt(&ok);
        if (ok) codes.push_back(code);
    }
    return codes;
}

QString stringOf(const std::vector<int>& codes) {
    QString s;
    for (int c : codes) s += QChar(c);
    return s;
}

class FontQt : public ::testing::TestWithParam<BuiltFont> {
  protected:
    void SetUp() override {
        fontId = QFontDatabase::addApplicationFont(GetParam().ttf());
        raw = QRawFont(GetParam().ttf(), 100);
    }
    QString family() const { return QString::fromLatin1(GetParam().family); }
    int fontId = -1;
    QRawFont raw;
};

TEST_P(FontQt, RegistersTheFamily) {
    ASSERT_GE(fontId, 0);
    EXPECT_TRUE(QFontDatabase::applicationFontFamilies(fontId).contains(family()));
    EXPECT_TRUE(QFontDatabase::families().contains(family()));
    QFont font(family());
    QFontInfo info(font);
    EXPECT_EQ(info.family(), family());
    EXPECT_TRUE(info.exactMatch());
}

TEST_P(FontQt, ManifestCodesAreInTheFontAndFreeBytesAreNot) {
    ASSERT_TRUE(raw.isValid());
    const std::vector<int> codes = manifestCodes(GetParam());
    ASSERT_GT(codes.size(), 150u);
    for (int c : codes) EXPECT_TRUE(raw.supportsCharacter(QChar(c))) << "code " << c;
    // Qt stands the blank in for a missing no-break space, so 0xA0 is left out here.
    for (int c : kKeepFree) {
        if (c == 0xA0) continue;
        EXPECT_FALSE(raw.supportsCharacter(QChar(c))) << "code " << c;
    }
}

// Every code in one string, and a word with marks, lead to the cmap glyphs in order: no
// substitution, no reordering, no mark positioning, no glyph from another font.
TEST_P(FontQt, LayoutGivesExactlyTheCmapGlyphsAtTheSumOfAdvances) {
    std::vector<int> all;
    for (int c = 0x21; c <= 0xFF; ++c)
        if (!kKeepFree.count(c)) all.push_back(c);
    for (const QString& text : {stringOf(all), stringOf(manifestCodes(GetParam()))}) {
        QFont font(family());
        font.setPixelSize(100);
        font.setStyleStrategy(QFont::NoFontMerging);
        font.setKerning(false);
        QTextLayout layout(text, font);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(1e9);
        layout.endLayout();

        const QList<QGlyphRun> runs = layout.glyphRuns();
        ASSERT_EQ(runs.size(), 1);
        const QGlyphRun& run = runs.front();
        EXPECT_EQ(run.rawFont().familyName(), family());

        const QList<quint32> expected = raw.glyphIndexesForString(text);
        const QList<quint32> got = run.glyphIndexes();
        ASSERT_EQ(got.size(), text.size());
        EXPECT_EQ(got, expected);
        for (quint32 g : got) EXPECT_NE(g, 0u);

        const QList<QPointF> advances = raw.advancesForGlyphIndexes(expected);
        const QList<QPointF> positions = run.positions();
        qreal x = positions.front().x();
        for (qsizetype i = 0; i < positions.size(); ++i) {
            EXPECT_NEAR(positions[i].x(), x, 0.01) << "glyph " << i;
            x += advances[i].x();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Built, FontQt,
                         ::testing::Values(BuiltFont{"Gopika"}, BuiltFont{"Tanvika"},
                                           BuiltFont{"Barnika"}),
                         [](const ::testing::TestParamInfo<BuiltFont>& font) {
                             return std::string(font.param.family);
                         });

// The application folder's tables, listed as the editor lists them once the fonts of its
// fonts/ folder are registered: a table shows only when its font is installed.
TEST(ScriptList, ShowsTheHindiAndMarathiTablesOnceTanvikaIsRegistered) {
    const auto installed = [](const std::string& font) {
        return QFontDatabase::families().contains(QString::fromStdString(font));
    };
    const auto hasFile = [](const std::vector<tavilkora::ScriptInfo>& list, const char* name) {
        return std::any_of(list.begin(), list.end(),
                           [&](const tavilkora::ScriptInfo& s) { return s.fileName == name; });
    };
    if (!QFontDatabase::families().contains(QStringLiteral("Tanvika"))) {
        const std::vector<tavilkora::ScriptInfo> before =
            tavilkora::listScripts(APP_DIR, installed);
        EXPECT_FALSE(hasFile(before, "hindi.fi"));
        ASSERT_GE(QFontDatabase::addApplicationFont(QStringLiteral(FONT_DIR "/Tanvika.ttf")), 0);
    }
    const std::vector<tavilkora::ScriptInfo> scripts = tavilkora::listScripts(APP_DIR, installed);
    for (const char* name : {"hindi.fi", "marathi.fi"}) {
        const auto it =
            std::find_if(scripts.begin(), scripts.end(),
                         [&](const tavilkora::ScriptInfo& s) { return s.fileName == name; });
        ASSERT_NE(it, scripts.end()) << name;
        EXPECT_EQ(it->font, "Tanvika");
    }
    const auto scriptOf = [&](const char* name) {
        for (const tavilkora::ScriptInfo& s : scripts)
            if (s.fileName == name) return tavilkora::scriptForDescription(s.description);
        return std::optional<tavilkora::Script>();
    };
    EXPECT_EQ(scriptOf("hindi.fi"), tavilkora::Script::Hindi);
    EXPECT_EQ(scriptOf("marathi.fi"), tavilkora::Script::Marathi);
}

TEST(ScriptList, ShowsTheBengaliTableOnceBarnikaIsRegistered) {
    const auto installed = [](const std::string& font) {
        return QFontDatabase::families().contains(QString::fromStdString(font));
    };
    const auto find = [](const std::vector<tavilkora::ScriptInfo>& list) {
        return std::find_if(list.begin(), list.end(), [](const tavilkora::ScriptInfo& s) {
            return s.fileName == "bengali.fi";
        });
    };
    if (!QFontDatabase::families().contains(QStringLiteral("Barnika"))) {
        const std::vector<tavilkora::ScriptInfo> before =
            tavilkora::listScripts(APP_DIR, installed);
        EXPECT_EQ(find(before), before.end());
        ASSERT_GE(QFontDatabase::addApplicationFont(QStringLiteral(FONT_DIR "/Barnika.ttf")), 0);
    }
    const std::vector<tavilkora::ScriptInfo> scripts = tavilkora::listScripts(APP_DIR, installed);
    const auto it = find(scripts);
    ASSERT_NE(it, scripts.end());
    EXPECT_EQ(it->font, "Barnika");
    EXPECT_EQ(tavilkora::scriptForDescription(it->description), tavilkora::Script::Bengali);
}

}  // namespace

int main(int argc, char** argv) {
    // Listing the tests at build time happens without the test's environment; no display is
    // needed either way.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
