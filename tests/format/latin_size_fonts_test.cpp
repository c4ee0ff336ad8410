// The Latin size that matches the shipped Gopika font, measured with FreeType (the PDF) and with
// Qt (the output pane and print): both see the same letters, so both give the same size.
#include <gtest/gtest.h>

#include "format/latin_size.h"
#ifdef LATIN_SIZE_WITH_QT
#include <QFontDatabase>

#include "format/qt/qt_measure.h"
#else
#include "format/pdf/freetype_measure.h"
#endif

namespace tavilkora::testing {
namespace {

// Gopika's consonants stand 0.603 of an em, DejaVu Sans's capitals 0.729: 16 points of Latin
// text would look a size larger than 16 points of Gujarati; 13 match them.
struct SizeRow {
    int size;
    int expected;
};
constexpr SizeRow kRows[] = {{16, 13}, {12, 10}, {24, 20}};

#ifdef LATIN_SIZE_WITH_QT
TEST(MatchedLatinSizeQt, GopikaWithDejaVuSans) {
    ASSERT_GE(QFontDatabase::addApplicationFont(QStringLiteral(GOPIKA_TTF)), 0);
    QtMeasureSurface measure;
#else
TEST(MatchedLatinSizeFreeType, GopikaWithDejaVuSans) {
    FreeTypeMeasureSurface measure([](std::string_view font) -> std::filesystem::path {
        return font == "Gopika" ? GOPIKA_TTF : "";
    });
#endif
    for (const SizeRow& row : kRows)
        EXPECT_EQ(matchedLatinSize(measure, "Gopika", "DejaVu Sans", row.size), row.expected)
            << row.size;
}

}  // namespace
}  // namespace tavilkora::testing
