/*
 * Opens an SQLite file and runs statements with bound values, giving each row back as text cells.
 * The constructor begins an exclusive transaction before it applies the schema, and later `Run`
 * calls join it while it is open. Closing the connection before a commit rolls the changes back.
 */
#include "platform/stand_ins/database.h"

#include <stdexcept>

#include <sqlite3.h>

namespace brevanta {
namespace {

int Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const auto* number = std::get_if<double>(&value))
        return sqlite3_bind_double(statement, index, *number);
    // A null pointer would be NULL rather than an empty text.
    const auto text = std::get<std::string_view>(value);
    // `SQLITE_STATIC` means that SQLite keeps the pointer and makes no copy, so the text must last
    // until the statement is finalised at the end of `Run`.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

Database::Row ReadRow(sqlite3_stmt* statement) {
    Database::Row row(sqlite3_column_count(statement));
    for (int column = 0; std::string & cell : row) {
        // The pointer is null for NULL and for an empty value; both leave the cell empty.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        if (bytes) cell.assign(bytes, sqlite3_column_bytes(statement, column));
        ++column;
    }
    return row;
}

}  // namespace

Database::Database(const std::filesystem::path& file, const char* schema, std::chrono::milliseconds patience)
    : connection_(nullptr, sqlite3_close) {
    std::filesystem::create_directories(file.parent_path());
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    // SQLite usually gives a connection even when opening fails. Owning it first gets it closed,
    // and lets `Check` read its message.
    connection_.reset(opened);
    Check(result);
    // Has to precede BEGIN EXCLUSIVE, which would otherwise fail at once while another connection
    // holds a lock.
    sqlite3_busy_timeout(opened, static_cast<int>(patience.count()));
    Run("BEGIN EXCLUSIVE");
    Check(sqlite3_exec(opened, schema, nullptr, nullptr, nullptr));
}

std::vector<Database::Row> Database::Run(std::string_view sql, std::initializer_list<Value> values) {
    sqlite3_stmt* statement = nullptr;
    Check(
        sqlite3_prepare_v2(connection_.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finaliser(statement, sqlite3_finalize);
    // SQL parameters count from 1, hence the increment before use.
    for (int index = 0; const Value& value : values) Check(Bind(statement, ++index, value));

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement));
    // `SQLITE_DONE` is the normal end but differs from `SQLITE_OK`, so `Check` would throw on it.
    if (result != SQLITE_DONE) Check(result);
    return rows;
}

void Database::Check(int result) const {
    if (result != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(connection_.get()));
}

}  // namespace brevanta
