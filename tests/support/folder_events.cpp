/*
 * Collects inotify events for one folder and hands out the names they carry. The constructor sets
 * up the watch, and read_appeared() drains what has queued up since.
 */
#include "support/folder_events.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace test_support {

FolderEvents::FolderEvents(const std::filesystem::path& folder) {
    // Non-blocking, so the read loop ends with EAGAIN instead of waiting.
    fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ >= 0) watch_ = ::inotify_add_watch(fd_, folder.c_str(), IN_CREATE | IN_MOVED_TO);
}

FolderEvents::~FolderEvents() {
    if (fd_ >= 0) ::close(fd_);
}

std::vector<std::string> FolderEvents::read_appeared() {
    std::vector<std::string> names;
    alignas(inotify_event) std::array<char, 4096> buffer{};
    for (;;) {
        const ssize_t got = ::read(fd_, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return names;  // EAGAIN: all read
        for (ssize_t at = 0; at < got;) {
            inotify_event event{};
            std::memcpy(&event, buffer.data() + at, sizeof event);
            // len includes padding zeros; the name ends at the first one, while the step below
            // skips them all.
            if (event.len > 0) names.emplace_back(buffer.data() + at + sizeof event);
            at += static_cast<ssize_t>(sizeof event + event.len);
        }
    }
}

}  // namespace test_support
