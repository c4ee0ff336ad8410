// tavilkora-convert: converts without a window. The HTML and Unicode outputs need no fonts to
// measure with, so this program links no GUI toolkit and starts at once; the screen and PDF
// outputs are handed to tavilkora-convert-layout, which measures with the program's fonts.
#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "base/unwritten.h"
#include "convert/convert_run.h"
#include "convert/options.h"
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

// Fonts are looked up without starting a GUI toolkit: the program's fonts by their file names
// (Family.ttf or Family.otf in the fonts folder), any other through fontconfig, which is set up
// only when such a font is asked for.
class PlainEnvironment : public tavilkora::ConvertEnvironment {
  public:
    PlainEnvironment() : folder_(tavilkora::dataFolderFor(programFolder())) {}
    ~PlainEnvironment() override {
        if (config_ != nullptr) FcConfigDestroy(config_);
    }

    const std::filesystem::path& dataFolder() const override { return folder_; }

    bool installed(const std::string& font) override {
        if (font.empty() || font.find('/') != std::string::npos) return false;
        for (const char* extension : {".ttf", ".otf"}) {
            std::error_code ec;
            if (std::filesystem::is_regular_file(folder_ / "fonts" / (font + extension), ec))
                return true;
        }
        return installedInSystem(font);
    }

  private:
    // Whether fontconfig lists a font whose family is exactly `font`.
    bool installedInSystem(const std::string& font) {
        if (config_ == nullptr) config_ = FcInitLoadConfigAndFonts();
        if (config_ == nullptr) return false;
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(font.c_str()));
        FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
        FcFontSet* fonts = FcFontList(config_, pattern, objects);
        bool found = false;
        for (int i = 0; fonts != nullptr && i < fonts->nfont && !found; ++i) {
            FcChar8* family = nullptr;
            for (int k = 0;
                 FcPatternGetString(fonts->fonts[i], FC_FAMILY, k, &family) == FcResultMatch; ++k)
                found = found || font == reinterpret_cast<const char*>(family);
        }
        if (fonts != nullptr) FcFontSetDestroy(fonts);
        FcObjectSetDestroy(objects);
        FcPatternDestroy(pattern);
        return found;
    }

    std::filesystem::path folder_;
    FcConfig* config_ = nullptr;
};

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
    std::cerr << "tavilkora-convert: cannot run " << tavilkora::visibleText(helper.string())
              << ": " << std::strerror(errno) << '\n';
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    tavilkora::Options options;
    if (std::optional<int> stop = tavilkora::parseOptions(argc, argv, options)) return *stop;
    if (tavilkora::targetMeasures(options.target)) return runLayoutProgram(argv);
    PlainEnvironment environment;
    return tavilkora::convertAll(options, environment);
}
