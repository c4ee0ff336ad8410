/*
 * Detects outputs that would overwrite a file the same run reads, by comparing what paths name on
 * disk and not how they are spelled. outputClashes() turns each read and each output into an
 * identity through identityOf() and reports the matches; dataFilesOf() builds a list of reads for
 * one table and its font. The results describe the file system at the moment of the call, since
 * nothing is opened or locked.
 */
#include "convert/output_guard.h"

#include <sys/stat.h>
#include <unistd.h>

#include "decode/glyph_decoder.h"

namespace tavilkora {

namespace {

// Links followed before a path counts as unresolvable, as the kernel's own limit.
constexpr int kMaxLinks = 40;

// The empty name keeps an existing folder distinct from a file to be created in it, which carries
// the same device and inode plus a name.
std::optional<FileIdentity> existing(const struct stat& st) {
    return FileIdentity{st.st_dev, st.st_ino, {}};
}

}  // namespace

std::optional<FileIdentity> identityOf(const std::string& path) {
    struct stat st {};
    if (path == "-") {
        // Only a file can be destroyed through it; a terminal or pipe is no file a run reads.
        if (::fstat(STDOUT_FILENO, &st) == 0 && S_ISREG(st.st_mode)) return existing(st);
        return std::nullopt;
    }
    std::filesystem::path at = path;
    // stat() follows a whole chain at once, so an existing file ends this on the first pass.
    // Further passes walk a dangling chain link by link, and the limit ends a cycle such as a -> b
    // -> a.
    for (int hops = 0; hops <= kMaxLinks; ++hops) {
        if (::stat(at.c_str(), &st) == 0) return existing(st);
        if (::lstat(at.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
            // A dangling link: the file would be created where it points.
            std::error_code ec;
            const std::filesystem::path to = std::filesystem::read_symlink(at, ec);
            if (ec) return std::nullopt;
            // A relative link counts from the folder holding it: /out/latest -> run1.txt leads to
            // /out/run1.txt.
            at = to.is_absolute() ? to : at.parent_path() / to;
            continue;
        }
        std::filesystem::path folder = at.parent_path();
        std::string name = at.filename().string();
        if (name.empty() || name == "." || name == "..") return std::nullopt;
        // A bare name such as new.txt has an empty parent, which stat() would reject; this way it
        // gets the same identity as ./new.txt.
        if (folder.empty()) folder = ".";
        if (::stat(folder.c_str(), &st) != 0) return std::nullopt;
        return FileIdentity{st.st_dev, st.st_ino, name};
    }
    return std::nullopt;
}

std::vector<ReadFile> dataFilesOf(const std::filesystem::path& tablePath,
                                  const std::filesystem::path& fontFolder,
                                  const std::string& font) {
    std::vector<ReadFile> files{{"table", tablePath.string()}};
    // A font name is a family name, never a path.
    if (font.empty() || font.find('/') != std::string::npos) return files;
    const std::filesystem::path tableFolder =
        tablePath.parent_path().empty() ? "." : tablePath.parent_path();
    // A folder may occur twice here, as when the program's fonts lie beside the table. The
    // repeated entries do no harm in outputClashes(), which stops at the first match.
    for (const std::filesystem::path& folder : {fontFolder, tableFolder / "fonts", tableFolder}) {
        const std::vector<ReadFile> candidates{{"manifest", manifestPathFor(folder, font).string()},
                                               {"font", (folder / (font + ".ttf")).string()},
                                               {"font", (folder / (font + ".otf")).string()}};
        for (const ReadFile& candidate : candidates) {
            struct stat st {};
            if (::stat(candidate.path.c_str(), &st) == 0) files.push_back(candidate);
        }
    }
    return files;
}

std::vector<OutputClash> outputClashes(const std::vector<std::string>& outputs,
                                       const std::vector<ReadFile>& reads) {
    // Runs parallel to `reads`, index for index.
    std::vector<std::optional<FileIdentity>> readIdentities;
    readIdentities.reserve(reads.size());
    for (const ReadFile& read : reads) readIdentities.push_back(identityOf(read.path));
    std::vector<OutputClash> clashes;
    for (std::size_t k = 0; k < outputs.size(); ++k) {
        const std::optional<FileIdentity> output = identityOf(outputs[k]);
        // Two empty optionals compare equal, so without this an output that cannot be resolved
        // would clash with a read that cannot be either.
        if (!output) continue;
        for (std::size_t r = 0; r < reads.size(); ++r) {
            if (readIdentities[r] != output) continue;
            const std::string written =
                outputs[k] == "-" ? std::string("standard output") : "the output " + outputs[k];
            clashes.push_back({k, "the " + reads[r].role + " " + reads[r].path + " and " + written +
                                      " are the same file"});
            break;
        }
    }
    return clashes;
}

}  // namespace tavilkora
