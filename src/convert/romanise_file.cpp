// --romanise and --suggest: the two modes that read Unicode or casual words rather than
// convert a document, on the tables the run loaded.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "base/charset.h"
#include "base/line_ends.h"
#include "convert/conversion.h"
#include "convert/input_file.h"
#include "convert/output_file.h"
#include "convert/output_guard.h"
#include "document/document_format.h"
#include "document/input_text.h"
#include "document/text_file.h"

namespace tavilkora::convert {

namespace {

// The words of a line: blanks and tabs between them.
std::string_view firstWordOf(std::string_view line) {
    const std::size_t begin = line.find_first_not_of(" \t");
    if (begin == std::string_view::npos) return {};
    const std::size_t end = line.find_first_of(" \t", begin);
    return line.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
}

// The Indic script of the first Indic letter of the UTF-8 `text`; the dandas, which all these
// scripts use, are letters of none.
std::string_view firstIndicScript(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::optional<Utf8Char> c = utf8At(text, at);
        if (!c) return {};
        at += c->length;
        if (c->code == 0x0964 || c->code == 0x0965) continue;
        if (const std::string_view script = indicScriptOf(c->code); !script.empty()) return script;
    }
    return {};
}

// `text` with every CR LF and lone CR made an LF.
std::string withLineFeeds(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (const std::size_t lineEnd = lineEndLength(text, at)) {
            out += '\n';
            at += lineEnd;
        } else {
            out += text[at++];
        }
    }
    return out;
}

// A document file as the editor writes it: the settings line, then `text` (UTF-8, LF line
// ends) with every line ended by CR LF, in Windows-1252; in UTF-8, as the editor saves it, when
// a character has no place in the 8-bit set or the 8-bit bytes would read as UTF-8.
std::string documentBytes(const DocumentSettings& settings, std::string_view text) {
    std::string lines;
    lines.reserve(text.size() + text.size() / 16);
    for (const char c : text) {
        if (c == '\n') lines += '\r';
        lines += c;
    }
    if (!lines.empty() && lines.back() != '\n') lines += "\r\n";
    std::string bytes = settingsLine(settings) + "\r\n";
    const std::size_t head = bytes.size();
    bool eightBit = false;
    for (std::size_t at = 0; at < lines.size();) {
        const std::optional<Utf8Char> c = utf8At(lines, at);
        const int byte = c ? unicodeToCp1252(c->code) : -1;
        if (byte < 0) return bytes.substr(0, head) + lines;
        eightBit = eightBit || byte >= 0x80;
        bytes += static_cast<char>(byte);
        at += c->length;
    }
    if (eightBit && decodeTextFile(bytes).encoding != TextEncoding::Cp1252)
        return bytes.substr(0, head) + lines;
    return bytes;
}

// Writes `bytes` into the file at `path`; false, with `error`, when they are not all written.
bool writeWhole(const std::string& path, std::string_view bytes, std::string& error) {
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    bool written =
        file != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    int reason = errno;
    if (file != nullptr && std::fclose(file) != 0) {
        if (written) reason = errno;
        written = false;
    }
    if (!written) error = "Cannot write " + path + ": " + std::strerror(reason != 0 ? reason : EIO);
    return written;
}

// The text of the file `inputPath` that --romanise and --suggest read into `file`: refused
// when it is the output, cannot be read or is damaged; the exit status then.
std::optional<int> readInputText(const std::string& inputPath, const std::string& outputPath,
                                 const Reporter& reporter, DecodedTextFile& file) {
    if (sameFile(inputPath, outputPath))
        return reporter.fileError("the input " + inputPath + " and the output " + outputPath +
                                  " are the same file");
    std::string readError;
    if (!readTextFile(inputPath, file, readError)) return reporter.fileError(readError);
    if (file.error)
        return reporter.fileError(inputPath + ": " + describe(*file.error) + "; " + outputPath +
                                  " was not written");
    return std::nullopt;
}

// Puts `bytes` in place as the output `outputPath`, whole or not at all; the exit status when
// that failed.
std::optional<int> writeOutput(const std::string& outputPath, std::string_view bytes,
                               const Reporter& reporter) {
    OutputFile output(outputPath);
    std::string error;
    if (!output.open(error)) return reporter.fileError(error);
    if (!writeWhole(output.path(), bytes, error)) {
        // Failures name the file the user asked for, not the temporary one.
        for (std::size_t at; (at = error.find(output.path())) != std::string::npos;)
            error.replace(at, output.path().size(), outputPath);
        return reporter.fileError(error);
    }
    if (!output.commit(error)) return reporter.fileError(error);
    return std::nullopt;
}

// The settings of the document --romanise writes: the command line's, where a document the
// editor saved in UTF-8 gives none of its own on its settings line. That line is taken out of
// `text`, which is no longer text; the lines it took.
std::int64_t takeSavedSettings(std::string& text, const Options& options,
                               DocumentSettings& document) {
    document.page = options.page;
    document.fontSize = options.fontSize;
    document.rightJustify = options.justify;
    const std::size_t firstEnd = text.find('\n');
    if (firstEnd == std::string::npos ||
        !isSettingsLine(std::string_view(text).substr(0, firstEnd)))
        return 0;
    const std::optional<DocumentSettings> saved =
        parseSettingsLine(std::string_view(text).substr(0, firstEnd));
    if (!saved) return 0;
    if (!options.pageGiven) document.page = saved->page;
    if (!options.sizeGiven) document.fontSize = saved->fontSize;
    if (!options.justifyGiven) document.rightJustify = saved->rightJustify;
    text.erase(0, firstEnd + 1);
    return 1;
}

}  // namespace

// Writes the likeliest words for the first word of each line of `inputPath` into
// `outputPath`, a line of them, tab-separated, for each line. The exit status of this input.
int Conversion::suggestFile(const std::string& inputPath, const std::string& outputPath,
                            const Reporter& reporter) {
    DecodedTextFile file;
    if (std::optional<int> stop = readInputText(inputPath, outputPath, reporter, file))
        return *stop;
    std::string error;
    const suggest::Suggester* suggester = suggesterOf(*defaultTable, error);
    if (suggester == nullptr) return reporter.fileError(error);
    const std::string text = withLineFeeds(file.utf8);
    std::string lines;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        const std::string_view word = firstWordOf(std::string_view(text).substr(at, end - at));
        if (!word.empty()) {
            const std::vector<suggest::Suggestion> found =
                suggester->suggest(word, options.suggestCount);
            for (std::size_t k = 0; k < found.size(); ++k) {
                if (k > 0) lines += '\t';
                lines += found[k].word;
            }
        }
        lines += '\n';
        at = end + 1;
    }
    if (std::optional<int> stop = writeOutput(outputPath, lines, reporter)) return *stop;
    return 0;
}

// Romanises the Unicode file `inputPath` into `outputPath`: a document the editor opens
// with the table the text was romanised for. The exit status of this input.
int Conversion::romaniseFile(const std::string& inputPath, const std::string& outputPath,
                             const Reporter& reporter) {
    DecodedTextFile file;
    if (std::optional<int> stop = readInputText(inputPath, outputPath, reporter, file))
        return *stop;
    // One kind of line end, so that the notes count lines as the editor does.
    std::string text = std::move(file.utf8);
    if (file.loneCr || file.lineEnds != LineEnds::Lf) text = withLineFeeds(text);
    DocumentSettings document;
    const std::int64_t linesBefore = takeSavedSettings(text, options, document);

    LoadedTable* table = defaultTable;
    if (options.tablePath.empty()) {
        const std::string_view script = firstIndicScript(text);
        if (script.empty())
            return reporter.fileError(inputPath +
                                      " has no Gujarati, Devanagari or Bengali letters to "
                                      "romanise; give its table with --table; " +
                                      outputPath + " was not written");
        int status = 2;
        table = tableForUnicodeScript(script, reporter, status);
        if (table == nullptr) return status;
    }
    if (table != defaultTable) {
        for (const OutputClash& clash : outputClashes(
                 {outputPath}, dataFilesOf(table->tablePath, fontFolder(), table->script.font)))
            return reporter.fileError(clash.message);
    }
    std::string error;
    const Romaniser* romaniser = romaniserOf(*table, error);
    if (romaniser == nullptr) return reporter.fileError(error);
    RomaniseResult result = romaniser->romaniseText(text);
    for (RomaniseNote& note : result.notes) note.line += linesBefore;
    text.clear();
    text.shrink_to_fit();

    document.fontName = table->script.font;
    document.script = languageWordOf(table->script.description);
    if (std::optional<int> stop =
            writeOutput(outputPath, documentBytes(document, result.romanised), reporter))
        return *stop;
    for (const RomaniseNote& note : result.notes)
        reporter.line((reporter.inputName.empty() ? inputPath + ": " : std::string()) +
                      describeNote(note));
    return options.strict && (!result.notes.empty() || table->lostRecords) ? 1 : 0;
}

}  // namespace tavilkora::convert
