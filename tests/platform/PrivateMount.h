#pragma once
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace korvex {

/// Disks that fill up and folders that cannot be written, made for real in a private mount
/// namespace: call these only in a child process (a death test's body), whose mounts vanish with it.
class PrivateMount {
public:
    /// True when this machine lets a child make private mounts (CI containers may not).
    static bool Available() {
        const pid_t child = fork();
        if (child == 0) _exit(Enter() ? 0 : 1);
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    /// Makes `folder` an empty disk of `bytes` bytes.
    static bool SmallDisk(const std::filesystem::path& folder, size_t bytes) {
        const std::string size = "size=" + std::to_string(bytes);
        return Enter() && mount("tmpfs", folder.c_str(), "tmpfs", 0, size.c_str()) == 0;
    }
    /// Makes `folder`, with what it holds, read-only.
    static bool ReadOnly(const std::filesystem::path& folder) {
        return Enter() && mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
               mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    // Root of a new namespace whose mounts never reach the machine's.
    static bool Enter() {
        return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    }
};

}  // namespace korvex
