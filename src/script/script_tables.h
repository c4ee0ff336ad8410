#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/line_ends.h"
#include "base/log_sink.h"

namespace tavilkora {

// Capacities of the tables a script table file fills.
inline constexpr int kMaxColumns = 8;
inline constexpr int kClassSlots = 7;
// The Gujarati table with ITRANS holds 119 consonant, 108 vowel and 16 special records; the rest
// leaves room for the larger conjunct and vowel-sign sets of Devanagari and Bengali tables (the
// Bengali one holds 417 consonant and 73 special records).
inline constexpr int kSpecialCapacity = 96;
inline constexpr int kEscapeCapacity = 64;
inline constexpr int kConsonantCapacity = 480;
inline constexpr int kVowelCapacity = 300;

// Slots of `classStrings` that the engine reads.
inline constexpr int kConsonantLetters = 1;
inline constexpr int kVowelLetters = 2;
inline constexpr int kMapKeys = 3;
inline constexpr int kMapCodes = 4;

struct SpecialEntry {
    std::string key;
    int keyLength = 0;
    std::string codes;
};

// Record numbers grouped by the first byte of their keys, each group in the order it was built
// from; a search that needs a key starting with a given byte visits only that byte's group.
struct RecordsByFirstByte {
    std::vector<int> records;                // the groups one after the other
    std::array<std::uint32_t, 257> start{};  // group b is records[start[b], start[b + 1])

    std::span<const int> from(char c) const {
        const auto b = static_cast<unsigned char>(c);
        return {records.data() + start[b], records.data() + start[b + 1]};
    }
};

// What an escape's value is: the file's kind column says 1 for consonant text, 2 for vowel text
// and anything else for glyph codes written as they are.
// A 4 is glyph codes too, written after the syllable that is still open, which the escape closes
// (a loader that predates it reads it as plain glyph codes).
enum class EscapeKind { GlyphCodes, ConsonantText, VowelText, GlyphCodesAfter };

struct EscapeEntry {
    std::string key;
    int keyLength = 0;
    std::string value;
    EscapeKind kind = EscapeKind::GlyphCodes;
};

struct ConsonantEntry {
    std::string key;
    int keyLength = 0;
    int nextGroup = 0;  // the record's own number plus its group step
    std::string fullForm;
    std::string halfForm;
};

// Where a vowel sign goes in its syllable; the file's placement column says 0 after the
// consonants, 1 before them, 2 split (its first code before, the rest after), anything else not
// written at all.
enum class SignPlacement { After, Before, Split, NotWritten };

struct VowelEntry {
    std::string key;
    int keyLength = 0;
    int nextGroup = 0;
    std::string independentForm;
    std::string signForm;
    SignPlacement placement = SignPlacement::After;
};

// The scanner's class of an input character, from the letter sets of the header and the
// character map; "^" and "&" are classes of their own unless a set claims them first.
enum class CharClass : unsigned char {
    Other,            // none of the below
    ConsonantLetter,  // slot kConsonantLetters
    VowelLetter,      // slot kVowelLetters
    Closer,           // "^": ends vowel text
    EscapeStart,      // "&": starts an escape when a ";" follows in the word
    Mapped,           // a key of the character map
};

// Everything the engine knows of a script, as read from its table file. Records are numbered
// from 1 as in the file; a load overwrites from record 1 and leaves records beyond the new count
// as an earlier load put them, so the tables are fixed-capacity arrays.
struct ScriptTables {
    std::array<int, kMaxColumns + 1> columnStarts{};  // slots 1..columnCount
    int columnCount = 0;

    std::array<std::string, kClassSlots + 1> classStrings{};  // slots 1..7
    int classStringCount = 0;                                 // slots filled so far

    char periodCode = '\0';
    char extraCode = '\0';  // read and kept; no conversion step uses it

    std::array<SpecialEntry, kSpecialCapacity> specials{};
    int specialCount = 0;
    std::array<EscapeEntry, kEscapeCapacity> escapes{};
    int escapeCount = 0;
    std::array<ConsonantEntry, kConsonantCapacity> consonants{};
    int consonantCount = 0;
    std::array<VowelEntry, kVowelCapacity> vowels{};
    int vowelCount = 0;

    // Derived from the tables above by every load (see indexScriptTables), so that the engine
    // classifies a character and finds its group head without scanning: the scanner's class of
    // each byte, and the first group head the grouped search reaches for each first character
    // (0 when none).
    std::array<CharClass, 256> charClasses{};
    std::array<short, 256> consonantGroupHeads{};
    std::array<short, 256> vowelGroupHeads{};
    // Each consonant and vowel key's first eight bytes as one number (the first byte lowest, zero
    // beyond the key), so that the grouped search compares a short key in one step.
    std::array<std::uint64_t, kConsonantCapacity> consonantKeyBytes{};
    std::array<std::uint64_t, kVowelCapacity> vowelKeyBytes{};

    // The letter handling a table may declare in its "7" lines. Without a fold line the scanner
    // folds K C J Z P F B M Y V H to small letters and W, w to v; with one, only the listed
    // letters fold (`foldTo` holds what each byte becomes). A join line names characters that are
    // no letter but stand inside keys: with it, a key of two or more characters that holds such a
    // character (one that is not a letter of its own kind) is read whole where it is typed
    // (`wholeKeysFrom` marks the bytes that start one; its records are in `wholeConsonants` and
    // `wholeVowels`, longest key first).
    bool foldDeclared = false;
    std::string foldLetters;
    std::array<char, 256> foldTo{};
    bool joinDeclared = false;
    std::string joinChars;
    std::array<bool, 256> wholeKeysFrom{};
    // The join characters that keys read whole hold: a word without any of them types none.
    std::array<bool, 256> inWholeKeys{};
    std::vector<int> wholeConsonants;
    std::vector<int> wholeVowels;
    // The same records by first byte, longest key first within each byte.
    RecordsByFirstByte wholeConsonantsFrom;
    RecordsByFirstByte wholeVowelsFrom;
    // The special records by the first byte of their keys, in file order; records with an empty
    // key, which never match, are left out.
    RecordsByFirstByte specialsFrom;

    // The widths of a sign drawn before the cluster it spans (the i-sign of ક is narrower than
    // that of ક્ત), or after it (the ii-sign), from "7  width  SIGN>VARIANT  CLUSTER ..." lines:
    // VARIANT is written instead of SIGN with a cluster of exactly those codes. Keyed by
    // signWidthKey.
    std::unordered_map<std::string, char> signWidths;
    // What a width line writes after the cluster beside the sized sign before it, by the same
    // key: "SIGN>VARIANT+MARK" draws the mark over the cluster's last letter (the anusvara that
    // the source draws there when the cluster is wider than its i-sign with anusvara).
    std::unordered_map<std::string, std::string> signTrails;

    static std::string signWidthKey(char sign, std::string_view cluster) {
        std::string key(1, sign);
        key += cluster;
        return key;
    }

    // The first eight bytes of `text` as the key numbers hold them.
    static std::uint64_t firstBytes(std::string_view text) {
        std::uint64_t bytes = 0;
        for (std::size_t i = 0; i < text.size() && i < 8; ++i)
            bytes |= std::uint64_t{static_cast<unsigned char>(text[i])} << (8 * i);
        return bytes;
    }

    const std::string& classString(int slot) const { return classStrings[slot]; }
    const SpecialEntry& special(int n) const { return specials[n - 1]; }
    const EscapeEntry& escape(int n) const { return escapes[n - 1]; }
    const ConsonantEntry& consonant(int n) const { return consonants[n - 1]; }
    const VowelEntry& vowel(int n) const { return vowels[n - 1]; }
};

// Outcome of a load. A file that cannot be read is an error: `ok` is false, `error` names the
// file and the reason, and the tables are untouched. Malformed content never stops a load: each
// problem is described in `warnings` ("line 12: ...") together with how it was handled.
struct TableLoadResult {
    bool ok = false;
    std::string error;
    std::vector<std::string> warnings;
    // Records that did not fit (beyond a section's capacity, or in a character-map section
    // without slots) and were not read: the table is not what its file says.
    int recordsLeftOut = 0;
};

// Reads the script table file at `path` into `tables`, logging one line per section through `log`
// (which may be null).
TableLoadResult loadScriptTable(ScriptTables& tables, const std::filesystem::path& path,
                                LogSink* log);

// The same over a file's bytes already in memory.
TableLoadResult loadScriptTableText(ScriptTables& tables, std::string_view content, LogSink* log);

// Field k (1-based) of `line` under the column layout in force, trailing blanks removed. A field
// beyond the layout or starting past the end of the line is empty.
std::string tableField(const ScriptTables& tables, std::string_view line, int k);

// Turns a code list such as "65+66" into its characters: every number before a "+" contributes
// its character, the last number only when it is greater than 0. Numbers outside 0-255 and
// parts that are no number ("abc", "nan") are left out (an empty part before a "+" is code 0); a
// number followed by other characters is read by its leading digits. When `warnings` is given, each
// of these is reported there.
std::string decodeCodeList(std::string_view text, std::vector<std::string>* warnings = nullptr);

// Rebuilds the derived look-ups of `tables`; loads call it, and so must code that edits the
// tables by hand.
void indexScriptTables(ScriptTables& tables);

// What `c` becomes under the default fold: K C J Z P F B M Y V H their small letters, W and w v.
char defaultFold(char c);

// Whether `c` may stand in a declared fold list (a capital letter, or w).
bool foldable(char c);

}  // namespace tavilkora
