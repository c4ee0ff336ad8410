#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "script/script_tables.h"
#include "translit/transliterate.h"

namespace tavilkora {
namespace {

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

const std::string kEnglishTable = std::string(DATA_DIR) + "/english.fi";

TEST(EnglishTable, FirstLineNamesAnInstalledFontAndAnEnglishDescription) {
    std::string text = readBytes(kEnglishTable);
    std::string first = text.substr(0, text.find("\r\n"));
    std::size_t colon = first.find(':');
    ASSERT_NE(colon, std::string::npos);
    std::string font = first.substr(0, colon);
    font.erase(font.find_last_not_of(' ') + 1);
    EXPECT_EQ(font, "DejaVu Sans");
    // The run tells the language by the description's first three letters, blanks included.
    EXPECT_EQ(first.substr(colon + 1, 3), "Eng");
}

TEST(EnglishTable, EveryLineEndsInCrLf) {
    std::string text = readBytes(kEnglishTable);
    ASSERT_FALSE(text.empty());
    EXPECT_TRUE(text.ends_with("\r\n"));
    for (std::size_t p = text.find('\n'); p != std::string::npos; p = text.find('\n', p + 1))
        EXPECT_TRUE(p > 0 && text[p - 1] == '\r') << "bare LF at byte " << p;
}

TEST(EnglishTable, LoadsWithoutWarnings) {
    ScriptTables tables;
    TableLoadResult r = loadScriptTable(tables, kEnglishTable, nullptr);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.warnings.empty()) << r.warnings.front();
    EXPECT_EQ(tables.periodCode, '.');
}

// The editor never sends English words through the engine; if anything does, the table gives
// the word back, except for the capitals the scanner folds before any lookup.
TEST(EnglishTable, EngineGivesBackWhatWasTyped) {
    ScriptTables tables;
    ASSERT_TRUE(loadScriptTable(tables, kEnglishTable, nullptr).ok);
    std::string printable;
    for (int c = 33; c < 127; ++c) printable += static_cast<char>(c);
    std::string expected = printable;
    for (char& c : expected) classifyChar(tables, c);  // K -> k, W -> v, ...
    std::string converted;
    TranslitEnv env{tables, converted};
    transliterateWord(env, printable);
    EXPECT_EQ(converted, expected);
    converted.clear();
    transliterateWord(env, "Tavilkora's&co;(1.2)");
    EXPECT_EQ(converted, "Tavilkora's&co;(1.2)");
}

}  // namespace
}  // namespace tavilkora
