#include "platform/CheckedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace korvex {

CheckedFile::CheckedFile(std::string filePath) : path(std::move(filePath)) {
    descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) Fail("cannot create");
}

CheckedFile::~CheckedFile() {
    if (!closed) Close();
}

void CheckedFile::Fail(const char* step) {
    if (error.empty()) error = std::string(step) + " " + path + ": " + std::strerror(errno);
}

void CheckedFile::Write(std::span<const uint8_t> bytes) {
    if (Failed()) return;
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(descriptor, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            if (wrote == 0) errno = ENOSPC;
            Fail("cannot write");
            return;
        }
        done += static_cast<size_t>(wrote);
    }
}

bool CheckedFile::Close() {
    if (closed) return !Failed();
    closed = true;
    const bool opened = descriptor >= 0;
    if (opened) {
        // Some file systems report a full disk only when the data is handed over at the close.
        if (::close(descriptor) != 0) Fail("cannot finish writing");
        descriptor = -1;
    }
    if (Failed()) {
        // Only a file this opened is removed: one it could not open is not its to touch.
        struct stat status {};
        if (opened && ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode)) ::unlink(path.c_str());
        return false;
    }
    return true;
}

std::string CheckedFile::WriteWhole(const std::string& path, std::span<const uint8_t> bytes) {
    CheckedFile file(path);
    file.Write(bytes);
    file.Close();
    return file.Error();
}

}  // namespace korvex
