#include "convert/temporary_files.h"

#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace tavilkora {

namespace {

// A signal may be handled on any thread of the process: `used` orders the path's bytes before
// it for the handler's thread too.
struct Slot {
    std::atomic<bool> used{false};
    char path[PATH_MAX] = {};
};

Slot slots[kMaxTemporaryFiles];

constexpr int kCleanedSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Async-signal-safe: reads the table, unlink() and raise() only.
static_assert(std::atomic<bool>::is_always_lock_free, "the handler reads it");

extern "C" void removeAndReraise(int signal) {
    for (Slot& slot : slots) {
        if (slot.used) ::unlink(slot.path);
    }
    // SA_RESETHAND put the default action back; the signal is blocked while it is handled, and
    // comes through once the handler returns.
    ::raise(signal);
}

void installHandlers() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    for (const int signal : kCleanedSignals) {
        struct sigaction old {};
        if (::sigaction(signal, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = removeAndReraise;
        sigemptyset(&action.sa_mask);
        for (const int other : kCleanedSignals) sigaddset(&action.sa_mask, other);
        action.sa_flags = SA_RESETHAND;
        ::sigaction(signal, &action, nullptr);
    }
}

// Keeps the cleaned signals away while the table changes, so that the handler never sees a
// half-written slot nor a file that exists but is not in the table yet.
class SignalsHeld {
  public:
    SignalsHeld() {
        sigset_t held;
        sigemptyset(&held);
        for (const int signal : kCleanedSignals) sigaddset(&held, signal);
        ::pthread_sigmask(SIG_BLOCK, &held, &saved_);
    }
    ~SignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &saved_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

  private:
    sigset_t saved_;
};

}  // namespace

int createTemporaryFile(char* pattern) {
    const std::size_t length = std::strlen(pattern);
    if (length >= PATH_MAX) {
        errno = ENAMETOOLONG;
        return -1;
    }
    installHandlers();
    const SignalsHeld held;
    int slot = 0;
    while (slot < kMaxTemporaryFiles && slots[slot].used) ++slot;
    if (slot == kMaxTemporaryFiles) {
        errno = EMFILE;
        return -1;
    }
    const int fd = ::mkostemp(pattern, O_CLOEXEC);
    if (fd < 0) return -1;
    ::close(fd);
    std::memcpy(slots[slot].path, pattern, length + 1);
    slots[slot].used = true;
    return slot;
}

void forgetTemporaryFile(int slot) {
    if (slot < 0 || slot >= kMaxTemporaryFiles) return;
    const SignalsHeld held;
    slots[slot].used = false;
}

void removeTemporaryFile(int slot) {
    if (slot < 0 || slot >= kMaxTemporaryFiles) return;
    const SignalsHeld held;
    ::unlink(slots[slot].path);
    slots[slot].used = false;
}

}  // namespace tavilkora
