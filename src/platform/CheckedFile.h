#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace korvex {

/// A file written with every write and the close checked, so a full disk, a file-size limit or a
/// device such as /dev/full is reported rather than leaving a cut file behind a success. On failure
/// the partial file is removed when it is a plain file (a device named as the target stays).
class CheckedFile {
public:
    /// Creates or truncates `path` for writing; check Failed() / Error() afterwards.
    explicit CheckedFile(std::string path);
    /// Closes (and on failure removes) the file if Close was not called.
    ~CheckedFile();
    CheckedFile(const CheckedFile&) = delete;
    CheckedFile& operator=(const CheckedFile&) = delete;

    /// Appends all of `bytes`; does nothing once an earlier step failed.
    void Write(std::span<const uint8_t> bytes);
    /// Closes the file; true when every step from the open to the close succeeded.
    bool Close();

    bool Failed() const { return !error.empty(); }
    /// What failed and why ("cannot write /dev/full: No space left on device"), empty while fine.
    const std::string& Error() const { return error; }

    /// Writes `bytes` as the whole of `path`; empty on success, else the failure.
    static std::string WriteWhole(const std::string& path, std::span<const uint8_t> bytes);

private:
    void Fail(const char* step);

    std::string path;
    int descriptor = -1;
    bool closed = false;
    std::string error;
};

}  // namespace korvex
