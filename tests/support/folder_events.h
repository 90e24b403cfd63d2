// The names of the files that appear in one folder (created or moved in), as the kernel reports them, so a test can
// react the moment another process starts writing there. Linux only (inotify).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace test_support {

class FolderEvents {
public:
    explicit FolderEvents(const std::filesystem::path& folder);
    ~FolderEvents();
    FolderEvents(const FolderEvents&) = delete;
    FolderEvents& operator=(const FolderEvents&) = delete;

    bool watching() const { return watch_ >= 0; }
    // To wait on with poll().
    int fd() const { return fd_; }
    // The names that appeared since the last call, in order; call it when fd() is readable.
    std::vector<std::string> read_appeared();

private:
    int fd_ = -1;
    int watch_ = -1;
};

}  // namespace test_support
