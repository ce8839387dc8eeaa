#pragma once
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace korvex {

/// One prepared SQLite statement, prepared once and reused: every value reaches SQLite through a
/// bound parameter, never through the SQL text. Parameter and column indices are as SQLite counts
/// them (parameters from 1, columns from 0). Functions that can fail return an SQLite result code.
class SqliteStatement {
public:
    SqliteStatement() = default;
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    int Prepare(sqlite3* database, std::string_view sql);
    bool IsPrepared() const { return statement != nullptr; }
    void Finalize();

    int BindInt(int parameter, int64_t value);
    int BindDouble(int parameter, double value);
    /// Copies the bytes; embedded zero bytes are kept.
    int BindText(int parameter, std::string_view value);

    /// SQLITE_ROW, SQLITE_DONE or an error code.
    int Step();
    /// Ready to run again, with every binding cleared.
    void Reset();
    /// Step once and reset: for statements that return no rows.
    int Run();

    int ColumnType(int column) const;
    int64_t ColumnInt(int column) const;
    double ColumnDouble(int column) const;
    std::string ColumnText(int column) const;

private:
    sqlite3_stmt* statement = nullptr;
};

}  // namespace korvex
