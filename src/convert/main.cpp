// tavilkora-convert: converts without a window and links no GUI toolkit, so that it starts at
// once. The PDF is printed and measured here with the FreeType faces it is drawn with; only the
// screen's text is handed to tavilkora-convert-layout, because the output pane measures with
// Qt's font metrics, whose advances and line height FreeType's do not match to the twip (the
// lines of the benchmark document wrap elsewhere).
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "base/unwritten.h"
#include "convert/convert_run.h"
#include "convert/options.h"
#include "convert/plain_environment.h"
#include "script/data_folder.h"

namespace {

constexpr const char* kLayoutProgram = "tavilkora-convert-layout";

// Where an installed program's helpers lie, relative to the program's folder.
constexpr const char* kInstalledHelperFolder = "../libexec/tavilkora";

std::filesystem::path programFolder() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path(".") : self.parent_path();
}

// Runs tavilkora-convert-layout with the same arguments: beside this program, or among the
// installed helpers. Returns only when it cannot be started. The helper takes this process's
// place, so a signal sent to the converter ends the helper itself, which removes its temporary
// files: it never outlives the converter.
int runLayoutProgram(char** argv) {
    const std::filesystem::path folder = programFolder();
    std::filesystem::path helper = folder / kLayoutProgram;
    std::error_code ec;
    if (!std::filesystem::exists(helper, ec))
        helper = (folder / kInstalledHelperFolder / kLayoutProgram).lexically_normal();
    ::execv(helper.c_str(), argv);
    std::cerr << "tavilkora-convert: cannot run " << tavilkora::visibleText(helper.string()) << ": "
              << std::strerror(errno) << '\n';
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    tavilkora::Options options;
    if (std::optional<int> stop = tavilkora::parseOptions(argc, argv, options)) return *stop;
    if (options.target == tavilkora::Target::Screen) return runLayoutProgram(argv);
    tavilkora::PlainEnvironment environment(tavilkora::dataFolderFor(programFolder()));
    return tavilkora::convertAll(options, environment);
}
