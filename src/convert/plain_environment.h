#pragma once

#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <memory>
#include <string>

#include "convert/convert_run.h"
#include "format/pdf/font_faces.h"

namespace tavilkora {

// What the converter needs of its surroundings without any GUI toolkit: the program's fonts
// found by their file names (Family.ttf or Family.otf in the fonts folder), any other through
// fontconfig, which is set up only when such a font is asked for; and PDF files printed by
// cairo with FreeType faces, measured with the same faces.
class PlainEnvironment : public ConvertEnvironment {
  public:
    explicit PlainEnvironment(std::filesystem::path dataFolder);
    ~PlainEnvironment() override;
    PlainEnvironment(const PlainEnvironment&) = delete;
    PlainEnvironment& operator=(const PlainEnvironment&) = delete;

    const std::filesystem::path& dataFolder() const override { return folder_; }

    bool installed(const std::string& font) override;

    // A PDF is drawn with the font file found beside the program or the table, or with the
    // system's font of exactly that family.
    bool fontFound(Target target, const std::string& font,
                   const std::filesystem::path& tableFolder) override;

    std::unique_ptr<PdfOutput> makePdf(const std::string& path, const PageParams& page,
                                       const std::string& tableFont,
                                       const std::filesystem::path& tableFolder,
                                       const GlyphDecoder* decoder) override;

  protected:
    // The font files a run with a table in `tableFolder` draws with: the program's own first.
    FontLocator fontFiles(const std::filesystem::path& tableFolder) const;

    // Whether fontconfig lists a font whose family is exactly `font`.
    bool installedInSystem(const std::string& font);

  private:
    std::filesystem::path folder_;
    FcConfig* config_ = nullptr;
};

}  // namespace tavilkora
