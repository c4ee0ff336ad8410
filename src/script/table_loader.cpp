// Reading a script table (*.fi): the header, then each section as its lines' first field names
// it (the character map, whole syllables, escapes, consonants, vowels, the letter and width
// lines). One piece: every section reader moves the same line cursor, fills the same tables and
// warns through the same record of the file's faults.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>

#include "base/numbers.h"
#include "script/script_tables.h"

namespace tavilkora {

namespace {

// Cuts trailing blanks and nothing else: tabs stay, and so do leading blanks, which are then part
// of a key.
std::string rtrimBlanks(std::string_view s) {
    std::size_t end = s.size();
    while (end > 0 && s[end - 1] == ' ') --end;
    return std::string(s.substr(0, end));
}

// An empty line gives '\0', which equals no section digit. It therefore ends a section, and run()
// steps over it.
char firstChar(std::string_view line) {
    return line.empty() ? '\0' : line.front();
}

// Limits the number to half the int range, about plus or minus 1073741823, so that nextGroup() can
// add a record number to it without overflow.
int toInt(double value) {
    std::int64_t n = roundHalfEven(value);
    constexpr std::int64_t lo = std::numeric_limits<int>::min() / 2;
    constexpr std::int64_t hi = std::numeric_limits<int>::max() / 2;
    return static_cast<int>(n < lo ? lo : (n > hi ? hi : n));
}

// A code as a character, or nothing when it lies outside the font's 8-bit range.
bool codeChar(double number, char& out) {
    if (!std::isfinite(number)) return false;
    std::int64_t code = roundHalfEven(number);
    if (code < 0 || code > 255) return false;
    out = static_cast<char>(static_cast<unsigned char>(code));
    return true;
}

bool blank(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

// Stored tables have always been read leniently: a number is its leading digits, blanks skipped.
// What that reading passes over is said, and so is a text that holds no number at all.
void checkNumber(std::string_view text, const LeadingNumber& number, std::string_view what,
                 std::string_view instead, std::vector<std::string>* warnings) {
    if (warnings == nullptr || blank(text)) return;
    if (!number.found) {
        warnings->push_back(std::string(what) + " \"" + std::string(text) + "\" is no number; " +
                            std::string(instead));
    } else if (!number.whole && std::isfinite(number.value)) {
        warnings->push_back(std::string(what) + " \"" + std::string(text) + "\" is read as " +
                            std::to_string(roundHalfEven(number.value)));
    }
}

// Numbers other than 1, 2 and 4, such as 0 or 3, are not reported; they count as GlyphCodes.
EscapeKind escapeKind(int number) {
    if (number == 1) return EscapeKind::ConsonantText;
    if (number == 2) return EscapeKind::VowelText;
    if (number == 4) return EscapeKind::GlyphCodesAfter;
    return EscapeKind::GlyphCodes;
}

SignPlacement signPlacement(int number) {
    switch (number) {
        case 0:
            return SignPlacement::After;
        case 1:
            return SignPlacement::Before;
        case 2:
            return SignPlacement::Split;
        default:
            return SignPlacement::NotWritten;
    }
}

class Loader {
  public:
    // The loader keeps references and, in lines_, views into the text, so it must not outlive the
    // call that made it.
    Loader(ScriptTables& tables, LogSink* log, TableLoadResult& result)
        : t_(tables), log_(log), result_(result) {}

    void run(std::string_view content) {
        lines_ = splitLines(content);
        // The letter handling belongs to the file: a table without "7" lines gets the default.
        t_.foldDeclared = false;
        t_.foldLetters.clear();
        t_.joinDeclared = false;
        t_.joinChars.clear();
        t_.signWidths.clear();
        t_.signTrails.clear();
        std::size_t i = 1;  // line 1 names the font and is read by startup only
        while (i < lines_.size()) {
            lineNo_ = i + 1;
            switch (firstChar(lines_[i])) {
                case '#':
                    readLayout(lines_[i]);
                    ++i;
                    break;
                case '1':
                    i = readHeader(i);
                    break;
                case '2':
                    i = readCharacterMap(i) + 1;  // the line that ended the section is dropped
                    break;
                case '3':
                    i = readSpecials(i) + 1;
                    break;
                case '4':
                    i = readEscapes(i) + 1;
                    break;
                case '5':
                    i = readConsonants(i) + 1;
                    break;
                case '6':
                    i = readVowels(i) + 1;
                    break;
                case '7':
                    // Unlike the older sections, nothing after these lines is dropped: a loader
                    // that predates them skips them one by one and reads the next line.
                    readLetterHandling(lines_[i]);
                    ++i;
                    break;
                default:
                    ++i;
                    break;
            }
        }
        result_.ok = true;
    }

  private:
    // The message carries lineNo_, so whoever reads a line has to set lineNo_ before calling
    // anything that may warn.
    void warn(std::string text) {
        result_.warnings.push_back("line " + std::to_string(lineNo_) + ": " + std::move(text));
    }

    // The startup log's word for each section's count. The words are the ones the log has always
    // shown ("vowelCcount" among them); users and their scripts read them, so they stay as they
    // are, and the names here say what each counts.
    struct CountLabels {
        static constexpr const char* classStrings = "tempcount";
        static constexpr const char* specials = "spCount";
        static constexpr const char* escapes = "esccount";
        static constexpr const char* consonants = "conscount";
        static constexpr const char* vowels = "vowelCcount";
    };

    // One startup-log line per section: its label and how many records it holds.
    void log(const char* label, int count) {
        if (log_) log_->writeLog(0, std::string(label) + " " + std::to_string(count));
    }

    // `needed` is the highest column the record uses, not the one asked for now. The warning thus
    // comes with the first field of a record that is too wide for the layout, even when column k
    // itself exists.
    std::string field(std::string_view line, int k, int needed) {
        if (t_.columnCount < needed && !layoutWarned_) {
            warn(t_.columnCount == 0 ? "record before any layout line; its fields are empty"
                                     : "the layout has fewer columns than this record needs; "
                                       "missing fields are empty");
            layoutWarned_ = true;
        }
        return tableField(t_, line, k);
    }

    // A number field that is not a code (a group step, an escape kind, a sign placement).
    double number(std::string_view line, int k, int needed, std::string_view what) {
        const std::string text = field(line, k, needed);
        const LeadingNumber number = readLeadingNumber(text);
        std::vector<std::string> problems;
        checkNumber(text, number, what, "0 is used", &problems);
        for (auto& p : problems) warn(p);
        return std::isfinite(number.value) ? number.value : 0.0;
    }

    // The decoder knows nothing of lines, so its problems are collected first and then passed to
    // warn(), which adds the line number.
    std::string codeList(std::string_view line, int k, int needed) {
        std::vector<std::string> problems;
        std::string codes = decodeCodeList(field(line, k, needed), &problems);
        for (auto& p : problems) warn(p);
        return codes;
    }

    char singleCode(std::string_view line, int k, int needed) {
        char c = '\0';
        std::string text = field(line, k, needed);
        const LeadingNumber number = readLeadingNumber(text);
        std::vector<std::string> problems;
        checkNumber(text, number, "code", "code 0 is used", &problems);
        for (auto& p : problems) warn(p);
        if (number.found && !codeChar(number.value, c)) {
            warn("code \"" + text + "\" is outside 0-255; code 0 is used");
        }
        return c;
    }

    // Each non-blank character after the first starts a column, and positions count from 1. In "#
    // *   *" the marks stand at indexes 3 and 7, so the columns start at 1, 4 and 8 and
    // columnCount is 3. A lone "#" gives one column that spans the line.
    void readLayout(std::string_view line) {
        t_.columnStarts[1] = 1;
        int n = 1;
        for (std::size_t p = 1; p < line.size(); ++p) {
            if (line[p] == ' ') continue;
            if (n == kMaxColumns) {
                warn("more than 8 columns; the extra column starts are ignored");
                break;
            }
            t_.columnStarts[++n] = static_cast<int>(p) + 1;
        }
        t_.columnCount = n;
        // The missing-column warning is given once per layout, so a new layout line allows it
        // again.
        layoutWarned_ = false;
    }

    // The header takes this line and the three after it, whatever they hold.
    std::size_t readHeader(std::size_t i) {
        t_.classStrings[kConsonantLetters] = field(lines_[i], 2, 2);
        // A text that ends inside the header returns the line count, which stops run().
        // classStringCount is then left as it was, since it is set after the fourth line.
        if (i + 1 >= lines_.size()) return lines_.size();
        lineNo_ = i + 2;
        t_.classStrings[kVowelLetters] = field(lines_[i + 1], 2, 2);
        if (i + 2 >= lines_.size()) return lines_.size();
        lineNo_ = i + 3;
        t_.periodCode = singleCode(lines_[i + 2], 2, 2);
        if (i + 3 >= lines_.size()) return lines_.size();
        lineNo_ = i + 4;
        t_.extraCode = singleCode(lines_[i + 3], 2, 2);
        // Two slots are taken now, so the next character map goes to slots 3 and 4. A further
        // header would put the count back to 2 and let later maps overwrite those slots.
        t_.classStringCount = 2;
        return i + 4;
    }

    // Runs `record(line, n)` for every line of the section starting at line i, with n counting
    // the records from 1, and returns the index of the first line after the section.
    template <typename Record>
    std::size_t section(std::size_t i, int capacity, const char* what, int& count, Record record) {
        const char digit = firstChar(lines_[i]);
        int n = 0;
        bool overflowWarned = false;
        for (; i < lines_.size() && firstChar(lines_[i]) == digit; ++i) {
            lineNo_ = i + 1;
            if (n == capacity) {
                if (!overflowWarned) {
                    warn(std::string("more than ") + std::to_string(capacity) + " " + what +
                         " records; the rest of the section is ignored");
                    overflowWarned = true;
                }
                ++result_.recordsLeftOut;
                continue;
            }
            record(lines_[i], ++n);
        }
        count = n;
        return i;
    }

    std::size_t readCharacterMap(std::size_t i) {
        std::string keys;
        std::string codes;
        int dummy = 0;
        std::size_t end = section(i, std::numeric_limits<int>::max(), "character-map", dummy,
                                  [&](std::string_view line, int) {
                                      std::string key = field(line, 2, 3);
                                      // A code that is no number would write code 0 for the
                                      // key: without it, the key is told as having none.
                                      const std::string code = field(line, 3, 3);
                                      if (!readLeadingNumber(code).found) {
                                          warn("character-map code \"" + code + "\" for \"" + key +
                                               "\" is no number; the record is ignored");
                                          return;
                                      }
                                      if (key.size() != 1)
                                          warn("character-map key \"" + key +
                                               "\" is not one character; the map's keys and "
                                               "codes no longer line up");
                                      keys += key;
                                      codes += singleCode(line, 3, 3);
                                  });
        if (t_.classStringCount + 2 > kClassSlots) {
            lineNo_ = i + 1;
            warn("a character-map section beyond the second one has no slots; it is ignored");
            result_.recordsLeftOut += static_cast<int>(end - i);
            return end;
        }
        t_.classStrings[t_.classStringCount + 1] = keys;
        t_.classStrings[t_.classStringCount + 2] = codes;
        t_.classStringCount += 2;
        log(CountLabels::classStrings, t_.classStringCount);
        return end;
    }

    std::size_t readSpecials(std::size_t i) {
        std::size_t end = section(i, kSpecialCapacity, "special", t_.specialCount,
                                  [&](std::string_view line, int n) {
                                      SpecialEntry& e = t_.specials[n - 1];
                                      e.key = field(line, 2, 3);
                                      e.keyLength = static_cast<int>(e.key.size());
                                      e.codes = codeList(line, 3, 3);
                                      if (e.key.empty())
                                          warn("empty special key; the record never matches");
                                  });
        log(CountLabels::specials, t_.specialCount);
        return end;
    }

    std::size_t readEscapes(std::size_t i) {
        std::size_t end = section(i, kEscapeCapacity, "escape", t_.escapeCount,
                                  [&](std::string_view line, int n) {
                                      EscapeEntry& e = t_.escapes[n - 1];
                                      e.key = field(line, 2, 4);
                                      e.keyLength = static_cast<int>(e.key.size());
                                      e.value = codeList(line, 3, 4);
                                      e.kind = escapeKind(toInt(number(line, 4, 4, "escape kind")));
                                  });
        log(CountLabels::escapes, t_.escapeCount);
        return end;
    }

    int nextGroup(std::string_view line, int n, int needed) {
        return n + toInt(number(line, 3, needed, "group step"));
    }

    // Only the group heads that the search visits need a step that moves forward.
    template <typename Entry, std::size_t N>
    void checkGroupSteps(const std::array<Entry, N>& table, int count, std::size_t firstLine) {
        // Follows the chain from record 1 as a search would, so records inside a group are not
        // tested. With heads 1, 4 and 9 the steps of 2 and 3 do not matter.
        for (int r = 1; r <= count;) {
            int next = table[r - 1].nextGroup;
            if (next <= r) {
                lineNo_ = firstLine + static_cast<std::size_t>(r);
                warn("group step " + std::to_string(next - r) +
                     " does not move forward; the search steps to the next record instead");
                // The stored entry stays as it was read; going on with r + 1 makes this loop end
                // even when a step is zero or negative.
                next = r + 1;
            }
            r = next;
        }
    }

    std::size_t readConsonants(std::size_t i) {
        std::size_t end = section(i, kConsonantCapacity, "consonant", t_.consonantCount,
                                  [&](std::string_view line, int n) {
                                      ConsonantEntry& e = t_.consonants[n - 1];
                                      e.key = field(line, 2, 5);
                                      e.keyLength = static_cast<int>(e.key.size());
                                      e.nextGroup = nextGroup(line, n, 5);
                                      e.fullForm = codeList(line, 4, 5);
                                      e.halfForm = codeList(line, 5, 5);
                                  });
        checkGroupSteps(t_.consonants, t_.consonantCount, i);
        log(CountLabels::consonants, t_.consonantCount);
        return end;
    }

    std::size_t readVowels(std::size_t i) {
        std::size_t end =
            section(i, kVowelCapacity, "vowel", t_.vowelCount, [&](std::string_view line, int n) {
                VowelEntry& e = t_.vowels[n - 1];
                e.key = field(line, 2, 6);
                e.keyLength = static_cast<int>(e.key.size());
                e.nextGroup = nextGroup(line, n, 6);
                e.independentForm = codeList(line, 4, 6);
                e.signForm = codeList(line, 5, 6);
                e.placement = signPlacement(toInt(number(line, 6, 6, "sign placement")));
            });
        checkGroupSteps(t_.vowels, t_.vowelCount, i);
        log(CountLabels::vowels, t_.vowelCount);
        return end;
    }

    // "7  width  SIGN>VARIANT  CLUSTER ...": the sign drawn with a cluster of those codes (each
    // cluster a code list, a+b) is written as VARIANT. A VARIANT of several codes (a+b) writes
    // its first code in place of the sign and the others after the cluster. Several lines add
    // up.
    void readSignWidths(std::string_view value) {
        std::vector<std::string_view> parts;
        for (std::size_t at = 0; at < value.size();) {
            const std::size_t end = std::min(value.find(' ', at), value.size());
            if (end > at) parts.push_back(value.substr(at, end - at));
            at = end + 1;
        }
        const std::size_t arrow = parts.empty() ? std::string_view::npos : parts[0].find('>');
        std::vector<std::string> problems;
        const std::string sign = arrow == std::string_view::npos
                                     ? ""
                                     : decodeCodeList(parts[0].substr(0, arrow), &problems);
        const std::string variant = arrow == std::string_view::npos
                                        ? ""
                                        : decodeCodeList(parts[0].substr(arrow + 1), &problems);
        for (auto& p : problems) warn(p);
        if (sign.size() != 1 || variant.empty() || parts.size() < 2) {
            warn(
                "a width line names one sign code, \">\", one variant code and the clusters it "
                "is for; it is ignored");
            return;
        }
        for (std::size_t k = 1; k < parts.size(); ++k) {
            problems.clear();
            const std::string cluster = decodeCodeList(parts[k], &problems);
            for (auto& p : problems) warn(p);
            if (cluster.empty()) continue;
            const std::string key = ScriptTables::signWidthKey(sign[0], cluster);
            t_.signWidths[key] = variant[0];
            if (variant.size() > 1)
                t_.signTrails[key] = variant.substr(1);
            else
                t_.signTrails.erase(key);
        }
    }

    // "7  fold  LETTERS" lists the letters that fold (a capital to its small letter, W and w to
    // v); "7  join  CHARACTERS" the non-letters that may stand inside keys; "7  width ..." the
    // widths of a sign drawn before its cluster.
    void readLetterHandling(std::string_view line) {
        const std::string name = field(line, 2, 3);
        const std::string value = field(line, 3, 3);
        if (name == "fold") {
            if (t_.foldDeclared) warn("a second fold line replaces the first");
            t_.foldDeclared = true;
            t_.foldLetters.clear();
            for (char c : value) {
                if (c == ' ') continue;
                if (!foldable(c)) {
                    warn(std::string("'") + c +
                         "' cannot fold (only capital letters and w do); it is left as it is");
                    continue;
                }
                if (t_.foldLetters.find(c) == std::string::npos) t_.foldLetters += c;
            }
        } else if (name == "join") {
            if (t_.joinDeclared) warn("a second join line replaces the first");
            t_.joinDeclared = true;
            t_.joinChars.clear();
            for (char c : value)
                if (c != ' ' && t_.joinChars.find(c) == std::string::npos) t_.joinChars += c;
            if (t_.joinChars.empty())
                warn("a join line with no characters; keys are read as usual");
        } else if (name == "width") {
            readSignWidths(value);
        } else {
            warn("letter-handling line \"" + name + "\" is neither fold nor join; it is ignored");
        }
    }

    // The caller's tables are filled in place, so records from an earlier load remain where this
    // text has no section that replaces them.
    ScriptTables& t_;
    LogSink* log_;
    TableLoadResult& result_;
    // Views into the text given to run(); they hold no copies.
    std::vector<std::string_view> lines_;
    // The current line, counted from 1, for warn(); the indexes into lines_ count from 0.
    std::size_t lineNo_ = 0;
    bool layoutWarned_ = false;
};

}  // namespace

// Folds just the listed capitals: 'K' becomes 'k', while 'T', 'D', 'N' and 'S' are returned
// unchanged. W gives 'v' in both cases.
char defaultFold(char c) {
    switch (c) {
        case 'K':
        case 'C':
        case 'J':
        case 'Z':
        case 'P':
        case 'F':
        case 'B':
        case 'M':
        case 'Y':
        case 'V':
        case 'H':
            return static_cast<char>(c - 'A' + 'a');
        case 'W':
        case 'w':
            return 'v';
        default:
            return c;
    }
}

bool foldable(char c) {
    return (c >= 'A' && c <= 'Z') || c == 'w';
}

// Columns count from 1. With starts 4 and 8, column 2 is the characters at indexes 3 to 6 and
// longer content runs into column 3; the last column reaches to the end of the line. Unknown
// columns and lines that are too short give an empty string.
std::string tableField(const ScriptTables& tables, std::string_view line, int k) {
    if (k < 1 || k > tables.columnCount) return {};
    auto start = static_cast<std::size_t>(tables.columnStarts[k] - 1);
    // Besides giving the empty field, this keeps substr() from throwing when the line ends before
    // the column.
    if (start >= line.size()) return {};
    if (k == tables.columnCount) return rtrimBlanks(line.substr(start));
    auto next = static_cast<std::size_t>(tables.columnStarts[k + 1] - 1);
    return rtrimBlanks(line.substr(start, next - start));
}

std::string decodeCodeList(std::string_view text, std::vector<std::string>* warnings) {
    std::string out;
    auto add = [&](std::string_view part, bool last) {
        const LeadingNumber number = readLeadingNumber(part);
        // A text that is no number cannot be a code: it is left out, not written as code 0. An
        // empty part before a "+" has always been code 0.
        if (!number.found && !blank(part)) {
            if (warnings)
                warnings->push_back("code \"" + std::string(part) + "\" is no number; left out");
            return;
        }
        checkNumber(part, number, "code", "", warnings);
        const double value = number.value;
        if (last && !(value > 0)) return;
        char c = '\0';
        if (codeChar(value, c)) {
            out += c;
        } else if (warnings) {
            warnings->push_back("code \"" + std::string(part) + "\" is outside 0-255; left out");
        }
    };
    std::size_t plus;
    while ((plus = text.find('+')) != std::string_view::npos) {
        add(text.substr(0, plus), false);
        text.remove_prefix(plus + 1);
    }
    add(text, true);
    return out;
}

TableLoadResult loadScriptTableText(ScriptTables& tables, std::string_view content, LogSink* log) {
    TableLoadResult result;
    Loader(tables, log, result).run(content);
    // Runs after the loader because it works on the complete tables; calling it earlier would miss
    // the records just read.
    indexScriptTables(tables);
    return result;
}

TableLoadResult loadScriptTable(ScriptTables& tables, const std::filesystem::path& path,
                                LogSink* log) {
    TableLoadResult result;
    std::error_code ec;
    // Tested first because on some systems a folder can be opened as a stream and fails only when
    // it is read. With `ec` nothing is thrown; a missing path gives false and is reported by the
    // open below.
    if (std::filesystem::is_directory(path, ec)) {
        result.error = "Cannot open " + path.string() + ": it is a folder, not a file";
        return result;
    }
    // Binary mode leaves CR and LF as they are; splitLines() deals with them.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        result.error = "Cannot open " + path.string() + ": " + std::strerror(errno);
        return result;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) {
        result.error = "Cannot read " + path.string() + ": " + std::strerror(errno);
        return result;
    }
    // The tables are first touched here, so a file that cannot be opened leaves the caller's
    // earlier tables as they were.
    return loadScriptTableText(tables, bytes.str(), log);
}

}  // namespace tavilkora
