#pragma once

namespace korvex {

/// How the save keeps its log of a commit in progress. The desktop uses a write-ahead log. In the
/// browser the file system (emscripten's, synced to IndexedDB) has no shared memory for the log's
/// index, so the save uses a rollback journal that is cut to zero bytes after each commit: between
/// frames the database file alone holds every committed key, which is what the page copies to
/// IndexedDB.
#ifdef __EMSCRIPTEN__
inline constexpr const char* kJournalModePragma = "PRAGMA journal_mode = TRUNCATE";
#else
inline constexpr const char* kJournalModePragma = "PRAGMA journal_mode = WAL";
#endif

}  // namespace korvex
