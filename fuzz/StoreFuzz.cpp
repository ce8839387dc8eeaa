// Opens the input as save.db. Whatever the bytes, opening must not crash, and a write made after
// opening must be there when the save is opened again: a damaged file is moved aside, never
// allowed to eat new progress.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/Log.h"
#include "platform/store/KeyValueStore.h"

using korvex::KeyValueStore;
namespace fs = std::filesystem;

namespace {

const fs::path& Folder() {
    static const fs::path folder = [] {
        // Memory-backed when the system has it: every run writes and syncs a whole save.
        char pattern[] = "/dev/shm/korvex-fuzz-store-XXXXXX";
        if (!fs::is_directory("/dev/shm")) std::strcpy(pattern, "/tmp/korvex-fuzz-store-XXXXXX");
        const char* made = mkdtemp(pattern);
        if (!made) std::abort();
        return fs::path(made);
    }();
    return folder;
}

void Empty(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    korvex::Log::SetEcho(false);
    Folder();  // made before the exit hook, so it is destroyed after it
    std::atexit([] { fs::remove_all(Folder()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path& folder = Folder();
    Empty(folder);
    {
        std::ofstream file(folder / KeyValueStore::kFileName, std::ios::binary);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    {
        KeyValueStore store(folder);
        // Reads of whatever was loaded, of every type.
        store.GetInt("CashInBank");
        store.GetFloat("CashInBank");
        store.GetString("CashInBank");
        store.SetInt("CashInBank", 4242);
        store.CommitFrame();
    }
    KeyValueStore reopened(folder);
    if (reopened.IsPersistent() && reopened.GetInt("CashInBank") != 4242) std::abort();
    korvex::Log::Clear();
    return 0;
}
