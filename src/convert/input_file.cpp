// Reading one converter input: a file mapped and read where it lies, or read and decoded, with
// its memory given back as the run reads on and a file cut short meanwhile caught. One piece,
// since the mapping, the bus-error guard and the decoding share the file's state.
#include "convert/input_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "base/byte_scan.h"
#include "document/document_format.h"
#include "document/text_file.h"

namespace tavilkora {

namespace {

bool startsWithUtf16Mark(std::string_view bytes) {
    return bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF";
}

// Whether the bytes are ASCII or well-formed UTF-8 throughout.
bool decodesAsUtf8OrAscii(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        if (static_cast<unsigned char>(bytes[at]) < 0x80) {
            ++at;
        } else if (const std::optional<Utf8Char> c = utf8At(bytes, at)) {
            at += c->length;
        } else {
            return false;
        }
    }
    return true;
}

// Asks for the string's reserved memory in large pages where the system has them: a large
// input is then taken in a few page faults instead of one per 4 KB, which on a virtual machine
// cost as much as converting the text.
// Only the `size` bytes the file fills: a large page is resident as soon as one byte of it is
// written, and the room left for line ends is seldom used.
void adviseLargePages(std::string& bytes, std::size_t size) {
#ifdef MADV_HUGEPAGE
    constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
    const auto begin = reinterpret_cast<std::uintptr_t>(bytes.data());
    const std::uintptr_t first = (begin + kLargePage - 1) & ~(kLargePage - 1);
    const std::uintptr_t last = (begin + std::min(size, bytes.capacity())) & ~(kLargePage - 1);
    if (last > first) ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
    (void)bytes, (void)size;
#endif
}

// The bytes of this computer's memory; the most of an input that can be read.
std::size_t memoryBytes() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long page = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || page <= 0) return SIZE_MAX;
    return static_cast<std::size_t>(pages) * static_cast<std::size_t>(page);
}

std::string largerThanMemory(const std::string& path, std::size_t limit) {
    return "Cannot read " + path + ": it is larger than the " + std::to_string(limit >> 20) +
           " MB of this computer's memory that it may take";
}

// Reads what is left of the open `file` named `path`, and closes it: readWholeFile.
bool readAndClose(std::FILE* file, const std::string& path, std::string& bytes, std::string& error,
                  TextTally* tally) {
    // A pipe's bytes come without their size, into a string that grows by copying itself:
    // half the memory is the most it can take.
    std::size_t memory = memoryBytes() / 2;
    struct stat st {};
    if (::fstat(::fileno(file), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        memory *= 2;
        const auto size = static_cast<std::size_t>(st.st_size);
        if (size > memory) {
            std::fclose(file);
            error = largerThanMemory(path, memory);
            return false;
        }
        // Room for the CR that each lone LF gains (see decodeInputBytes); memory reserved and
        // never written costs nothing.
        bytes.reserve(size + size / 16 + 1);
        adviseLargePages(bytes, size);
    }
    // Read through a small buffer and appended: the string's memory is written once, not
    // cleared first. A pipe or a file that grows is read on to its end all the same.
    // UTF-16 holds a NUL in every ASCII character: past its byte order mark, the reader of
    // its characters (decodeTextFile) tells text from binary data instead.
    std::array<char, 1 << 16> buffer;
    bool markSeen = false;
    for (;;) {
        const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), file);
        if (n == 0) break;
        if (bytes.size() + n > memory) {
            std::fclose(file);
            error = largerThanMemory(path, memory);
            return false;
        }
        bytes.append(buffer.data(), n);
        if (!markSeen && bytes.size() >= 2) {
            markSeen = true;
            if (startsWithUtf16Mark(bytes)) tally = nullptr;
        }
        if (tally != nullptr) {
            tally->add(std::string_view(buffer.data(), n));
            if (tally->sawNul()) break;
        }
    }
    const bool failed = std::ferror(file) != 0;
    const int readError = errno;
    std::fclose(file);
    if (failed) {
        error = "Cannot read " + path + ": " + std::strerror(readError != 0 ? readError : EIO);
        return false;
    }
    return true;
}

}  // namespace

bool readWholeFile(const std::string& path, std::string& bytes, std::string& error,
                   TextTally* tally) {
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        error = "Cannot read " + path + ": " + std::strerror(errno);
        return false;
    }
    return readAndClose(file, path, bytes, error, tally);
}

bool readTextFile(const std::string& path, DecodedTextFile& file, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = "Cannot read " + path + ": " + std::strerror(errno);
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) == 0 &&
        (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) || S_ISSOCK(st.st_mode))) {
        ::close(fd);
        error = "Cannot read " + path + ": it is a device, not a document";
        return false;
    }
    std::FILE* stream = ::fdopen(fd, "rb");
    if (stream == nullptr) {
        ::close(fd);
        error = "Cannot read " + path + ": " + std::strerror(errno);
        return false;
    }
    std::string bytes;
    if (!readAndClose(stream, path, bytes, error, nullptr)) return false;
    file = decodeTextFile(bytes);
    return true;
}

DecodedInput decodeInputBytes(std::string bytes) {
    DecodedInput out;
    if (decodesToItself(bytes)) {
        out.text = std::move(bytes);
        return out;
    }
    // Text with a byte above 127 may be UTF-8 and is read as such, by the general decoder.
    std::size_t loneEnds = 0;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const char b = bytes[at];
        if (static_cast<unsigned char>(b) >= 0x80) return decodeInputTextInPlace(std::move(bytes));
        if (b == '\r') {
            if (at + 1 < bytes.size() && bytes[at + 1] == '\n')
                ++at;
            else
                ++loneEnds;
        } else if (b == '\n') {
            ++loneEnds;
        }
    }
    if (loneEnds > 0) {
        // Each lone CR or LF becomes CR LF: filled from the end, in the bytes' own memory.
        // Writing never overtakes reading, so the byte before the one read is still as it was;
        // the one after it is remembered.
        std::size_t from = bytes.size();
        std::size_t to = bytes.size() + loneEnds;
        bytes.resize(to);
        char next = '\0';
        while (from > 0) {
            const char b = bytes[--from];
            const bool pairedLf = b == '\n' && from > 0 && bytes[from - 1] == '\r';
            const bool pairedCr = b == '\r' && next == '\n';
            if ((b == '\n' && !pairedLf) || (b == '\r' && !pairedCr)) {
                bytes[--to] = '\n';
                bytes[--to] = '\r';
            } else {
                bytes[--to] = b;
            }
            next = b;
        }
    }
    out.text = std::move(bytes);
    return out;
}

bool decodesToItself(std::string_view bytes) {
    // Eight bytes at a time: every LF must follow a CR and every CR come before an LF, so the
    // LFs of a block are its CRs one byte on, with the CR that ended the block before.
    using namespace bytescan;
    std::uint64_t all = 0;
    std::uint64_t carriedCr = 0;
    const auto pairedInBlock = [&](std::uint64_t v) {
        all |= v;
        const std::uint64_t cr = bytesEqual(v, '\r');
        const bool paired = bytesEqual(v, '\n') == ((cr << 8) | carriedCr);
        carriedCr = cr >> 56;
        return paired;
    };
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        if (!pairedInBlock(load64(bytes.data() + i))) return false;
    }
    if (i < bytes.size()) {
        std::uint64_t tail = 0;  // zeros are neither CR nor LF
        std::memcpy(&tail, bytes.data() + i, bytes.size() - i);
        if (!pairedInBlock(tail)) return false;
    }
    return carriedCr == 0 && (all & kHighBits) == 0;
}

namespace {

// The one mapping the bus-error handler may mend: a signal handler has only globals to go by.
std::atomic<std::uintptr_t> guardedStart{0};
std::atomic<std::uintptr_t> guardedEnd{0};
std::atomic<bool> guardedPageLost{false};
std::uintptr_t pageSize = 4096;

void onBusError(int signal, siginfo_t* info, void*) {
    const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
    if (address >= guardedStart.load() && address < guardedEnd.load()) {
        // The file was cut short: zeros take the place of the page it no longer has, and the
        // read that faulted is tried again.
        void* page = reinterpret_cast<void*>(address & ~(pageSize - 1));
        if (::mmap(page, pageSize, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) !=
            MAP_FAILED) {
            guardedPageLost.store(true);
            return;
        }
    }
    // Not a page of the input: what a bus error does without this handler.
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

// Puts the handler's guard over the mapping at `start`; false when the handler could not be
// installed.
bool guard(const void* start, std::size_t size) {
    static const bool installed = [] {
        pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
        struct sigaction action {};
        action.sa_sigaction = onBusError;
        action.sa_flags = SA_SIGINFO;
        sigemptyset(&action.sa_mask);
        return ::sigaction(SIGBUS, &action, nullptr) == 0;
    }();
    if (!installed) return false;
    guardedPageLost.store(false);
    guardedStart.store(reinterpret_cast<std::uintptr_t>(start));
    guardedEnd.store(reinterpret_cast<std::uintptr_t>(start) + size);
    return true;
}

// Takes the guard off the mapping at `start`, if it is still the one guarded.
void unguard(const void* start) {
    if (guardedStart.load() != reinterpret_cast<std::uintptr_t>(start)) return;
    guardedStart.store(0);
    guardedEnd.store(0);
}

}  // namespace

InputFile::~InputFile() {
    if (!mapped_) return;
    unguard(mappedText_.data());
    ::munmap(const_cast<char*>(mappedText_.data()), mappedText_.size());
}

bool InputFile::changedWhileRead() const {
    return mapped_ && guardedPageLost.load() &&
           guardedStart.load() == reinterpret_cast<std::uintptr_t>(mappedText_.data());
}

void InputFile::passed(std::size_t bytesRead) {
    // In steps of a few megabytes: one call gives back many pages.
    if (mapped_ && bytesRead >= givenBack_ + kKeptBytes + kGiveBackStep)
        giveBack(bytesRead - kKeptBytes);
}

bool InputFile::contains(std::string_view needle) {
    const std::string_view text = this->text();
    if (!mapped_) return text.find(needle) != std::string_view::npos;
    // A stretch at a time, each given back once looked at; each reaches into the next by the
    // needle's length less one, so that none is missed.
    bool found = false;
    for (std::size_t from = 0; !found && from < text.size(); from += kGiveBackStep) {
        found = text.substr(from, kGiveBackStep + needle.size() - 1).find(needle) !=
                std::string_view::npos;
        giveBack(from + kGiveBackStep);
    }
    givenBack_ = 0;  // a run reads it all again
    return found;
}

void InputFile::giveBack(std::size_t upTo) {
    // The mapping starts at a page, and each stretch given back ends at one.
    const auto start = reinterpret_cast<std::uintptr_t>(mappedText_.data());
    const std::uintptr_t from = start + givenBack_;
    const std::uintptr_t to = (start + std::min(upTo, mappedText_.size())) & ~(pageSize - 1);
    if (to <= from) return;
    ::madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
    givenBack_ = to - start;
}

bool InputFile::map(int fd, std::size_t size, TextTally& tally) {
    void* at = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (at == MAP_FAILED) return false;
    // Unguarded, a file cut short meanwhile would end the program: read it instead.
    if (!guard(at, size)) {
        ::munmap(at, size);
        return false;
    }
    ::madvise(at, size, MADV_WILLNEED);  // read ahead what the page cache lacks
    mappedText_ = std::string_view(static_cast<const char*>(at), size);
    // Looked at a few megabytes at a time, each given back once looked at, so that the whole
    // file is never in this program's memory at once. A CR LF is never split.
    bool itself = true;
    for (std::size_t from = 0; itself && from < size;) {
        std::size_t to = std::min(size, from + kGiveBackStep);
        if (to < size && mappedText_[to - 1] == '\r') ++to;
        const std::string_view stretch = mappedText_.substr(from, to - from);
        itself = decodesToItself(stretch);
        tally.add(stretch);
        if (tally.sawNul()) itself = false;
        giveBack(to);
        from = to;
    }
    givenBack_ = 0;  // the run reads it all again
    if (itself && tally.isText() && !guardedPageLost.load()) {
        mapped_ = true;
        return true;
    }
    unguard(at);
    ::munmap(at, size);
    mappedText_ = {};
    return false;
}

bool InputFile::open(const std::string& path, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        struct stat st {};
        const bool known = ::fstat(fd, &st) == 0;
        if (known && (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) || S_ISSOCK(st.st_mode))) {
            ::close(fd);
            error = "Cannot read " + path + ": it is a device, not a document";
            return false;
        }
        TextTally mappedTally;
        const bool mapped = known && S_ISREG(st.st_mode) && st.st_size > 0 &&
                            map(fd, static_cast<std::size_t>(st.st_size), mappedTally);
        if (mapped) {
            ::close(fd);
            return true;
        }
    }
    // Read from the descriptor already open: a pipe opened a second time would wait for a
    // writer that has gone. A mapping that was not taken may have counted part of the file:
    // counted again here.
    TextTally tally;
    std::string bytes;
    std::FILE* file = fd >= 0 ? ::fdopen(fd, "rb") : nullptr;
    if (file == nullptr && fd >= 0) ::close(fd);
    const bool read = file != nullptr ? readAndClose(file, path, bytes, error, &tally)
                                      : readWholeFile(path, bytes, error, &tally);
    if (!read) return false;
    if (!tally.isText()) {
        error = path + " is not a text document";
        return false;
    }
    // The 8-bit set and well-formed UTF-8 decode where they lie. Any other text the editor
    // reads (UTF-16, UTF-8 with a byte order mark or a broken sequence) goes through its reader
    // first; what it gives is UTF-8, which decodes as any UTF-8 input does.
    const TextEncoding encoding = textEncodingOf(bytes);
    const bool inPlace = encoding == TextEncoding::Cp1252 ||
                         (encoding == TextEncoding::Utf8 && decodesAsUtf8OrAscii(bytes));
    if (!inPlace) {
        DecodedTextFile decodedFile = decodeTextFile(bytes);
        if (decodedFile.error) {
            textError_ = decodedFile.error;
            error = decodedFile.error->kind == TextFileError::Kind::NotText
                        ? path + " is not a text document"
                        : path + ": " + describe(*decodedFile.error);
            return false;
        }
        if (decodedFile.encoding != TextEncoding::Cp1252) {
            bytes.clear();
            bytes.shrink_to_fit();
            bytes = std::move(decodedFile.utf8);
        }
    }
    decoded_ = decodeInputBytes(std::move(bytes));
    return true;
}

}  // namespace tavilkora
