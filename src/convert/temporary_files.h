#pragma once

namespace tavilkora {

// The temporary files of a run, removed when the run is ended by SIGTERM, SIGINT or SIGHUP:
// the handler unlinks each one and ends the process by the same signal, with its default
// action, so that the exit status says what happened. A signal the process was started with
// ignored (nohup) stays ignored.
//
// The handler may run at any moment, so the paths are kept in a fixed table it can read
// without allocating; a path is in the table from before the file exists until after it is
// gone or renamed.

// The number of temporary files that can be kept at once.
constexpr int kMaxTemporaryFiles = 8;

// Creates a temporary file from the mkstemp() pattern `pattern` (its XXXXXX replaced in place)
// and keeps it in the table; the slot it is kept in, or -1 with errno set when the file could
// not be created or the table is full. The file is created empty and closed.
int createTemporaryFile(char* pattern);

// Forgets the file of `slot` without removing it (it was renamed into place).
void forgetTemporaryFile(int slot);

// Removes the file of `slot` and forgets it.
void removeTemporaryFile(int slot);

}  // namespace tavilkora
