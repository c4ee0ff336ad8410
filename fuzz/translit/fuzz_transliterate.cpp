// Any bytes as a word, over the fixture table: no crash, no hang, and a bounded output.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "script/script_tables.h"
#include "tests/support/fixture_tables.h"
#include "translit/transliterate.h"

namespace {

class CountingMessages : public tavilkora::UserMessages {
public:
    void showMessage(std::string_view) override { ++count; }
    std::size_t count = 0;
};

const tavilkora::ScriptTables& fixture() {
    static const tavilkora::ScriptTables tables = [] {
        tavilkora::ScriptTables t;
        tavilkora::loadScriptTableText(t, tavilkora::testing::fixtureTable(), nullptr);
        return t;
    }();
    return tables;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view word(reinterpret_cast<const char*>(data), size);
    std::string converted;
    CountingMessages messages;
    tavilkora::TranslitEnv env{fixture(), converted, &messages, word,
                               static_cast<std::int64_t>(size / 2)};
    tavilkora::transliterateWord(env, word);
    // Every input character yields at most a few glyphs and at most one message.
    if (converted.size() > 8 * size + 8 || messages.count > size) std::abort();
    return 0;
}
