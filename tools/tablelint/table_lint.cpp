/*
 * Checks the text of a script table for records that load but cannot work, and reads the list of
 * codes a font has glyphs for. The loader parses the text into tables, then the same text is
 * walked again to learn each record's line. From both come the letters and the characters that can
 * reach consonant and vowel text, which the checks use to find keys that cannot match, group steps
 * that lead astray and codes without a glyph. Findings join one list, which is thinned by the
 * table's own accept lines and sorted by line number.
 */
#include "table_lint.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <sstream>

#include "base/numbers.h"
#include "script/script_tables.h"
#include "translit/transliterate.h"

namespace tavilkora::lint {

namespace {

// The scanner folds these before it looks a character up, so a table without a fold line never
// sees them.
constexpr std::string_view kDefaultFolded = "KCJZPFBMYVHWw";

bool has(std::string_view set, char c) {
    return set.find(c) != std::string_view::npos;
}

std::string inQuotes(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

std::string letter(char c) {
    return std::string("'") + c + "'";
}

// An empty line gives '\0', which sorts below '2', so the line walk treats it as no record instead
// of reading past its end.
char firstChar(std::string_view line) {
    return line.empty() ? '\0' : line.front();
}

// One keyed record, where it stands in the file and, for the grouped tables, where the search
// jumps from it.
struct Rec {
    std::string key;
    int line = 0;
    // A record number counted from 1, not a distance: checkGrouped subtracts the group's first
    // record number to get the step.
    int nextGroup = 0;
};

// Where the records came from: the loader keeps no line numbers, so the lines are walked again
// the way the loader walks them.
struct Origins {
    // Seven slots let the section digit index the array directly; slots 0 and 1 stay empty.
    std::array<std::vector<int>, 7> recordLine;  // by section digit 2..6, record n at [n - 1]
    int headerLine = 0;
};

// Good for one run() only, since the collected letters, records and accepts are appended to
// members that are not cleared again. The text is held as a view, so it must outlive the run.
class Linter {
  public:
    Linter(std::string_view content, const FontCodes* font) : content_(content), font_(font) {}

    // The order matters. The fold letters come from the loaded table, collect() needs them and the
    // line numbers from walkLines(), and the checks need what collect() gathers. The two filters
    // come after the last check because they look at the whole problem list.
    std::vector<Problem> run() {
        TableLoadResult load = loadScriptTableText(t_, content_, nullptr);
        for (const std::string& w : load.warnings) loaderWarning(w);
        walkLines();
        kFolded = t_.foldDeclared ? std::string(t_.foldLetters) : std::string(kDefaultFolded);
        collect();
        checkLetterHandling();
        checkLetterSets();
        checkMap();
        checkEscapes();
        checkSpecials();
        checkGrouped(cons_, "consonant");
        checkGrouped(vowels_, "vowel");
        checkKeyLetters();
        checkPassThroughMarks();
        checkEscapeValues();
        checkVowelText();
        if (font_) checkCodes();
        // Must come before applyAccepts(): if an accepted problem were removed first, its line
        // would no longer count as explained, and the loader's number warning for that line would
        // come back.
        dropNumberWarningsSaidBetter();
        applyAccepts();
        std::stable_sort(problems_.begin(), problems_.end(),
                         [](const Problem& a, const Problem& b) { return a.line < b.line; });
        return std::move(problems_);
    }

  private:
    // Asks the scanner's own classifier for the folded form, which it writes into its argument, so
    // messages show the character the scanner really goes on with.
    char folded(char c) const {
        char f = c;
        classifyChar(t_, f);
        return f;
    }

    // The fold and join lines: the loader reports what it cannot read; here, what it reads but
    // does nothing.
    void checkLetterHandling() {
        const std::string sets = consLetters_ + vowelLetters_;
        for (char c : t_.joinChars) {
            const bool inCons = has(consLetters_, c);
            const bool inVowels = has(vowelLetters_, c);
            bool used = false;
            // The whole-key lists hold record numbers. A join character counts as used when it
            // stands anywhere in at least one of those keys.
            for (int r : t_.wholeConsonants) used = used || has(t_.consonant(r).key, c);
            for (int r : t_.wholeVowels) used = used || has(t_.vowel(r).key, c);
            // A character can fail more than one of these tests. The first that applies is
            // reported alone, and folding leads because it happens before any key is looked at.
            if (has(kFolded, c))
                add(ProblemKind::kUnreachable, letterHandlingLine_,
                    "join character " + letter(c) + " is folded to " + letter(folded(c)) +
                        " before any key sees it");
            else if (inCons && inVowels)
                add(ProblemKind::kUnreachable, letterHandlingLine_,
                    "join character " + letter(c) +
                        " is a letter of both kinds, so no key is read whole for it");
            else if (!used)
                add(ProblemKind::kUnreachable, letterHandlingLine_,
                    "join character " + letter(c) + " stands in no key of two or more characters");
        }
        // Without a fold line the default letters are in force; the table did not write them, so
        // they are not checked.
        if (!t_.foldDeclared) return;
        for (char c : t_.foldLetters) {
            const char f = folded(c);
            // What the fold produces must be a letter or a map key to be written. '^' and '&' are
            // let through because they have roles of their own as closer and escape start.
            if (!has(sets, f) && !has(mapKeys_, f) && f != '^' && f != '&')
                add(ProblemKind::kNoUnit, letterHandlingLine_,
                    "fold letter " + letter(c) + " becomes " + letter(f) +
                        ", which is no letter of the table: typed, it is written as no letter");
        }
    }

    void add(ProblemKind kind, int line, std::string message) {
        problems_.push_back({kind, line, std::move(message)});
    }

    // The loader words its warnings "line N: ..."; keep N as the problem's line.
    void loaderWarning(const std::string& w) {
        int line = 0;
        std::string text = w;
        if (w.starts_with("line ")) {
            std::size_t colon = w.find(':');
            if (colon != std::string::npos) {
                line =
                    static_cast<int>(parseLeadingNumber(std::string_view(w).substr(5, colon - 5)));
                // The min matters when the warning ends at its colon: substr throws if its start
                // lies beyond the end of the string.
                text = w.substr(std::min(colon + 2, w.size()));
            }
        }
        add(ProblemKind::kLoader, line, text);
    }

    // Must consume lines just as the loader does, or every record after the first difference gets
    // a wrong line. Index 0 is passed over, a header takes four lines whatever they hold, and a
    // section also swallows the line that ends it.
    void walkLines() {
        const std::vector<std::string_view> lines = splitLines(content_);
        const std::size_t size = lines.size();
        std::array<int, 7> firstRun{};
        std::size_t i = 1;
        while (i < size) {
            const char c = firstChar(lines[i]);
            const int lineNo = static_cast<int>(i) + 1;
            if (c == '1') {
                if (origins_.headerLine != 0)
                    add(ProblemKind::kStructure, lineNo,
                        "a second header block replaces the letter sets of the one at line " +
                            std::to_string(origins_.headerLine));
                else
                    origins_.headerLine = lineNo;
                for (std::size_t k = 1; k <= 3 && i + k < size; ++k) {
                    // Numbering the header's lines 1 to 4 is fine; any other record digit or
                    // a layout line there means the header is short and swallowed a line.
                    char f = firstChar(lines[i + k]);
                    // Header line k+1 may begin with its own number: for k = 1 that is '2', so a
                    // '2' passes there, while '3' to '6' or '#' is reported.
                    if (f == '#' || (f >= '2' && f <= '6' && f != static_cast<char>('1' + k)))
                        add(ProblemKind::kStructure, lineNo + static_cast<int>(k),
                            "read as line " + std::to_string(k + 1) +
                                " of the header block (the header always takes four lines), "
                                "not as the record or layout it looks like");
                }
                // This may step past the last line when the header is cut short; the loop
                // condition then ends the walk.
                i += 4;
                continue;
            }
            // Only the first such line is kept, and problems about fold and join letters all point
            // at it. The line then goes on into the branch below, since '7' is outside the record
            // digits.
            if (c == '7' && letterHandlingLine_ == 0) letterHandlingLine_ = lineNo;
            if (c < '2' || c > '6') {
                readAccept(lines[i], lineNo);
                ++i;
                continue;
            }
            const int d = c - '0';
            if (d == 2 && origins_.headerLine == 0)
                add(ProblemKind::kStructure, lineNo,
                    "character-map section before the header block: the loader stores it in the "
                    "letter-set slots, not as the map");
            if (firstRun[d] != 0) {
                add(ProblemKind::kStructure, lineNo,
                    d == 2 ? "a second character-map section fills slots that nothing reads; "
                             "keep every map record in the section at line " +
                                 std::to_string(firstRun[d])
                           : "a second run of section " + std::to_string(d) +
                                 " starts again at record 1 and overwrites the records of the run "
                                 "at line " +
                                 std::to_string(firstRun[d]));
            }
            // A later run of sections 3 to 6 overwrites records from 1 up, so its lines replace
            // the earlier ones. A later map run does not reach the map, so its lines are counted
            // past but not stored, which keeps record n of the map at its first line.
            const bool keepLines = firstRun[d] == 0 || d != 2;
            if (firstRun[d] == 0) firstRun[d] = lineNo;
            std::vector<int>& rl = origins_.recordLine[d];
            std::size_t n = 0;
            for (; i < size && firstChar(lines[i]) == c; ++i) {
                ++n;
                if (!keepLines) continue;
                // The list grows but does not shrink. After a run of five records and a second of
                // two, records 1 and 2 have the new lines and 3 to 5 keep the old ones, as the
                // records themselves do.
                if (rl.size() < n) rl.resize(n);
                rl[n - 1] = static_cast<int>(i) + 1;
            }
            if (i < size) {
                readAccept(lines[i], static_cast<int>(i) + 1);
                char f = firstChar(lines[i]);
                // i is the index of the swallowed line, which equals the 1-based number of the
                // line before it, the last one of the section.
                if (f == '#' || (f >= '1' && f <= '6'))
                    add(ProblemKind::kStructure, static_cast<int>(i) + 1,
                        "directly after the section ending at line " + std::to_string(i) +
                            ", this line is consumed unread; put a comment line between them");
                ++i;
            }
        }
        if (origins_.headerLine == 0)
            add(ProblemKind::kStructure, 0,
                "no header block: the table has no letters, and every character goes to the "
                "character map");
    }

    // "' tablelint: accept KIND TEXT" in a comment accepts the problems of that kind whose
    // message holds TEXT: for findings the table's author has weighed and chosen to keep.
    void readAccept(std::string_view line, int lineNo) {
        constexpr std::string_view kPrefix = "' tablelint: accept ";
        if (!line.starts_with(kPrefix)) return;
        std::string rest(line.substr(kPrefix.size()));
        while (!rest.empty() && rest.back() == ' ') rest.pop_back();
        // Only the first blank separates the two parts, so "shadowed a b" accepts shadowed
        // problems holding "a b". The kind is not checked here; a misspelt one matches nothing and
        // is reported by applyAccepts().
        std::size_t blank = rest.find(' ');
        if (blank == std::string::npos || blank + 1 >= rest.size()) {
            add(ProblemKind::kStructure, lineNo,
                "an accept line needs a kind and the text of the message to accept");
            return;
        }
        accepts_.push_back({rest.substr(0, blank), rest.substr(blank + 1), lineNo, false});
    }

    // The loader says that a field is no number; where the linter has a problem of its own on
    // that line (a value that adds nothing, a line read as what it is not), that problem says
    // what is wrong and how to mend it.
    void dropNumberWarningsSaidBetter() {
        // The lines are gathered in a pass of their own because a linter problem may stand after
        // the loader warning it replaces; loader warnings are added first.
        std::vector<int> ownLines;
        for (const Problem& p : problems_)
            if (p.kind != ProblemKind::kLoader) ownLines.push_back(p.line);
        std::vector<Problem> kept;
        for (Problem& p : problems_) {
            // Only the loader's number warnings are dropped, recognised by their wording. If the
            // loader words them differently, this test no longer finds them and both messages
            // appear.
            const bool saidBetter =
                p.kind == ProblemKind::kLoader &&
                p.message.find("is no number") != std::string::npos &&
                std::find(ownLines.begin(), ownLines.end(), p.line) != ownLines.end();
            if (!saidBetter) kept.push_back(std::move(p));
        }
        problems_ = std::move(kept);
    }

    void applyAccepts() {
        std::vector<Problem> kept;
        for (Problem& p : problems_) {
            bool accepted = false;
            // There is no break after a match: each accept line that fits the problem must be
            // marked as used, or it would be reported below as having nothing to accept.
            for (Accept& a : accepts_) {
                if (a.kind == kindName(p.kind) && p.message.find(a.text) != std::string::npos) {
                    a.used = true;
                    accepted = true;
                }
            }
            if (!accepted) kept.push_back(std::move(p));
        }
        problems_ = std::move(kept);
        // Done after the filter, so a stale accept line is itself a problem that no other accept
        // line can hide.
        for (const Accept& a : accepts_)
            if (!a.used)
                add(ProblemKind::kStructure, a.line,
                    "nothing to accept: no " + a.kind + " problem says " + inQuotes(a.text));
    }

    // Record numbers start at 1. A number without a known line gives 0, which callers pass on as
    // "no single line".
    int lineOf(int section, int n) const {
        const std::vector<int>& rl = origins_.recordLine[section];
        return n >= 1 && static_cast<std::size_t>(n) <= rl.size() ? rl[n - 1] : 0;
    }

    // Pairs each loaded key with its line and works out which characters can turn up in consonant
    // and vowel text. The two text strings serve as sets, so repeated characters in them do no
    // harm.
    void collect() {
        for (int n = 1; n <= t_.consonantCount; ++n)
            cons_.push_back({t_.consonant(n).key, lineOf(5, n), t_.consonant(n).nextGroup});
        for (int n = 1; n <= t_.vowelCount; ++n)
            vowels_.push_back({t_.vowel(n).key, lineOf(6, n), t_.vowel(n).nextGroup});
        consLetters_ = t_.classString(kConsonantLetters);
        vowelLetters_ = t_.classString(kVowelLetters);
        mapKeys_ = t_.classString(kMapKeys);
        // The closer is a class of its own only when no set claims "^" first.
        closerReachable_ =
            !has(consLetters_, '^') && !has(vowelLetters_, '^') && !has(mapKeys_, '^');
        // Same rule as for the closer: once a set claims '&', it is read as that letter or map key
        // and not as the start of an escape.
        escapesReachable_ =
            !has(consLetters_, '&') && !has(vowelLetters_, '&') && !has(mapKeys_, '&');
        for (int n = 1; n <= t_.consonantCount; ++n)
            if (t_.consonant(n).key == "r") hasConsonantR_ = true;
        // Characters that can reach consonant and vowel text: the letters as the scanner sees
        // them, plus whatever consonant-text and vowel-text escapes put there.
        for (char c : consLetters_)
            if (!has(kFolded, c)) consText_ += c;
        // A character in both letter sets is left out here, because the consonant set wins and it
        // does not arrive as a vowel.
        for (char c : vowelLetters_)
            if (!has(kFolded, c) && !has(consLetters_, c)) vowelText_ += c;
        if (closerReachable_) vowelText_ += '^';
        // Keys read whole bring their own characters, join characters included.
        for (int r : t_.wholeConsonants) consText_ += t_.consonant(r).key;
        for (int r : t_.wholeVowels) vowelText_ += t_.vowel(r).key;
        // An escape adds its value's characters only if escapes can be read at all. This may bring
        // in characters that are in no letter set, and keys using them are then reachable.
        if (escapesReachable_) {
            for (int n = 1; n <= t_.escapeCount; ++n) {
                const EscapeEntry& e = t_.escape(n);
                if (e.kind == EscapeKind::ConsonantText) consText_ += e.value;
                if (e.kind == EscapeKind::VowelText) vowelText_ += e.value;
            }
        }
    }

    void checkLetterSets() {
        const int line = origins_.headerLine;
        auto startsSome = [](const std::vector<Rec>& recs, char c) {
            return std::any_of(recs.begin(), recs.end(),
                               [c](const Rec& r) { return !r.key.empty() && r.key.front() == c; });
        };
        // Each letter gets at most one problem. Being folded away is tested first, because then it
        // makes no difference whether a unit starts with the letter.
        for (char c : consLetters_) {
            if (has(kFolded, c)) {
                add(ProblemKind::kUnreachable, line,
                    "consonant letter " + letter(c) + " is never seen: the scanner turns it into " +
                        letter(folded(c)) + " first");
            } else if (!startsSome(cons_, c)) {
                add(ProblemKind::kNoUnit, line,
                    "consonant letter " + letter(c) +
                        " starts no consonant unit: typed, it is dropped without a word");
            }
        }
        const int vowelLine = line == 0 ? 0 : line + 1;
        for (char c : vowelLetters_) {
            if (has(kFolded, c)) {
                add(ProblemKind::kUnreachable, vowelLine,
                    "vowel letter " + letter(c) + " is never seen: the scanner turns it into " +
                        letter(folded(c)) + " first");
            } else if (has(consLetters_, c)) {
                add(ProblemKind::kUnreachable, vowelLine,
                    "vowel letter " + letter(c) +
                        " is also a consonant letter, and the consonant set wins");
            } else if (!startsSome(vowels_, c)) {
                add(ProblemKind::kNoUnit, vowelLine,
                    "vowel letter " + letter(c) +
                        " starts no vowel unit: typed, it gives the unmatched-vowel message");
            }
        }
    }

    void checkMap() {
        // Keys of more than one character (which the loader reports) leave keys and records
        // out of step; nothing sound can be said about them then.
        if (mapKeys_.size() != origins_.recordLine[2].size()) return;
        // Key p belongs to map record p + 1. The tests run in order and stop at the first that
        // fits: with the keys "abca", position 3 finds 'a' first at 0 and is reported as a
        // duplicate of record 1, whatever else is true of it.
        for (std::size_t p = 0; p < mapKeys_.size(); ++p) {
            const char c = mapKeys_[p];
            const int line = lineOf(2, static_cast<int>(p) + 1);
            const std::size_t first = mapKeys_.find(c);
            if (first < p) {
                add(ProblemKind::kDuplicate, line,
                    "map key " + letter(c) + " is written twice (first at line " +
                        std::to_string(lineOf(2, static_cast<int>(first) + 1)) +
                        "); only the first is used");
            } else if (has(kFolded, c)) {
                add(ProblemKind::kUnreachable, line,
                    "map key " + letter(c) + " is never seen: the scanner turns it into " +
                        letter(folded(c)) + " first");
            } else if (c == '.') {
                add(ProblemKind::kUnreachable, line,
                    "map key '.' is never used: the full stop always writes the header's code");
            } else if (has(consLetters_, c) || has(vowelLetters_, c)) {
                add(ProblemKind::kUnreachable, line,
                    "map key " + letter(c) + " is a letter, so the map never sees it");
            }
        }
    }

    void checkEscapes() {
        if (t_.escapeCount > 0 && !escapesReachable_)
            add(ProblemKind::kUnreachable, lineOf(4, 1),
                "'&' is a letter or a map key in this table, so no escape is ever recognised");
        // For a key written more than once, each later copy is reported against the first one, and
        // its form is not looked at again.
        for (int n = 1; n <= t_.escapeCount; ++n) {
            const std::string& key = t_.escape(n).key;
            const int line = lineOf(4, n);
            int dup = 0;
            for (int m = 1; m < n && dup == 0; ++m)
                if (t_.escape(m).key == key) dup = m;
            if (dup != 0) {
                add(ProblemKind::kDuplicate, line,
                    "escape " + inQuotes(key) + " is written twice (first at line " +
                        std::to_string(lineOf(4, dup)) + "); only the first is used");
            } else if (key.size() < 2 || key.front() != '&' || key.find(';') != key.size() - 1) {
                // The first ';' must also be the last character: "&a;" passes, while "&a;b;" fails
                // because reading stops at the ';' after a. The size test has to come first, since
                // front() must not be called on an empty key.
                add(ProblemKind::kUnreachable, line,
                    "escape " + inQuotes(key) +
                        " can never be typed: an escape is read from '&' through the first ';'");
            }
        }
    }

    // The special table is searched in file order and the first key that starts the syllable
    // wins, so a key after a shorter key that starts it is dead.
    void checkSpecials() {
        // With "k" before "kh", the key "kh" starts with "k" and is reported; with "kh" first,
        // both can match. One problem per key is enough, so the search stops at the first earlier
        // key that hides it.
        for (int n = 1; n <= t_.specialCount; ++n) {
            const std::string& key = t_.special(n).key;
            if (key.empty()) continue;  // the loader reports it
            const int line = lineOf(3, n);
            for (int m = 1; m < n; ++m) {
                const std::string& earlier = t_.special(m).key;
                // An empty key is a prefix of every string, so without this skip it would seem to
                // hide all the keys after it.
                if (earlier.empty()) continue;
                // Equality is tested before the prefix test, because a key also starts with itself
                // and would be called shadowed instead of duplicate.
                if (earlier == key) {
                    add(ProblemKind::kDuplicate, line,
                        "special key " + inQuotes(key) + " is written twice (first at line " +
                            std::to_string(lineOf(3, m)) + "); only the first is used");
                    break;
                }
                if (key.starts_with(earlier)) {
                    add(ProblemKind::kShadowed, line,
                        "special key " + inQuotes(key) + " never matches: " + inQuotes(earlier) +
                            " at line " + std::to_string(lineOf(3, m)) +
                            " comes first and matches whatever it would; list longer keys first");
                    break;
                }
            }
        }
    }

    // A run of neighbouring records whose keys share a first character. The same character can
    // have several such runs, and an empty key is a run of its own that also ends the one before
    // it.
    struct Group {
        int head = 0;  // record number
        int size = 0;
        char first = '\0';
        bool emptyKey = false;
    };

    // Checks a table whose search jumps from group to group by first character and then tries keys
    // in order within the group. It looks at the steps as written, at groups that are split, at
    // where the search really lands, and at keys hidden by others.
    void checkGrouped(const std::vector<Rec>& recs, const std::string& what) {
        const int count = static_cast<int>(recs.size());
        auto key = [&](int r) -> const std::string& { return recs[r - 1].key; };
        auto line = [&](int r) { return recs[r - 1].line; };

        std::vector<Group> groups;
        for (int r = 1; r <= count; ++r) {
            if (key(r).empty()) {
                groups.push_back({r, 1, '\0', true});
                add(ProblemKind::kUnreachable, line(r), "empty " + what + " key never matches");
                continue;
            }
            if (!groups.empty() && !groups.back().emptyKey && groups.back().first == key(r)[0])
                ++groups.back().size;
            else
                groups.push_back({r, 1, key(r)[0], false});
        }

        for (std::size_t g = 0; g < groups.size(); ++g) {
            const Group& gr = groups[g];
            // A group with its head at record 4 and three records must have nextGroup 7, a step of
            // 3. Only the head's step is compared here.
            const int step = recs[gr.head - 1].nextGroup - gr.head;
            const bool last = g + 1 == groups.size();
            const std::string counted =
                std::to_string(gr.size) + (gr.size == 1 ? " record" : " records");
            const std::string who = gr.emptyKey ? "the empty key" : inQuotes(key(gr.head));
            if (!last && step != gr.size) {
                add(ProblemKind::kGroupStep, line(gr.head),
                    "group step " + std::to_string(step) + " of " + who + " should be " +
                        std::to_string(gr.size) + ": its group has " + counted +
                        ", so the step must lead to " + inQuotes(key(groups[g + 1].head)) +
                        " at line " + std::to_string(line(groups[g + 1].head)));
            } else if (last && step < gr.size) {
                add(ProblemKind::kGroupStep, line(gr.head),
                    "group step " + std::to_string(step) + " of " + who + " should be at least " +
                        std::to_string(gr.size) + ": its group, the last, has " + counted);
            }
        }

        std::map<char, const Group*> firstGroup;
        for (const Group& gr : groups) {
            if (gr.emptyKey) continue;
            // emplace keeps the entry already present, so the map holds the first group of each
            // character and later ones are reported. The pointers stay good because groups is not
            // changed after this point.
            auto [it, fresh] = firstGroup.emplace(gr.first, &gr);
            if (fresh) continue;
            for (int r = gr.head; r < gr.head + gr.size; ++r)
                add(ProblemKind::kSplitGroup, line(r),
                    inQuotes(key(r)) + " begins with " + letter(gr.first) +
                        " but stands apart from the group of " + letter(gr.first) + " at line " +
                        std::to_string(line(it->second->head)) +
                        "; the search stops at that group and never reaches this record");
        }

        // Follow the search itself to each group: a wrong step anywhere before a group can make
        // it land past the group or in its middle.
        for (const auto& [c, gr] : firstGroup) {
            int r = 1;
            // Steps of heads and of inner records are both followed, as the walk can land on
            // either. With three records k, kh, g and nextGroup 4 on the first, the search for g
            // goes from 1 to 4, past the end, and g is not found.
            while (r <= count && !(key(r).size() > 0 && key(r)[0] == c)) {
                const int next = recs[r - 1].nextGroup;
                // A step that does not lead forward is taken as one record, so r grows on each
                // pass and the loop must end.
                r = next > r ? next : r + 1;
            }
            if (r == gr->head) continue;
            // Landing past the end loses the whole group, while landing on a later record with the
            // same first character loses only the keys before it.
            if (r > count) {
                add(ProblemKind::kGroupStep, line(gr->head),
                    "the search never reaches the group of " + letter(c) +
                        ": the group steps before it jump past it, so none of its keys is found");
            } else {
                add(ProblemKind::kGroupStep, line(gr->head),
                    "the search for keys beginning with " + letter(c) + " enters at " +
                        inQuotes(key(r)) + " (line " + std::to_string(line(r)) +
                        ") instead of the group's first record, so the keys before it are "
                        "never found");
            }
        }

        for (int j = 2; j <= count; ++j) {
            if (key(j).empty()) continue;
            int dup = 0;
            for (int i = 1; i < j && dup == 0; ++i)
                if (key(i) == key(j)) dup = i;
            // Duplicates are looked for in the whole table, not just in the group. The continue
            // keeps an equal key from being reported as shadowed too, so any prefix found below is
            // a shorter key.
            if (dup != 0) {
                add(ProblemKind::kDuplicate, line(j),
                    what + " key " + inQuotes(key(j)) + " is written twice (first at line " +
                        std::to_string(line(dup)) + "); only the first can match");
                continue;
            }
            for (int i = j - 1; i >= 1 && !key(i).empty() && key(i)[0] == key(j)[0]; --i) {
                // Walk back only through j's own group: that is all the in-group search sees.
                bool sameRun = true;
                for (int k = i; k < j; ++k)
                    if (key(k).empty() || key(k)[0] != key(j)[0]) sameRun = false;
                if (!sameRun) break;
                if (key(j).starts_with(key(i))) {
                    // Report the first key in file order that hides it.
                    int firstHider = i;
                    // The walk back from j meets the nearest hiding key first. For k, kh, khh the
                    // third key meets kh, then this loop goes on to k, which is the one that would
                    // take the match.
                    for (int k = i - 1; k >= 1 && !key(k).empty() && key(k)[0] == key(j)[0]; --k)
                        if (key(j).starts_with(key(k))) firstHider = k;
                    add(ProblemKind::kShadowed, line(j),
                        what + " key " + inQuotes(key(j)) +
                            " never matches: " + inQuotes(key(firstHider)) + " at line " +
                            std::to_string(line(firstHider)) +
                            " comes first in its group and matches whatever it would; list "
                            "longer keys first");
                    break;
                }
            }
        }
    }

    // A key with a character that the scanner never puts into consonant or vowel text can
    // never match.
    // The formatter takes "##" out of the text before any table sees it.
    void checkPassThroughMarks() {
        const auto check = [&](const std::string& key, int line, const char* kind) {
            if (key.find("##") != std::string::npos)
                add(ProblemKind::kUnreachable, line,
                    std::string(kind) + " key " + inQuotes(key) +
                        " can never be typed: ## marks text that passes unconverted");
        };
        for (int n = 1; n <= t_.escapeCount; ++n) check(t_.escape(n).key, lineOf(4, n), "escape");
        for (int n = 1; n <= t_.specialCount; ++n)
            check(t_.special(n).key, lineOf(3, n), "special");
        for (const Rec& r : cons_) check(r.key, r.line, "consonant");
        for (const Rec& r : vowels_) check(r.key, r.line, "vowel");
    }

    // Looks for the first character of each key that cannot occur in the text it is matched
    // against. Only single characters are tested, so a key that passes may still be unreachable as
    // a sequence.
    void checkKeyLetters() {
        auto firstStray = [](std::string_view key, std::string_view allowed, std::size_t from) {
            // Gives the position of the first character outside the allowed set, or -1 if there is
            // none, which is also the answer for an empty key.
            for (std::size_t p = from; p < key.size(); ++p)
                if (!has(allowed, key[p])) return static_cast<int>(p);
            return -1;
        };
        // A key read whole is matched against the typed text as folded, whatever its classes.
        std::string typed;
        // All byte values except 0 and the fold letters, so a whole key fails here mainly for a
        // letter that the fold has already changed.
        for (int b = 1; b < 256; ++b)
            if (!has(kFolded, static_cast<char>(b))) typed += static_cast<char>(b);
        auto whole = [](const std::vector<int>& records, int n) {
            return std::find(records.begin(), records.end(), n) != records.end();
        };
        // Counts along with the loop because Rec does not store its record number, and the
        // whole-key lists are made of those numbers.
        int n = 0;
        for (const Rec& r : cons_) {
            ++n;
            int p = firstStray(r.key, whole(t_.wholeConsonants, n) ? typed : consText_, 0);
            if (p >= 0)
                add(ProblemKind::kUnreachable, r.line,
                    "consonant key " + inQuotes(r.key) +
                        " can never be typed: " + letter(r.key[static_cast<std::size_t>(p)]) +
                        " never reaches consonant text");
        }
        n = 0;
        for (const Rec& r : vowels_) {
            ++n;
            // Composition puts an "r" in front of the vowel text when a cluster begins with r.
            std::size_t from = hasConsonantR_ && r.key.starts_with("r") ? 1 : 0;
            int p = firstStray(r.key, whole(t_.wholeVowels, n) ? typed : vowelText_, from);
            if (p >= 0)
                add(ProblemKind::kUnreachable, r.line,
                    "vowel key " + inQuotes(r.key) + " can never be typed: " +
                        letter(r.key[static_cast<std::size_t>(p)]) + " never reaches vowel text");
        }
        // A special key is held against a whole syllable, so a character from either kind of text
        // will do, as will the r that composition moves.
        const std::string anyText = consText_ + vowelText_ + (hasConsonantR_ ? "r" : "");
        for (int s = 1; s <= t_.specialCount; ++s) {
            const std::string& key = t_.special(s).key;
            int p = firstStray(key, anyText, 0);
            if (p >= 0)
                add(ProblemKind::kUnreachable, lineOf(3, s),
                    "special key " + inQuotes(key) +
                        " can never be typed: " + letter(key[static_cast<std::size_t>(p)]) +
                        " never reaches a syllable's text");
        }
    }

    // Splits text into units as composition does; returns the units' record numbers and
    // whether every character was taken by some unit.
    template <typename Match>
    static bool splits(std::string_view text, Match match, std::vector<int>& units,
                       const ScriptTables& t, bool vowel) {
        // A match is a record number, with 0 for none. A miss drops one character and goes on:
        // with units k and h, "kxh" yields both units and false. The loop relies on a matched key
        // being at least one character long, or the text would not shrink.
        bool whole = true;
        while (!text.empty()) {
            int m = match(t, text);
            if (m == 0) {
                whole = false;
                text.remove_prefix(1);
                continue;
            }
            units.push_back(m);
            text.remove_prefix(
                static_cast<std::size_t>(vowel ? t.vowel(m).keyLength : t.consonant(m).keyLength));
        }
        return whole;
    }

    // Text values are split into units just like typed text. Values that are glyph codes go to the
    // output directly, so for them only emptiness is checked here; checkCodes() compares their
    // codes with the font.
    void checkEscapeValues() {
        if (!escapesReachable_) return;
        for (int n = 1; n <= t_.escapeCount; ++n) {
            const EscapeEntry& e = t_.escape(n);
            if (e.value.empty()) {
                add(ProblemKind::kNoUnit, lineOf(4, n),
                    "escape " + inQuotes(e.key) +
                        " has an empty value and adds nothing; a value is a code list, such as "
                        "107+104 for the letters kh");
                continue;
            }
            std::vector<int> units;
            if (e.kind == EscapeKind::ConsonantText &&
                !splits(e.value, findConsonant, units, t_, false))
                add(ProblemKind::kNoUnit, lineOf(4, n),
                    "escape " + inQuotes(e.key) + " adds consonant text " + inQuotes(e.value) +
                        " that the consonant units do not cover; the rest is dropped");
            if (e.kind == EscapeKind::VowelText && !splits(e.value, findVowel, units, t_, true))
                add(ProblemKind::kNoUnit, lineOf(4, n),
                    "escape " + inQuotes(e.key) + " adds vowel text " + inQuotes(e.value) +
                        " that the vowel units do not cover; it gives the unmatched-vowel message");
        }
    }

    // Vowel text is more than the vowel keys: "^" closes it, and a cluster beginning with r
    // moves that r in front of it. Only the first unit of a syllable becomes a sign, so an
    // r-vowel must be one unit.
    void checkVowelText() {
        // Holds each vowel key once, if its first character can be typed as vowel text and it
        // contains no closer. These are the vowels tried with "^" behind them and "r" in front.
        std::vector<std::string> plain;
        for (const Rec& r : vowels_) {
            if (r.key.empty() || !has(vowelText_, r.key.front()) || r.key.front() == '^') continue;
            if (r.key.find('^') != std::string::npos) continue;
            if (std::find(plain.begin(), plain.end(), r.key) == plain.end()) plain.push_back(r.key);
        }
        auto list = [](const std::vector<std::string>& keys) {
            std::string s;
            for (const std::string& k : keys) s += (s.empty() ? "" : ", ") + inQuotes(k);
            return s;
        };
        if (closerReachable_ && !plain.empty()) {
            std::vector<std::string> bad;
            for (const std::string& v : plain) {
                std::vector<int> units;
                // Passes if some unit takes the '^', either alone or as the end of a longer key
                // such as "a^". The failures are gathered into one message, since one added unit
                // can cure them all.
                if (!splits(v + "^", findVowel, units, t_, true)) bad.push_back(v + "^");
            }
            if (!bad.empty())
                add(ProblemKind::kNoUnit, origins_.recordLine[6].empty() ? 0 : lineOf(6, 1),
                    "the closer '^' is left over in " + list(bad) +
                        " and gives the unmatched-vowel message; a vowel unit \"^\" with no "
                        "forms takes it");
        }
        if (hasConsonantR_ && !plain.empty()) {
            std::vector<std::string> bad;
            for (const std::string& v : plain) {
                int m = findVowel(t_, "r" + v);
                // Finding some unit is not enough: for the vowel a, if the search answers "ra"
                // with the unit "r", the vowel is left over. The key found must be the whole text.
                if (m == 0 || t_.vowel(m).key != "r" + v) bad.push_back("r" + v);
            }
            for (const std::string& text : bad)
                add(ProblemKind::kNoUnit, lineOf(6, 1),
                    "a cluster beginning with r turns the vowel " + inQuotes(text.substr(1)) +
                        " into " + inQuotes(text) +
                        ", which is no single vowel unit: such a syllable loses its r or writes "
                        "part of the vowel standing alone");
        }
    }

    // The codes the width lines write in place of a sign and after its cluster, in code order
    // so that their problems come out the same on every run.
    template <typename Write>
    void writeWidthCodes(const Write& write) const {
        std::array<bool, 256> byWidthLines{};
        for (const auto& [key, variant] : t_.signWidths)
            byWidthLines[static_cast<unsigned char>(variant)] = true;
        for (const auto& [key, trail] : t_.signTrails)
            for (char c : trail) byWidthLines[static_cast<unsigned char>(c)] = true;
        for (int c = 0; c < 256; ++c)
            if (byWidthLines[static_cast<std::size_t>(c)])
                write(std::string(1, static_cast<char>(c)), 0, "a width line");
    }

    // Compares in both directions: codes that records write but the font lacks, and codes the font
    // has but nothing writes. It needs a font, so run() calls it only when one was given.
    void checkCodes() {
        std::array<bool, 256> written{};
        auto write = [&](std::string_view codes, int line, const std::string& who) {
            for (char ch : codes) {
                // The cast is needed before indexing, because plain char may be signed and a code
                // above 127 would become a negative index.
                auto c = static_cast<unsigned char>(ch);
                written[c] = true;
                if (!font_->present[c])
                    add(ProblemKind::kMissingGlyph, line,
                        who + " writes code " + std::to_string(c) +
                            ", which the font has no glyph for");
            }
        };
        write(std::string(1, t_.periodCode), origins_.headerLine, "the full stop");
        const std::string& mapCodes = t_.classString(kMapCodes);
        // Codes and keys are paired by position. If there are more codes than keys, '?' stands in
        // for the key instead of reading past the end.
        for (std::size_t p = 0; p < mapCodes.size(); ++p)
            write(mapCodes.substr(p, 1), lineOf(2, static_cast<int>(p) + 1),
                  "map key " + letter(p < mapKeys_.size() ? mapKeys_[p] : '?'));
        for (int n = 1; n <= t_.specialCount; ++n)
            write(t_.special(n).codes, lineOf(3, n), "special " + inQuotes(t_.special(n).key));
        for (int n = 1; n <= t_.escapeCount; ++n) {
            const EscapeEntry& e = t_.escape(n);
            // The two text kinds are skipped because their values are letters still to be
            // composed; the codes they lead to are those of the consonant and vowel records below.
            if (e.kind == EscapeKind::GlyphCodes || e.kind == EscapeKind::GlyphCodesAfter)
                write(e.value, lineOf(4, n), "escape " + inQuotes(e.key));
        }
        for (int n = 1; n <= t_.consonantCount; ++n) {
            const ConsonantEntry& e = t_.consonant(n);
            write(e.fullForm, lineOf(5, n), "consonant " + inQuotes(e.key));
            write(e.halfForm, lineOf(5, n), "consonant " + inQuotes(e.key) + " (half form)");
        }
        for (int n = 1; n <= t_.vowelCount; ++n) {
            const VowelEntry& e = t_.vowel(n);
            write(e.independentForm, lineOf(6, n), "vowel " + inQuotes(e.key));
            // A sign that is not written puts no code out, so its form must not count as a use of
            // that code.
            if (e.placement != SignPlacement::NotWritten)
                write(e.signForm, lineOf(6, n), "vowel " + inQuotes(e.key) + " (sign)");
        }
        writeWidthCodes(write);
        // The blank between words is the formatter's, never a table's.
        written[' '] = true;
        for (int c = 0; c < 256; ++c) {
            if (!font_->present[c] || written[c]) continue;
            std::string text = font_->text[c].empty() ? "" : " (" + font_->text[c] + ")";
            add(ProblemKind::kUnwrittenCode, 0,
                "code " + std::to_string(c) + text +
                    " has a glyph in the font, but no record "
                    "writes it");
        }
    }

    std::string_view content_;
    // May be null, which leaves out the comparison with the font. It is not owned and must stay
    // valid during run().
    const FontCodes* font_;
    ScriptTables t_;
    Origins origins_;
    std::vector<Rec> cons_;
    std::vector<Rec> vowels_;
    // Set for each table in run(), from its fold line or else from the default, so it is not a
    // constant.
    std::string kFolded;
    int letterHandlingLine_ = 0;
    std::string consLetters_;
    std::string vowelLetters_;
    std::string mapKeys_;
    std::string consText_;
    std::string vowelText_;
    bool closerReachable_ = false;
    bool escapesReachable_ = false;
    bool hasConsonantR_ = false;
    std::vector<Problem> problems_;
    // One accept line: kind is compared with kindName() and text is looked for anywhere in the
    // message.
    struct Accept {
        std::string kind;
        std::string text;
        int line = 0;
        bool used = false;
    };
    std::vector<Accept> accepts_;
};

}  // namespace

// These words are also what accept lines in tables must write, so changing one makes the accept
// lines that use it stop matching.
const char* kindName(ProblemKind kind) {
    switch (kind) {
        case ProblemKind::kLoad:
            return "load";
        case ProblemKind::kLoader:
            return "loader";
        case ProblemKind::kStructure:
            return "structure";
        case ProblemKind::kGroupStep:
            return "group-step";
        case ProblemKind::kSplitGroup:
            return "split-group";
        case ProblemKind::kShadowed:
            return "shadowed";
        case ProblemKind::kDuplicate:
            return "duplicate";
        case ProblemKind::kUnreachable:
            return "unreachable";
        case ProblemKind::kNoUnit:
            return "no-unit";
        case ProblemKind::kUnwrittenCode:
            return "unwritten-code";
        case ProblemKind::kMissingGlyph:
            return "missing-glyph";
    }
    return "?";
}

namespace {

// Always gives at least one field, which lets the caller use front() even for an empty line. Empty
// fields are kept so that column numbers hold: "a<TAB><TAB>b" gives "a", "" and "b".
std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        fields.push_back(line.substr(start, tab - start));
    fields.push_back(line.substr(start));
    return fields;
}

// A code in decimal or 0x hex, or -1.
int parseCode(const std::string& field) {
    std::size_t p = 0;
    int base = 10;
    if (field.starts_with("0x") || field.starts_with("0X")) {
        base = 16;
        p = 2;
    }
    // Catches both an empty field and a bare "0x", which would otherwise come out as code 0.
    if (p == field.size()) return -1;
    int code = 0;
    for (; p < field.size(); ++p) {
        const auto c = static_cast<unsigned char>(field[p]);
        // Setting bit 0x20 turns an upper-case hex letter into lower case: 'F' becomes 'f', then
        // 'f' - 'a' + 10 = 15. So "0xFF" gives 15, then 15 * 16 + 15 = 255.
        int digit = std::isdigit(c)                    ? c - '0'
                    : (base == 16 && std::isxdigit(c)) ? (c | 0x20) - 'a' + 10
                                                       : -1;
        if (digit < 0) return -1;
        code = code * base + digit;
        // Testing after each digit refuses "256" and also keeps long digit strings from
        // overflowing, since code is at most 255 before it is multiplied.
        if (code > 255) return -1;
    }
    return code;
}

}  // namespace

// Returns false with a message when the file cannot be opened or holds no code. In the first case
// codes is left as it was; in the second it has been reset to empty.
bool readFontCodes(const std::filesystem::path& path, FontCodes& codes, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path.string();
        return false;
    }
    codes = FontCodes{};
    bool any = false;
    // A header line "code<TAB>name<TAB>...<TAB>text" says which columns describe the glyph;
    // without one, everything after the code does.
    std::vector<std::size_t> described;
    std::string line;
    while (std::getline(in, line)) {
        // The file is opened in binary, so a CR before the line feed is still there and would end
        // up in the last field.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> fields = splitTabs(line);
        if (fields.size() == 1) {
            // Blank-separated: the code, then free text.
            std::size_t blank = line.find(' ');
            // Without a blank the position is npos, and substr then takes the whole line as the
            // code.
            fields = {line.substr(0, blank)};
            if (blank != std::string::npos) fields.push_back(line.substr(blank + 1));
        }
        // A header line governs the lines after it, and a later one replaces its choice of
        // columns. If it names neither column, described stays empty and everything after the code
        // is used.
        if (fields.front() == "code") {
            described.clear();
            for (std::size_t k = 1; k < fields.size(); ++k)
                if (fields[k] == "name" || fields[k] == "text") described.push_back(k);
            continue;
        }
        const int code = parseCode(fields.front());
        // Lines whose first field is no code from 0 to 255, blank lines among them, are passed
        // over without a message.
        if (code < 0) continue;
        std::string text;
        for (std::size_t k = 1; k < fields.size(); ++k) {
            if (!described.empty() &&
                std::find(described.begin(), described.end(), k) == described.end())
                continue;
            if (fields[k].empty()) continue;
            text += (text.empty() ? "" : " ") + fields[k];
        }
        // A code listed twice keeps the text of its last line.
        codes.present[static_cast<std::size_t>(code)] = true;
        codes.text[static_cast<std::size_t>(code)] = text;
        any = true;
    }
    if (!any) {
        error = path.string() + " names no code";
        return false;
    }
    return true;
}

// The returned problems own their messages, so the text need not live longer than this call.
std::vector<Problem> lintTableText(std::string_view content, const FontCodes* font) {
    return Linter(content, font).run();
}

std::vector<Problem> lintTableFile(const std::filesystem::path& path, const FontCodes* font) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened comes back as a single problem, so callers handle it like any
    // other finding.
    if (!in) return {{ProblemKind::kLoad, 0, "cannot read the file"}};
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // The temporary string lives until the call has returned, which is long enough for the view
    // the linter keeps.
    return lintTableText(bytes.str(), font);
}

}  // namespace tavilkora::lint
