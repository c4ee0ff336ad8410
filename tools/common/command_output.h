#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace tavilkora::tools {

// What `command` prints on its standard output; `ok` false when it could not run or failed.
inline std::string readCommand(const std::string& command, bool& ok) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    ok = pipe != nullptr;
    if (!ok) return out;
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0) out.append(buffer, n);
    ok = pclose(pipe.release()) == 0;
    return out;
}

}  // namespace tavilkora::tools
