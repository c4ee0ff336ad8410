// tavilkora-convert's run: each input of the command line converted in turn by one Conversion,
// which loads each table, romaniser and suggester once for all of them (conversion.h).
#include "convert/convert_run.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <map>
#include <new>
#include <system_error>

#include "convert/conversion.h"
#include "convert/output_guard.h"

namespace tavilkora {

namespace {

using convert::Conversion;
using convert::Reporter;

// The progress of a batch on a terminal: one line, drawn over itself, once the batch has run
// for a second or has many files.
class BatchProgress {
  public:
    explicit BatchProgress(std::size_t total)
        : total_(total),
          shown_(::isatty(STDERR_FILENO) == 1),
          start_(std::chrono::steady_clock::now()) {}

    // Draws the line for the input `name`, the next after `done` others; true when it is drawn.
    bool before(std::size_t done, const std::string& name) {
        if (!shown_) return false;
        const auto elapsed = std::chrono::steady_clock::now() - start_;
        if (total_ < kManyFiles && elapsed < std::chrono::seconds(1)) return false;
        drawn_ = true;
        std::cerr << "\r\x1b[K[" << done + 1 << '/' << total_ << "] " << visibleText(name) << '\r'
                  << std::flush;
        return true;
    }

    ~BatchProgress() {
        if (drawn_) std::cerr << "\r\x1b[K" << std::flush;
    }

  private:
    static constexpr std::size_t kManyFiles = 20;
    std::size_t total_;
    bool shown_;
    bool drawn_ = false;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace

std::string outputExtension(Target target) {
    switch (target) {
        case Target::Html:
            return "htm";
        case Target::Pdf:
            return "pdf";
        case Target::UnicodeHtml:
            return "html";
        case Target::Screen:
        case Target::UnicodeText:
        case Target::Romanise:
        case Target::Suggest:
        case Target::None:
            break;
    }
    return "txt";
}

namespace {

// Converts one input; running out of memory ends this input alone, its output as it was (the
// temporary file goes as the run unwinds).
int convertOrSayOutOfMemory(Conversion& conversion, const std::string& inputPath,
                            const std::string& outputPath, const Reporter& reporter) {
    try {
        return conversion.convertFile(inputPath, outputPath, reporter);
    } catch (const std::bad_alloc&) {
        return reporter.fileError("out of memory converting " + inputPath + "; " + outputPath +
                                  " was not written");
    }
}

// Makes the folder `folder` with its parents where they do not exist yet; false, said on
// standard error, when it cannot be made (or is a file).
bool createFolder(const std::string& folder) {
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec)) return true;
    std::filesystem::create_directories(folder, ec);
    if (!ec && std::filesystem::is_directory(folder, ec)) return true;
    if (!ec) ec = std::make_error_code(std::errc::not_a_directory);
    Reporter{}.fileError("cannot create the folder " + folder + ": " + ec.message());
    return false;
}

int convertAllInputs(const Options& options, ConvertEnvironment& environment) {
    Conversion conversion(options, environment);
    if (std::optional<int> stop = conversion.prepare()) return *stop;
    const bool batch = !options.outDir.empty();
    std::vector<std::string> outputs;
    for (const std::string& inputPath : options.inputPaths) {
        outputs.push_back(batch ? (std::filesystem::path(options.outDir) /
                                   (std::filesystem::path(inputPath).stem().string() + "." +
                                    outputExtension(options.target)))
                                      .string()
                                : options.outputPath);
    }
    // Writing over a file the run reads would destroy what is being converted: refused before
    // anything is written.
    {
        std::vector<ReadFile> reads =
            dataFilesOf(conversion.settings.tablePath, conversion.fontFolder(),
                        conversion.settings.script.font);
        for (const std::string& inputPath : options.inputPaths)
            reads.push_back({"input", inputPath});
        const std::vector<OutputClash> clashes = outputClashes(outputs, reads);
        for (const OutputClash& clash : clashes)
            Reporter{batch ? options.inputPaths[clash.output] : ""}.fileError(clash.message);
        if (!clashes.empty()) return 2;
    }
    if (!batch)
        return convertOrSayOutOfMemory(conversion, options.inputPaths.front(), options.outputPath,
                                       Reporter{});
    if (!createFolder(options.outDir)) return 2;

    int worst = 0;
    std::map<std::string, std::string> writtenBy;  // output path -> the input it came from
    BatchProgress progress(options.inputPaths.size());
    for (std::size_t k = 0; k < options.inputPaths.size(); ++k) {
        const std::string& inputPath = options.inputPaths[k];
        const Reporter reporter{inputPath, progress.before(k, inputPath)};
        const std::string& outputPath = outputs[k];
        // Two inputs of one name would write one output; the first keeps it.
        const auto [earlier, isNew] = writtenBy.emplace(outputPath, inputPath);
        if (!isNew) {
            worst = std::max(worst, reporter.fileError("not converted: its output " + outputPath +
                                                       " is that of " + earlier->second));
            continue;
        }
        worst =
            std::max(worst, convertOrSayOutOfMemory(conversion, inputPath, outputPath, reporter));
    }
    return worst;
}

}  // namespace

int convertAll(const Options& options, ConvertEnvironment& environment) {
    try {
        return convertAllInputs(options, environment);
    } catch (const std::bad_alloc&) {
        return Reporter{}.fileError("out of memory");
    }
}

}  // namespace tavilkora
