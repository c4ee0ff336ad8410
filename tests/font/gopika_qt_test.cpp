// Qt meets the built Gopika font: it registers the family, and a string of QChar(code)s is laid
// out as exactly the font's cmap glyphs, one run, at the sum of the advances.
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
#include <set>
#include <vector>

namespace {

// Bytes that carry no glyph (see tools/font/fontsource.py).
const std::set<int> kKeepFree = {0x7F, 0x81, 0x8D, 0x8F, 0x90, 0x9D, 0xA0, 0xAD, 0x26, 0x3C, 0x3E};

// The codes the manifest lists, in order.
std::vector<int> manifestCodes() {
    std::vector<int> codes;
    QFile file(QStringLiteral(GOPIKA_MANIFEST));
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

class GopikaQt : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        fontId = QFontDatabase::addApplicationFont(QStringLiteral(GOPIKA_TTF));
        raw = QRawFont(QStringLiteral(GOPIKA_TTF), 100);
    }
    static int fontId;
    static QRawFont raw;
};
int GopikaQt::fontId = -1;
QRawFont GopikaQt::raw;

TEST_F(GopikaQt, RegistersTheFamilyGopika) {
    ASSERT_GE(fontId, 0);
    EXPECT_TRUE(QFontDatabase::applicationFontFamilies(fontId).contains(QStringLiteral("Gopika")));
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("Gopika")));
    QFont font(QStringLiteral("Gopika"));
    QFontInfo info(font);
    EXPECT_EQ(info.family(), QStringLiteral("Gopika"));
    EXPECT_TRUE(info.exactMatch());
}

TEST_F(GopikaQt, ManifestCodesAreInTheFontAndFreeBytesAreNot) {
    ASSERT_TRUE(raw.isValid());
    const std::vector<int> codes = manifestCodes();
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
TEST_F(GopikaQt, LayoutGivesExactlyTheCmapGlyphsAtTheSumOfAdvances) {
    std::vector<int> all;
    for (int c = 0x21; c <= 0xFF; ++c)
        if (!kKeepFree.count(c)) all.push_back(c);
    for (const QString& text : {stringOf(all), stringOf(manifestCodes())}) {
        QFont font(QStringLiteral("Gopika"));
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
        EXPECT_EQ(run.rawFont().familyName(), QStringLiteral("Gopika"));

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

}  // namespace

int main(int argc, char** argv) {
    // Listing the tests at build time happens without the test's environment; no display is
    // needed either way.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
