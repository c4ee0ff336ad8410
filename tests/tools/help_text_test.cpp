#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "script/script_tables.h"
#include "translit/transliterate.h"

// The help pages of each script against its table: every spelling they teach must convert
// cleanly, so that the help and the table cannot drift apart.
namespace tavilkora {
namespace {

const std::string kDataDir = DATA_DIR;

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class Messages : public UserMessages {
  public:
    void showMessage(std::string_view text) override { shown.emplace_back(text); }
    std::vector<std::string> shown;
};

// The words of a line as the formatter takes them: split at blanks, tags left out.
std::vector<std::string> wordsOf(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '<') {
            std::size_t close = line.find('>', i);
            if (close != std::string::npos) {
                if (!word.empty()) words.push_back(word);
                word.clear();
                i = close;
                continue;
            }
        }
        if (c == ' ') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

// Spellings the pages show in square brackets, such as [ka~].
std::vector<std::string> bracketed(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t open = text.find('['); open != std::string::npos;
         open = text.find('[', open + 1)) {
        std::size_t close = text.find(']', open + 1);
        if (close == std::string::npos) break;
        std::string inside = text.substr(open + 1, close - open - 1);
        if (!inside.empty() && inside.find_first_of(" \r\n") == std::string::npos)
            out.push_back(inside);
    }
    return out;
}

// What goes wrong with one word: the engine's messages, and characters that it drops without
// one (a character of no class, an escape with no record, consonant letters no unit takes).
std::vector<std::string> faultsOf(const ScriptTables& t, const std::string& word) {
    std::vector<std::string> faults;
    Messages messages;
    std::string converted;
    TranslitEnv env{t, converted, &messages, word, static_cast<std::int64_t>(word.size()) + 1};
    transliterateWord(env, word);
    for (const std::string& m : messages.shown) faults.push_back("message: " + m);
    if (converted.empty()) faults.push_back("writes nothing");

    std::string run;  // consonant letters in a row
    auto endRun = [&] {
        for (std::string_view rest = run; !rest.empty();) {
            int k = findConsonant(t, rest);
            if (k == 0) {
                faults.push_back("consonant letters \"" + std::string(rest) + "\" have no unit");
                break;
            }
            rest.remove_prefix(static_cast<std::size_t>(t.consonant(k).keyLength));
        }
        run.clear();
    };
    // The length of a vowel key read whole at `at` (OM in a table whose O is no letter), or 0.
    auto wholeVowelAt = [&](std::size_t at) -> std::size_t {
        if (!t.joinDeclared) return 0;
        std::string folded;
        for (std::size_t k = at; k < word.size(); ++k) {
            char f = word[k];
            classifyChar(t, f);
            folded += f;
        }
        for (int r : t.wholeVowels)
            if (folded.starts_with(t.vowel(r).key)) return t.vowel(r).key.size();
        return 0;
    };
    for (std::size_t i = 0; i < word.size(); ++i) {
        char c = word[i];
        CharClass cls = classifyChar(t, c);
        if (const std::size_t whole = wholeVowelAt(i); whole > 0) {
            endRun();
            i += whole - 1;
            continue;
        }
        if (cls == CharClass::EscapeStart) {
            std::size_t semicolon = word.find(';', i);
            if (semicolon != std::string::npos) {
                endRun();
                if (findEscape(t, word.substr(i, semicolon - i + 1)) < 0)
                    faults.push_back("escape " + word.substr(i, semicolon - i + 1) +
                                     " has no record");
                i = semicolon;
                continue;
            }
        }
        // {} keeps apart consonants that would read as one unit and writes nothing, by design.
        if (cls == CharClass::ConsonantLetter && (c == '{' || c == '}')) {
            endRun();
            continue;
        }
        if (cls == CharClass::ConsonantLetter) {
            run += c;
            continue;
        }
        endRun();
        if (cls == CharClass::Other && c != '.')
            faults.push_back(std::string("'") + c + "' is dropped");
    }
    endRun();
    return faults;
}

// A help set: its table, its general page and its examples page.
struct HelpSet {
    const char* name;
    const char* table;
    const char* general;
    const char* examples;
};

const HelpSet kHelpSets[] = {
    {"Gujarati", "gujarati1.fi", "gujg.txt", "guje.txt"},
    {"Hindi", "hindi.fi", "hing.txt", "hine.txt"},
    {"Marathi", "marathi.fi", "marg.txt", "mare.txt"},
    {"Bengali", "bengali.fi", "beng.txt", "bene.txt"},
};

class TableFixture {
  protected:
    bool load(const std::string& tableName) {
        const std::string table = kDataDir + "/" + tableName;
        if (!std::filesystem::exists(table)) return false;
        TableLoadResult r = loadScriptTable(tables_, table, nullptr);
        EXPECT_TRUE(r.ok) << r.error;
        return r.ok;
    }

    void expectClean(const std::vector<std::string>& words, const std::string& where) {
        for (const std::string& w : words)
            for (const std::string& f : faultsOf(tables_, w))
                ADD_FAILURE() << where << ": \"" << w << "\": " << f;
    }

    ScriptTables tables_;
};

class HelpPages : public ::testing::TestWithParam<HelpSet>, protected TableFixture {
  protected:
    void SetUp() override {
        if (!load(GetParam().table)) GTEST_SKIP() << "no " << GetParam().table;
    }
};

TEST_P(HelpPages, EveryExampleSentenceConvertsCleanly) {
    const std::string page = GetParam().examples;
    std::istringstream lines(readBytes(kDataDir + "/" + page));
    int examples = 0;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::size_t type = line.find("Type:");
        if (type == std::string::npos) continue;
        ++examples;
        expectClean(wordsOf(line.substr(type + 5)), page + " \"" + line + "\"");
    }
    EXPECT_GE(examples, 10);
}

TEST_P(HelpPages, EverySpellingTheNotesShowConvertsCleanly) {
    for (const char* page : {GetParam().general, GetParam().examples}) {
        std::vector<std::string> spellings = bracketed(readBytes(kDataDir + "/" + page));
        EXPECT_GE(spellings.size(), 10u) << page;
        expectClean(spellings, page);
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, HelpPages, ::testing::ValuesIn(kHelpSets),
                         [](const ::testing::TestParamInfo<HelpSet>& set) {
                             return std::string(set.param.name);
                         });

class HelpChecks : public ::testing::Test, protected TableFixture {
  protected:
    void SetUp() override {
        if (!load("gujarati1.fi")) GTEST_SKIP() << "no gujarati1.fi";
    }
};

// The checks themselves, on spellings that go wrong in each way they look for.
TEST_F(HelpChecks, FaultsAreFoundForBrokenSpellings) {
    EXPECT_TRUE(faultsOf(tables_, "namaste.").empty());
    EXPECT_FALSE(faultsOf(tables_, "kR").empty());           // R starts no vowel on its own
    EXPECT_FALSE(faultsOf(tables_, "kGa").empty());          // G alone is no unit
    EXPECT_FALSE(faultsOf(tables_, "ka&nothing;").empty());  // no such escape
    EXPECT_FALSE(faultsOf(tables_, "ka$").empty());          // $ has no glyph
    EXPECT_TRUE(faultsOf(tables_, "k{}ha").empty());         // the separator is no fault
    EXPECT_FALSE(faultsOf(tables_, "k{}Ga").empty());        // but what follows it still counts
    EXPECT_EQ(wordsOf("ek hato<br>tene  be <p>x"),
              (std::vector<std::string>{"ek", "hato", "tene", "be", "x"}));
}

// The help window shows the pages in a Windows-1252 text box, line by line.
TEST(HelpPageFiles, AreWindows1252TextWithCrLfLineEnds) {
    for (const char* page : {"gujg.txt", "guje.txt", "hing.txt", "hine.txt", "marg.txt", "mare.txt",
                             "mar.txt", "beng.txt", "bene.txt", "ben.txt"}) {
        std::string text = readBytes(kDataDir + "/" + page);
        ASSERT_FALSE(text.empty()) << page;
        EXPECT_TRUE(text.ends_with("\r\n")) << page;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            if (c == '\n') {
                EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << page << ": bare LF at byte " << i;
            } else if (c == '\r') {
                EXPECT_TRUE(i + 1 < text.size() && text[i + 1] == '\n')
                    << page << ": bare CR at byte " << i;
            } else {
                // Controls and the bytes Windows-1252 leaves undefined show as garbage.
                const bool undefined =
                    c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
                EXPECT_FALSE(c < 0x20 || c == 0x7F || undefined)
                    << page << ": byte " << int(c) << " at " << i;
            }
        }
    }
}

}  // namespace
}  // namespace tavilkora
