// The script list that the editor and the converter both start from.
#include "script/script_catalogue.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tavilkora {
namespace {

// Each test gets a scratch folder of its own: write fills it, list reads it back as the catalogue
// would, and TearDown removes it.
class ScriptFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tavilkora-catalogue-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so pattern names the real folder only after this
        // call; folder must be set after it.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        // The error_code overload keeps a failed removal from throwing out of the clean-up.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    // Binary mode keeps the line ends exactly as the test gives them. The temporary stream closes
    // at the end of the statement, so the bytes are on disk before list runs.
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }
    // The callback takes the place of a real font lookup: every font but "Missing" counts as
    // installed, so results do not depend on the machine.
    std::vector<ScriptInfo> list() const {
        return listScripts(folder, [](const std::string& font) { return font != "Missing"; });
    }
    static std::vector<std::string> namesOf(const std::vector<ScriptInfo>& scripts) {
        std::vector<std::string> names;
        for (const ScriptInfo& s : scripts) names.push_back(s.fileName);
        return names;
    }
    std::filesystem::path folder;
};

// Byte order would put "Gujarati2.fi" first; the editor has always listed it second.
TEST_F(ScriptFolder, NamesDifferingInCaseAreOrderedIgnoringItAndTheFirstGopikaIsTheDefault) {
    write("Gujarati2.fi", "Gopika    :Gujarati, second table\r\n");
    write("gujarati1.fi", "Gopika    :Gujarati\r\n");
    const std::vector<ScriptInfo> scripts = list();
    EXPECT_EQ(namesOf(scripts), (std::vector<std::string>{"gujarati1.fi", "Gujarati2.fi"}));
    ASSERT_EQ(defaultScriptIndex(scripts), 0u);
    // Both tables name Gopika, so the description is what shows which of them came first.
    EXPECT_EQ(scripts[0].description, "Gujarati");
}

// Four of the ten entries qualify. Left out are c.fi (no colon in its first line), d.fi (font not
// installed), e.fi.txt (other ending), g.fi (empty), .hidden.fi and the folder f.fi.
TEST_F(ScriptFolder, ListsReadableTablesWithAnInstalledFontInNameOrder) {
    write("b.FI", "Gopika  :Gujarati  \r\nrest");
    write("a.fi", "Plain:English\n");
    write("A.fi", "Plain:English, capital\r\n");
    // "_" is 95, between the capitals (65-90) and the small letters (97-122), so it comes first
    // only if names are compared in small letters.
    write("_x.fi", "Plain:Hindi");
    write("c.fi", "No colon on this line\r\nFont:Desc\r\n");
    write("d.fi", "Missing :Marathi\r\n");
    write("e.fi.txt", "Plain:English\r\n");
    write("g.fi", "");
    write(".hidden.fi", "Plain:English\r\n");
    std::filesystem::create_directory(folder / "f.fi");
    const std::vector<ScriptInfo> scripts = list();
    // "_" sorts before the letters; "A" and "a" tie and byte order puts "A" first.
    EXPECT_EQ(namesOf(scripts), (std::vector<std::string>{"_x.fi", "A.fi", "a.fi", "b.FI"}));
    ASSERT_EQ(scripts.size(), 4u);
    EXPECT_EQ(scripts[3].font, "Gopika");
    EXPECT_EQ(scripts[3].description, "Gujarati");
    EXPECT_EQ(defaultScriptIndex(scripts), 3u);
}

TEST_F(ScriptFolder, HoldsElevenEntriesAndSkippedTablesTakeNoPlace) {
    write("t00.fi", "Missing:English\r\n");
    for (int n = 1; n <= 12; ++n) {
        write("t" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".fi",
              "Plain:English\r\n");
    }
    const std::vector<ScriptInfo> scripts = list();
    ASSERT_EQ(scripts.size(), kScriptListCapacity);
    EXPECT_EQ(scripts.front().fileName, "t01.fi");
    EXPECT_EQ(scripts.back().fileName, "t11.fi");
}

TEST_F(ScriptFolder, AFolderThatCannotBeReadListsNothing) {
    EXPECT_TRUE(listScripts(folder / "absent", [](const std::string&) { return true; }).empty());
}

// The font is matched by prefix, so "GopikaX" at 1 wins over the exact "Gopika" at 2. An empty
// list also gives 0, so a caller must check for that before indexing.
TEST(DefaultScriptIndex, PicksTheFirstFontBeginningWithGopikaElseTheFirst) {
    auto fonts = [](std::vector<std::string> names) {
        std::vector<ScriptInfo> scripts;
        for (std::string& n : names) scripts.push_back({"x.fi", std::move(n), "Gujarati", {}});
        return scripts;
    };
    EXPECT_EQ(defaultScriptIndex(fonts({"Plain", "GopikaX", "Gopika"})), 1u);
    EXPECT_EQ(defaultScriptIndex(fonts({"Plain", "gopika", "Gopi"})), 0u);  // case matters
    EXPECT_EQ(defaultScriptIndex(fonts({})), 0u);
}

// A lone carriage return ends the line too, and a file that begins with a line end has an empty
// first line. An absent file gives the same empty string.
TEST_F(ScriptFolder, TheFirstLineEndsAtItsFirstCarriageReturnOrLineFeed) {
    const std::pair<const char*, const char*> cases[] = {
        {"Font:Desc\r\nrest", "Font:Desc"},
        {"Font:Desc\nrest", "Font:Desc"},
        {"Font:Desc\rrest\n", "Font:Desc"},
        {"Font:Desc", "Font:Desc"},
        {"\r\nFont:Desc", ""},
    };
    for (const auto& [bytes, line] : cases) {
        write("t.fi", bytes);
        EXPECT_EQ(readFirstLine(folder / "t.fi"), line) << bytes;
    }
    EXPECT_EQ(readFirstLine(folder / "absent.fi"), "");
}

// The word stops at the first blank, so a leading blank leaves it empty. The search compares whole
// words: "Hin" does not find "Hindi", and an empty word finds nothing.
TEST(LanguageWord, IsTheDescriptionsLeadingWordAndFindsItsScriptIgnoringCase) {
    EXPECT_EQ(languageWordOf("Hindi (ITRANS)"), "Hindi");
    EXPECT_EQ(languageWordOf("English (words pass unchanged)"), "English");
    EXPECT_EQ(languageWordOf(" Guj"), "");
    const std::vector<ScriptInfo> scripts = {
        {"bengali.fi", "Barnika", "Bengali (ITRANS)", ""},
        {"gujarati1.fi", "Gopika", "Gujarati (ITRANS)", ""},
        {"hindi.fi", "Tanvika", "Hindi", ""},
        {"marathi.fi", "Tanvika", "Marathi (ITRANS)", ""},
    };
    EXPECT_EQ(findScriptByLanguage(scripts, "Hindi"), 2u);
    EXPECT_EQ(findScriptByLanguage(scripts, "marathi"), 3u);
    EXPECT_EQ(findScriptByLanguage(scripts, "Hin"), std::nullopt);
    EXPECT_EQ(findScriptByLanguage(scripts, ""), std::nullopt);
    EXPECT_EQ(findScriptByLanguage(scripts, "Tamil"), std::nullopt);
}

// The second colon stays in the description, and blanks before the font or after the colon are
// kept.
TEST(ScriptInfoFromLine, SplitsAtTheFirstColonAndDropsTrailingBlanksOnly) {
    const std::optional<ScriptInfo> info = scriptInfoFromLine(" Gopika  : Guj: more  ", "g.fi");
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->fileName, "g.fi");
    EXPECT_EQ(info->font, " Gopika");
    EXPECT_EQ(info->description, " Guj: more");
    EXPECT_FALSE(scriptInfoFromLine("Gopika Gujarati", "g.fi").has_value());
}

}  // namespace
}  // namespace tavilkora
