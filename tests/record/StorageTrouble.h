#pragma once
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

// Ways to make a folder refuse the record's writes, for a (child) process of a test: read-only, or a
// full disk.

// Makes the folder read-only for this process: as root, which every folder lets write, the process becomes
// the unprivileged user "nobody" first.
inline bool MakeReadOnly(const std::filesystem::path& folder) {
    if (geteuid() == 0) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            lchown(entry.path().c_str(), 65534, 65534);
        if (chown(folder.c_str(), 65534, 65534) != 0 || setgid(65534) != 0 || setuid(65534) != 0)
            return false;
    }
    return chmod(folder.c_str(), 0555) == 0 && access(folder.c_str(), W_OK) != 0;
}

// Ways to run out of room: a small tmpfs of the test's own (where the process may mount one), else a limit
// on the size of the files the process writes.
class Room {
  public:
    // Sets the room up for the folder in this (child) process; false when it cannot.
    bool SetUp(const std::filesystem::path& folder) {
        folder_ = folder;
        if (unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
            mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=2m") == 0) {
            tmpfs_ = true;
            return true;
        }
        signal(SIGXFSZ, SIG_IGN);
        return true;
    }
    // Fills the disk: the tmpfs with a file as large as it takes, else no byte more may be written.
    void Fill() {
        if (!tmpfs_) {
            const rlimit none{0, RLIM_INFINITY};
            setrlimit(RLIMIT_FSIZE, &none);
            return;
        }
        FILE* filler = std::fopen((folder_ / "filler").c_str(), "wb");
        const std::string block(4096, 'f');
        while (filler && std::fwrite(block.data(), 1, block.size(), filler) == block.size() &&
               std::fflush(filler) == 0) {
        }
        if (filler) std::fclose(filler);
    }
    void Free() {
        if (!tmpfs_) {
            const rlimit all{RLIM_INFINITY, RLIM_INFINITY};
            setrlimit(RLIMIT_FSIZE, &all);
            return;
        }
        std::filesystem::remove(folder_ / "filler");
    }
    const char* kind() const { return tmpfs_ ? "tmpfs" : "file size limit"; }

  private:
    std::filesystem::path folder_;
    bool tmpfs_ = false;
};
