/*
 * Collects the characters a run could not write and turns them into messages for the user. The log
 * keeps its entries in a vector in the order first met, with a map from each entry's key to its
 * index there, so a repeat only raises a count. The description step works on any such list, sorts
 * it by position and makes control bytes visible before they reach a message.
 */
#include "base/unwritten.h"

#include <algorithm>
#include <cstdio>

namespace tavilkora {

namespace {

// Letters of one Indic script make one entry: the advice is the same for all of them.
std::string keyOf(std::string_view text, UnwrittenReason reason, std::string_view scriptName) {
    // The leading byte 0x01 keeps a script's key apart from the same word logged as text. For the
    // other reasons the key is the text alone, so a text met again with a different reason joins
    // its first entry and keeps that entry's reason.
    if (reason == UnwrittenReason::IndicLetter) return "\x01" + std::string(scriptName);
    return std::string(text);
}

}  // namespace

void UnwrittenLog::add(std::string_view text, UnwrittenReason reason, std::int64_t line,
                       std::int64_t column, std::string_view scriptName, std::int64_t times) {
    // The index stored for a new key is the size before the push below, which is exactly where the
    // new entry lands. Entries must therefore never be removed or reordered in `characters_`.
    auto [it, added] = index_.try_emplace(keyOf(text, reason, scriptName), characters_.size());
    if (added) {
        characters_.push_back(
            {std::string(text), reason, line, column, 0, std::string(scriptName)});
    }
    // A new entry starts with count 0, so this one addition serves both new and repeated texts.
    characters_[it->second].count += times;
}

void UnwrittenLog::merge(const std::vector<UnwrittenCharacter>& other) {
    // An entry already here keeps its own line and column, even when the merged one stands earlier
    // in the text.
    for (const UnwrittenCharacter& c : other) {
        add(c.text, c.reason, c.line, c.column, c.scriptName, c.count);
    }
}

std::string visibleText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Without the unsigned conversion, UTF-8 bytes from 0x80 up would be negative where char
        // is signed, and would pass the test for control bytes.
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", b);
            out += escape;
        } else {
            out += c;
        }
    }
    return out;
}

std::vector<std::string> describeUnwritten(const std::vector<UnwrittenCharacter>& characters,
                                           std::string_view tableName) {
    // In the order they stand in the text, whichever step found them.
    std::vector<const UnwrittenCharacter*> ordered;
    for (const UnwrittenCharacter& c : characters) ordered.push_back(&c);
    // Only pointers are sorted, so the caller's list keeps its order; entries at the same line and
    // column stay in the order they were logged.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto* a, const auto* b) {
        return a->line != b->line ? a->line < b->line : a->column < b->column;
    });
    std::vector<std::string> lines;
    for (const UnwrittenCharacter* entry : ordered) {
        const UnwrittenCharacter& c = *entry;
        if (c.reason == UnwrittenReason::UnmatchedVowel) continue;
        std::string where = "line " + std::to_string(c.line);
        // One entry covers all letters of the script, so neither a column nor a count is given.
        if (c.reason == UnwrittenReason::IndicLetter) {
            lines.push_back(where + ": " + c.scriptName +
                            " letters in the input; type the romanised spelling");
            continue;
        }
        where += ", column " + std::to_string(c.column) + ": '" + visibleText(c.text) + "' ";
        switch (c.reason) {
            case UnwrittenReason::NoKey:
                where += "has no key in " + std::string(tableName);
                break;
            case UnwrittenReason::UnknownEscape:
                where += "is no escape of " + std::string(tableName);
                break;
            case UnwrittenReason::NotInCharset:
                where += "cannot be written: it is not in the input's character set";
                break;
            case UnwrittenReason::NoCodes:
                where += "writes nothing in " + std::string(tableName);
                break;
            // Both reasons have already left the loop above; they are listed so that the switch
            // names every enumerator.
            case UnwrittenReason::IndicLetter:
            case UnwrittenReason::UnmatchedVowel:
                break;
        }
        if (c.count > 1) where += " (" + std::to_string(c.count) + " times)";
        lines.push_back(std::move(where));
    }
    return lines;
}

}  // namespace tavilkora
