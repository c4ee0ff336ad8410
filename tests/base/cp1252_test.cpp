// The 8-bit character set of documents and help pages.
#include "base/qt/cp1252.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "base/qt/file_checks.h"

namespace tavilkora::testing {
namespace {

TEST(Cp1252, RoundTripsEveryByte) {
    QByteArray all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    // Not -1, so that the check below shows toCp1252() setting it on success too.
    qsizetype bad = 0;
    EXPECT_EQ(toCp1252(fromCp1252(all), &bad), all);
    EXPECT_EQ(bad, -1);
    // A round trip alone would also pass if bytes were read as Latin-1; these two differ there.
    EXPECT_EQ(fromCp1252("\x80\x93"), QStringLiteral("\u20ac\u201c"));
}

TEST(Cp1252, ReportsTheFirstCharacterItCannotHold) {
    qsizetype bad = 0;
    toCp1252(QStringLiteral("ab\u0a95c\u0a96"), &bad);
    // Counted in characters from 0: the letter after "ab" is at 2, and the later one at 4 is not
    // reported.
    EXPECT_EQ(bad, 2);
}

TEST(FileExists, OnlyForAFileThatCanBeRead) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.txt"));
    EXPECT_FALSE(fileExists(file));
    {
        // The block closes the file, which stays empty: an empty file exists too.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_TRUE(fileExists(file));
    EXPECT_FALSE(fileExists(dir.path()));  // a folder is not a file
    EXPECT_FALSE(fileExists(dir.filePath(QStringLiteral("gone/a.txt"))));
}

}  // namespace
}  // namespace tavilkora::testing
