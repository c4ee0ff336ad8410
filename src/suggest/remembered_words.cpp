/*
 * Holds a set of words and moves it to and from a text file with one word a line. add() and load()
 * pass words through the same filter, so no stored word can contain a line end and break the
 * format that save() writes. Both file operations avoid half-finished results: load() fills a
 * separate set first, and save() writes a separate file first.
 */
#include "suggest/remembered_words.h"

#include <fstream>
#include <sstream>

namespace tavilkora::suggest {
namespace {

// A word worth keeping: not empty, no blanks or line ends, not absurdly long.
bool keepable(std::string_view word) {
    // The limit counts bytes, so a word in a script with multi-byte UTF-8 letters reaches it with
    // fewer than 256 letters.
    if (word.empty() || word.size() > 256) return false;
    for (char c : word)
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') return false;
    return true;
}

}  // namespace

void RememberedWords::add(std::string_view word) {
    if (keepable(word)) words_.emplace(word);
}

bool RememberedWords::contains(std::string_view word) const {
    return words_.find(word) != words_.end();
}

bool RememberedWords::load(const std::filesystem::path& path, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        words_.clear();
        return true;
    }
    std::ifstream in(path, std::ios::binary);
    // On some platforms a directory opens as a stream without error, hence the separate test.
    if (!in || std::filesystem::is_directory(path, ec)) {
        error = "cannot read " + path.string();
        return false;
    }
    std::set<std::string, std::less<>> loaded;
    std::string line;
    while (std::getline(in, line)) {
        // The file is read in binary mode, so lines ending in CR LF keep their CR until here.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (keepable(line)) loaded.insert(line);
    }
    // Reaching the end also sets the fail state; only bad() tells of a real read error, and the
    // words held so far then stay.
    if (in.bad()) {
        error = "cannot read " + path.string();
        return false;
    }
    words_ = std::move(loaded);
    return true;
}

bool RememberedWords::save(const std::filesystem::path& path, std::string& error) const {
    const std::filesystem::path temporary = path.string() + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        for (const std::string& word : words_) out << word << '\n';
        // Buffered output may fail only when it is flushed, so this has to come before the test.
        out.flush();
        if (!out) {
            error = "cannot write " + path.string();
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code ec;
    // The stream was closed at the end of the block above, and only a complete file takes the
    // place of the old one.
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        error = "cannot write " + path.string();
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace tavilkora::suggest
