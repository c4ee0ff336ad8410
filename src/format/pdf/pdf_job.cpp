/*
 * Sets up what a PDF run needs and carries its bytes to a file. PdfJob builds one font cache, used
 * by both the device and the measure surface, and gives the device a callback that turns a word's
 * codes into Unicode. PdfFileWriter opens its file at construction, takes bytes through writer()
 * and reports the first error from finish(), which has to be called to learn of one, since the
 * destructor drops the result of closing.
 */
#include "format/pdf/pdf_job.h"

#include <cerrno>
#include <cstring>

namespace tavilkora {

FontLocator fontsInFolders(std::vector<std::filesystem::path> folders) {
    return [folders = std::move(folders)](std::string_view fontName) -> std::filesystem::path {
        // A font name is a family name, never a path.
        if (fontName.empty() || fontName.find('/') != std::string_view::npos) return {};
        for (const std::filesystem::path& folder : folders) {
            // Folder order outranks extension: an .otf in the first folder wins over a .ttf in the
            // second.
            for (const char* extension : {".ttf", ".otf"}) {
                std::filesystem::path candidate = folder / (std::string(fontName) + extension);
                std::error_code ec;
                if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
            }
        }
        return {};
    };
}

PdfJob::PdfJob(PdfPrinterDevice::Writer write, double widthInches, double heightInches,
               FontLocator locate, std::string tableFont, const GlyphDecoder* decoder)
    : tableFont_(std::move(tableFont)), decoder_(decoder) {
    // The callback holds this and reads members declared before device_, so they are destroyed
    // after the device.
    auto toUnicode = [this](std::string_view fontName, std::string_view codes) -> std::string {
        if (fontName == tableFont_) return decoder_ ? decoder_->decode(codes, &unknown_) : "";
        return latin_.decode(codes);
    };
    device_ = std::make_unique<PdfPrinterDevice>(widthInches, heightInches,
                                                 std::make_shared<FontFaces>(std::move(locate)),
                                                 toUnicode, std::move(write));
    measure_ = std::make_unique<FreeTypeMeasureSurface>(device_->fontFaces());
}

PdfFileWriter::PdfFileWriter(std::filesystem::path file) : path_(std::move(file)) {
    errno = 0;
    file_ = std::fopen(path_.c_str(), "wb");
    if (file_ == nullptr) openError_ = errno != 0 ? errno : EIO;
}

PdfFileWriter::~PdfFileWriter() {
    if (file_ != nullptr) std::fclose(file_);
}

PdfPrinterDevice::Writer PdfFileWriter::writer() {
    // The returned function points at this object, which must outlive it; after finish() it
    // refuses bytes.
    return [this](std::string_view bytes) {
        if (file_ == nullptr || writeFailed_) return false;
        errno = 0;
        if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
            writeFailed_ = true;
            writeError_ = errno != 0 ? errno : EIO;
            return false;
        }
        return true;
    };
}

bool PdfFileWriter::finish(std::string& error) {
    const std::string name = path_.string();
    if (file_ == nullptr) {
        error = "Cannot write " + name + ": " + std::strerror(openError_);
        return false;
    }
    errno = 0;
    const bool flushed = std::fflush(file_) == 0;
    // Saved now because the fclose below may overwrite errno. Flushing can fail for bytes that
    // fwrite had only buffered.
    const int flushError = errno;
    errno = 0;
    const bool closed = std::fclose(file_) == 0;
    const int closeError = errno;
    file_ = nullptr;
    if (writeFailed_ || !flushed || !closed) {
        // The earliest failure gives the reason, as later ones may merely follow from it.
        const int why = writeFailed_ ? writeError_ : !flushed ? flushError : closeError;
        error = "Cannot write " + name + ": " + std::strerror(why != 0 ? why : EIO);
        return false;
    }
    return true;
}

}  // namespace tavilkora
