#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace korvex {

/// An exclusive hold on a data folder, so that a second copy of the game cannot silently overwrite
/// this one's progress. The system drops it when the process ends, even in a crash.
class DataFolderLock {
public:
    static constexpr std::string_view kFileName = "korvex.lock";

    enum class Status {
        Held,         // this process holds the folder
        Busy,         // another process holds it
        Unavailable,  // no lock file can be opened (a read-only folder, say); nothing is held
    };

    /// Takes the lock through `folder`/korvex.lock without waiting; the folder must exist.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    Status GetStatus() const { return status; }
    /// Why the lock is not held, when it is not.
    const std::string& Reason() const { return reason; }

private:
    int descriptor = -1;
    Status status = Status::Unavailable;
    std::string reason;
};

}  // namespace korvex
