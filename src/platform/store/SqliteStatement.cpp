/*
 * Owns one SQLite statement handle and passes calls through to it. The usual round is Prepare
 * once, then bind, Step or Run, and Reset for each use; the destructor finalizes the handle.
 */
#include "platform/store/SqliteStatement.h"

namespace korvex {

SqliteStatement::~SqliteStatement() { Finalize(); }

int SqliteStatement::Prepare(sqlite3* database, std::string_view sql) {
    // Releases an earlier statement first, so an object can be prepared again without leaking.
    Finalize();
    // The length is passed, so `sql` needs no terminating zero. On failure SQLite sets the handle
    // to null.
    return sqlite3_prepare_v3(database, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                              &statement, nullptr);
}

void SqliteStatement::Finalize() {
    if (statement != nullptr) sqlite3_finalize(statement);
    statement = nullptr;
}

int SqliteStatement::BindInt(int parameter, int64_t value) {
    return sqlite3_bind_int64(statement, parameter, value);
}

int SqliteStatement::BindDouble(int parameter, double value) {
    return sqlite3_bind_double(statement, parameter, value);
}

int SqliteStatement::BindText(int parameter, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may go before Step.
    return sqlite3_bind_text64(statement, parameter, value.data(), value.size(), SQLITE_TRANSIENT,
                               SQLITE_UTF8);
}

int SqliteStatement::Step() { return sqlite3_step(statement); }

void SqliteStatement::Reset() {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

int SqliteStatement::Run() {
    int result = Step();
    Reset();
    // A row counts as success, so callers compare with SQLITE_DONE alone.
    return result == SQLITE_ROW ? SQLITE_DONE : result;
}

int SqliteStatement::ColumnType(int column) const { return sqlite3_column_type(statement, column); }

int64_t SqliteStatement::ColumnInt(int column) const { return sqlite3_column_int64(statement, column); }

double SqliteStatement::ColumnDouble(int column) const { return sqlite3_column_double(statement, column); }

std::string SqliteStatement::ColumnText(int column) const {
    // The text is fetched before its size, because fetching may convert the value and change its
    // byte count.
    const unsigned char* text = sqlite3_column_text(statement, column);
    int bytes = sqlite3_column_bytes(statement, column);
    if (text == nullptr || bytes <= 0) return {};
    return std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(bytes));
}

}  // namespace korvex
