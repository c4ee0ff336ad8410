// Any bytes as a word, over the fixture table and the shipped Gujarati table: no crash, no hang,
// a bounded output, and the same result as the plain walk over all records that the look-ups by
// first byte replace, and as the straightforward conversion that builds its texts as strings,
// with and without the syllable cache.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "script/script_tables.h"
#include "tests/support/fixture_tables.h"
#include "tests/translit/plain_transliterate.h"
#include "tests/translit/unindexed_tables.h"
#include "translit/transliterate.h"

namespace {

class RecordingMessages : public tavilkora::UserMessages {
  public:
    void showMessage(std::string_view text) override {
        ++count;
        all += text;
        all += '\n';
    }
    std::size_t count = 0;
    std::string all;
};

struct TablePair {
    tavilkora::ScriptTables indexed;
    tavilkora::ScriptTables plain;
};

const TablePair& fixture() {
    static const TablePair tables = [] {
        TablePair t;
        tavilkora::loadScriptTableText(t.indexed, tavilkora::testing::fixtureTable(), nullptr);
        t.plain = tavilkora::testing::unindexed(t.indexed);
        return t;
    }();
    return tables;
}

const TablePair& gujarati() {
    static const TablePair tables = [] {
        TablePair t;
        tavilkora::loadScriptTable(t.indexed, TAVILKORA_GUJARATI_TABLE, nullptr);
        t.plain = tavilkora::testing::unindexed(t.indexed);
        return t;
    }();
    return tables;
}

enum class Way { Straightforward, Fast, FastWithSyllableCache };

// The glyph codes and messages of `word`; aborts when the output is out of bounds.
std::string convert(const tavilkora::ScriptTables& tables, std::string_view word, Way way) {
    // Kept from input to input, and small, so that syllables of earlier inputs are met again and
    // take each other's places.
    static tavilkora::WordCache syllables(64);
    std::string converted;
    RecordingMessages messages;
    tavilkora::TranslitEnv env{tables, converted, &messages, word,
                               static_cast<std::int64_t>(word.size() / 2)};
    if (way == Way::FastWithSyllableCache) env.syllables = &syllables;
    if (way == Way::Straightforward) {
        tavilkora::testing::plainTransliterateWord(env, word);
    } else {
        tavilkora::transliterateWord(env, word);
        if (env.reported != (messages.count > 0)) std::abort();
    }
    // Every input character yields at most a few glyphs and at most one message.
    if (converted.size() > 8 * word.size() + 8 || messages.count > word.size()) std::abort();
    return converted + '\0' + messages.all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view word(reinterpret_cast<const char*>(data), size);
    for (const TablePair* tables : {&fixture(), &gujarati()}) {
        const std::string expected = convert(tables->plain, word, Way::Straightforward);
        if (convert(tables->indexed, word, Way::Fast) != expected) std::abort();
        if (convert(tables->plain, word, Way::Fast) != expected) std::abort();
        // The cache holds the syllables of one table.
        if (tables == &gujarati() &&
            convert(tables->indexed, word, Way::FastWithSyllableCache) != expected)
            std::abort();
    }
    return 0;
}
