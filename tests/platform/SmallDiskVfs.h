/*
 * Puts a byte budget in front of SQLite's default file system by registering a wrapper VFS for as
 * long as the object lives. Open places the real file handle directly behind our own and installs
 * a method table that forwards each call to it. Calls that can grow a file first ask Fits, and
 * Resize then books the size the real file system reports. SQLite calls back through plain
 * function pointers, so the budget, the table and the real VFS are static and shared, which is why
 * two instances cannot coexist.
 */
#pragma once
#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <string>

namespace korvex {

/// A disk of a few hundred kilobytes for SQLite, without root: while one lives it is SQLite's default
/// file system, passing everything to the real one but refusing, with SQLITE_FULL as a full disk
/// does, any write or size hint that would take the files it has open past `capacity` bytes. A
/// file's size counts in full (no sparse files), and the shared-memory index counts as the real one
/// would (32 KB). One at a time.
class SmallDiskVfs {
public:
    explicit SmallDiskVfs(sqlite3_int64 capacityBytes) {
        capacity = capacityBytes;
        used.clear();
        real = sqlite3_vfs_find(nullptr);
        vfs = *real;
        vfs.zName = "korvex-small-disk";
        // SQLite allocates szOsFile bytes for each open file, so this must cover our header plus
        // all that the real VFS needs behind it.
        vfs.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
        vfs.xOpen = &Open;
        vfs.xDelete = &Delete;
        sqlite3_vfs_register(&vfs, 1);
    }
    ~SmallDiskVfs() {
        sqlite3_vfs_unregister(&vfs);
        // Registering the real VFS again with 1 makes it the default, as it was before the
        // constructor ran.
        sqlite3_vfs_register(real, 1);
    }
    SmallDiskVfs(const SmallDiskVfs&) = delete;
    SmallDiskVfs& operator=(const SmallDiskVfs&) = delete;

private:
    static constexpr sqlite3_int64 kShmBytes = 32 * 1024;

    struct File {
        // Must stay the first member: SQLite sees only a sqlite3_file pointer, and Of casts it
        // back to File.
        sqlite3_file base;  // our methods
        std::string* name;  // key into `used`
        // The real handle begins right after this struct, in the extra space reserved through
        // szOsFile.
        sqlite3_file* inner() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };

    static inline sqlite3_vfs* real = nullptr;
    static inline sqlite3_vfs vfs{};
    static inline sqlite3_int64 capacity = 0;
    // Keyed by name, so several connections to one database share one entry and its bytes count
    // once.
    static inline std::map<std::string, sqlite3_int64> used;  // bytes by file name
    static inline sqlite3_io_methods methods{};

    static sqlite3_int64 Total() {
        sqlite3_int64 total = 0;
        for (const auto& [name, bytes] : used) total += bytes;
        return total;
    }
    static File& Of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
    // True when `name` may grow to `bytes`.
    static bool Fits(const std::string& name, sqlite3_int64 bytes) {
        // Swaps the file's current size for the wanted one: with 190 KB used of 200 and a 50 KB
        // file, growing it to 60 KB fits and to 61 KB does not. The second test lets a file be
        // rewritten or shrunk within its present size even when the disk is already over capacity.
        return Total() - used[name] + bytes <= capacity || bytes <= used[name];
    }
    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        File& ours = Of(file);
        // SQLite passes a null name for temporary files, and a std::string cannot be built from
        // null.
        ours.name = new std::string(name ? name : "");
        // The real VFS gets the original pointer and not our copy, because SQLite keeps URI
        // parameters behind the name's terminator.
        int code = real->xOpen(real, name, ours.inner(), flags, outFlags);
        if (code != SQLITE_OK) {
            delete ours.name;
            // SQLite calls xClose after a failed open if pMethods is set, which would delete the
            // name a second time.
            ours.base.pMethods = nullptr;
            return code;
        }
        // The table is shared and refilled on each open. Every entry needs a wrapper that steps to
        // inner(), since a real method called with our handle would read our header as its own
        // data.
        methods = *ours.inner()->pMethods;
        methods.xClose = &Close;
        methods.xWrite = &Write;
        methods.xTruncate = &Truncate;
        methods.xFileControl = &FileControl;
        methods.xShmMap = &ShmMap;
        methods.xRead = [](sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
            return Of(f).inner()->pMethods->xRead(Of(f).inner(), data, amount, offset);
        };
        methods.xSync = [](sqlite3_file* f, int flags) {
            return Of(f).inner()->pMethods->xSync(Of(f).inner(), flags);
        };
        methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
            return Of(f).inner()->pMethods->xFileSize(Of(f).inner(), size);
        };
        methods.xLock = [](sqlite3_file* f, int lock) {
            return Of(f).inner()->pMethods->xLock(Of(f).inner(), lock);
        };
        methods.xUnlock = [](sqlite3_file* f, int lock) {
            return Of(f).inner()->pMethods->xUnlock(Of(f).inner(), lock);
        };
        methods.xCheckReservedLock = [](sqlite3_file* f, int* out) {
            return Of(f).inner()->pMethods->xCheckReservedLock(Of(f).inner(), out);
        };
        methods.xSectorSize = [](sqlite3_file* f) {
            return Of(f).inner()->pMethods->xSectorSize(Of(f).inner());
        };
        methods.xDeviceCharacteristics = [](sqlite3_file* f) {
            return Of(f).inner()->pMethods->xDeviceCharacteristics(Of(f).inner());
        };
        methods.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
            return Of(f).inner()->pMethods->xShmLock(Of(f).inner(), offset, n, flags);
        };
        methods.xShmBarrier = [](sqlite3_file* f) { Of(f).inner()->pMethods->xShmBarrier(Of(f).inner()); };
        methods.xShmUnmap = [](sqlite3_file* f, int deleteFlag) {
            used.erase(*Of(f).name + "-shm");
            return Of(f).inner()->pMethods->xShmUnmap(Of(f).inner(), deleteFlag);
        };
        methods.xFetch = nullptr;  // no memory mapping: every page goes through xRead
        methods.xUnfetch = nullptr;
        // Version 2 includes the shared-memory methods that WAL needs but leaves out xFetch and
        // xUnfetch.
        methods.iVersion = 2;
        ours.base.pMethods = &methods;
        sqlite3_int64 size = 0;
        ours.inner()->pMethods->xFileSize(ours.inner(), &size);
        // A file that already has content takes up budget from the moment it is opened.
        used[*ours.name] = size;
        return SQLITE_OK;
    }
    static int Delete(sqlite3_vfs*, const char* name, int syncDir) {
        used.erase(name);
        return real->xDelete(real, name, syncDir);
    }
    static int Close(sqlite3_file* file) {
        File& ours = Of(file);
        int code = ours.inner()->pMethods->xClose(ours.inner());
        // Frees just the name, as the handle's memory belongs to SQLite. The entry in `used`
        // stays, so a closed file's bytes go on counting until Delete.
        delete ours.name;
        return code;
    }
    static int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
        File& ours = Of(file);
        // Refused before anything is written, so a full disk leaves no partial write. Writing 4096
        // bytes at offset 8192 asks for a size of 12288.
        if (!Fits(*ours.name, offset + amount)) return SQLITE_FULL;
        int code = ours.inner()->pMethods->xWrite(ours.inner(), data, amount, offset);
        Resize(ours);
        return code;
    }
    static int Truncate(sqlite3_file* file, sqlite3_int64 size) {
        File& ours = Of(file);
        if (!Fits(*ours.name, size)) return SQLITE_FULL;
        int code = ours.inner()->pMethods->xTruncate(ours.inner(), size);
        Resize(ours);
        return code;
    }
    static int FileControl(sqlite3_file* file, int op, void* argument) {
        File& ours = Of(file);
        // The op is tested first because the argument points to a size only for this op.
        if (op == SQLITE_FCNTL_SIZE_HINT && !Fits(*ours.name, *static_cast<sqlite3_int64*>(argument)))
            return SQLITE_FULL;
        int code = ours.inner()->pMethods->xFileControl(ours.inner(), op, argument);
        // A file control can change the file's size without a write, so the size is read back here
        // too.
        Resize(ours);
        return code;
    }
    static int ShmMap(sqlite3_file* file, int region, int regionBytes, int extend, void volatile** memory) {
        File& ours = Of(file);
        const std::string shm = *ours.name + "-shm";
        // Charged once per database, and only when SQLite asks to create the index; with `extend`
        // zero it merely looks for an existing one.
        if (extend && !used.count(shm)) {
            if (Total() + kShmBytes > capacity) return SQLITE_FULL;
            used[shm] = kShmBytes;
        }
        return ours.inner()->pMethods->xShmMap(ours.inner(), region, regionBytes, extend, memory);
    }
    static void Resize(File& ours) {
        sqlite3_int64 size = 0;
        // If the size cannot be read, the last known one stays booked.
        if (ours.inner()->pMethods->xFileSize(ours.inner(), &size) == SQLITE_OK) used[*ours.name] = size;
    }
};

}  // namespace korvex
