#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tavilkora {

// What a path names for the file system: an existing file by its device and inode (through
// links), a file that does not exist yet by the folder it would be created in and its name
// there (through a dangling link too), standard output ("-") by the file it is open on.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    std::string createdName;  // empty for an existing file

    bool operator==(const FileIdentity&) const = default;
};

// The identity of `path`; none when it can neither be found nor be created (its folder is
// missing).
std::optional<FileIdentity> identityOf(const std::string& path);

// A file a run reads and so must never write: an input, the table, a manifest or a font.
struct ReadFile {
    std::string role;  // "input", "table", "manifest", "font"
    std::string path;
};

// The table at `tablePath` and the files of its font `font` a run may read: its manifest and its
// font file, among the program's fonts in `fontFolder` and beside the table (in the table's
// folder and its fonts folder). Only those that exist.
std::vector<ReadFile> dataFilesOf(const std::filesystem::path& tablePath,
                                  const std::filesystem::path& fontFolder, const std::string& font);

// An output of a run that is one of the files it reads.
struct OutputClash {
    std::size_t output;   // index into the outputs
    std::string message;  // "the input a.txt and the output b.txt are the same file"
};

// Every output among `outputs` that is the same file as one of `reads`, or would be created as
// one of them.
std::vector<OutputClash> outputClashes(const std::vector<std::string>& outputs,
                                       const std::vector<ReadFile>& reads);

}  // namespace tavilkora
