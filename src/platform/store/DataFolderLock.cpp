#include "platform/store/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace korvex {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kFileName;
    // Never through a link: it could lock, or create, a file anywhere.
    descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    // A read-only folder can still hold an old lock file, and a shared reader can lock it all the same.
    if (descriptor < 0 && errno != ELOOP) descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0) {
        reason = "cannot open " + file.string() + ": " +
                 (errno == ELOOP ? std::string("it is a link, which the game does not follow") : std::strerror(errno));
        return;
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        status = Status::Held;
        return;
    }
    const int error = errno;
    status = error == EWOULDBLOCK ? Status::Busy : Status::Unavailable;
    reason = error == EWOULDBLOCK ? "another copy of the game is using " + folder.string()
                                  : "cannot lock " + file.string() + ": " + std::strerror(error);
    close(descriptor);
    descriptor = -1;
}

DataFolderLock::~DataFolderLock() {
    if (descriptor >= 0) close(descriptor);
}

}  // namespace korvex
