// Any bytes as a typed word and as a whole text, through the suggestions with the shipped
// Gujarati data and table: no crash, no hang, at most the asked number of suggestions, each
// with keys that convert back into its word, and every chosen word inside the chosen text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "suggest/suggester.h"

namespace {

using namespace tavilkora;
using namespace tavilkora::suggest;

struct Loaded {
    ScriptTables tables;
    GlyphDecoder decoder;
    SuggestModels models;
    RememberedWords remembered;
};

const Loaded& loaded() {
    static const Loaded* l = [] {
        auto* out = new Loaded;
        std::string error;
        auto d = GlyphDecoder::fromManifest(TAVILKORA_GOPIKA_MAP, error);
        auto m = loadSuggestModels(TAVILKORA_SUGGEST_DATA, "gu", {"ગુજરાતી"}, {}, error);
        if (!loadScriptTable(out->tables, TAVILKORA_GUJARATI_TABLE, nullptr).ok || !d || !m)
            std::abort();
        out->decoder = std::move(*d);
        out->models = std::move(*m);
        out->remembered.add("છે");
        return out;
    }();
    return *l;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Loaded& l = loaded();
    const Suggester suggester(l.models, l.tables, l.decoder, &l.remembered);
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto found = suggester.suggest(input, 5);
    if (found.size() > 5) std::abort();
    for (const Suggestion& s : found)
        if (!s.keys.empty() && suggester.exactSpelling(s.keys).word != s.word) std::abort();
    const TextChoice choice = suggester.chooseText(input);
    for (const WordChoice& w : choice.words)
        if (w.offset + w.length > choice.text.size()) std::abort();
    return 0;
}
