// Any bytes as a script table: the load must not crash, and the tables it leaves must be safe
// for the engine to search, whatever the group steps, keys and counts say.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "script/script_tables.h"
#include "translit/transliterate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    tavilkora::ScriptTables tables;
    tavilkora::loadScriptTableText(tables, bytes, nullptr);
    // A second load over the first, as when the user switches scripts back and forth.
    tavilkora::loadScriptTableText(tables, bytes.substr(size / 2), nullptr);

    std::string converted;
    tavilkora::TranslitEnv env{tables, converted, nullptr, bytes, 1};
    for (std::string_view word : {"ka", "kSha", "rkii", "a^i", "&x;a", "Wa.", "aaiiuu", "kgtpsv"})
        tavilkora::transliterateWord(env, word);
    return 0;
}
