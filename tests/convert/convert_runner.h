/*
 * Runs the converter through the shell from inside a test's folder and hands back its exit status
 * and both output streams, which pass through two hidden files in that folder.
 */
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tavilkora::testing {

struct Outcome {
    // Stays -1 when the shell did not exit normally.
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the converter in `dir` without a display and without QT_QPA_PLATFORM, as a script would.
inline Outcome convert(const std::filesystem::path& dir, const std::vector<std::string>& args,
                       const std::string& program = TAVILKORA_CONVERT) {
    // Words are only wrapped in single quotes, so none of them may contain one.
    std::string command =
        "cd '" + dir.string() + "' && env -u QT_QPA_PLATFORM -u DISPLAY '" + program + "'";
    for (const auto& a : args) command += " '" + a + "'";
    command += " >.out 2>.err";
    Outcome o;
    const int raw = std::system(command.c_str());
    o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream out(dir / ".out", std::ios::binary);
    o.out.assign(std::istreambuf_iterator<char>(out), {});
    std::ifstream err(dir / ".err", std::ios::binary);
    o.err.assign(std::istreambuf_iterator<char>(err), {});
    return o;
}

}  // namespace tavilkora::testing
