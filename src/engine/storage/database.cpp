/*
 * Wraps one SQLite connection: the constructor opens it, Run prepares, binds and steps a
 * statement, and Check turns each failing result code into a DatabaseError.
 */
#include "engine/storage/database.h"

#include <fmt/core.h>
#include <sqlite3.h>

namespace Piecemeal {
namespace {

constexpr int kLongestLockWaitMs = 250;

// Escapes each byte, so that a question mark or percent sign in the path is not read as part of
// the URI: "/a" becomes "file:%2f%61?immutable=1". The immutable flag makes SQLite read without
// locks.
std::string SnapshotAddress(const std::filesystem::path& file) {
  std::string address = "file:";
  for (const unsigned char byte : file.string()) address += fmt::format("%{:02x}", byte);
  return address + "?immutable=1";
}

// The text is asked for before its size, because the conversion to text can change the size. The
// view holds only until the next step, and NULL gives an empty one.
std::string_view TextIn(sqlite3_stmt* statement, int index) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
  return {text, static_cast<size_t>(sqlite3_column_bytes(statement, index))};
}

/// Our statements are fixed, so one that is refused has met tables of another shape.
bool MeansDamage(int result) {
  return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR ||
         result == SQLITE_CONSTRAINT || result == SQLITE_MISMATCH;
}

}  // namespace

Database::Database(const std::filesystem::path& file, Access access) : _connection(nullptr, sqlite3_close) {
  const bool snapshot = access == Access::Snapshot;
  const std::string name = snapshot ? SnapshotAddress(file) : file.string();
  const int flags =
      snapshot ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  sqlite3* connection = nullptr;
  const int result = sqlite3_open_v2(name.c_str(), &connection, flags, nullptr);
  // Stored before the check, since SQLite usually hands out a connection even when opening fails.
  // Check reads its message from it, and it must be closed.
  _connection.reset(connection);
  Check(result);
  sqlite3_busy_timeout(connection, kLongestLockWaitMs);
}

void Database::Run(const std::string& sql, std::initializer_list<std::string_view> parameters,
                   const RowReader& readRow) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(_connection.get(), sql.c_str(), -1, &statement, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);
  int index = 0;
  for (const std::string_view text : parameters) {
    // Parameters count from 1. SQLITE_STATIC means that SQLite keeps no copy, so the texts must
    // last until the statement is finished.
    Check(sqlite3_bind_text64(statement, ++index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
  }
  int result = sqlite3_step(statement);
  for (; result == SQLITE_ROW; result = sqlite3_step(statement)) {
    if (readRow) readRow(TextIn(statement, 0), TextIn(statement, 1));
  }
  Check(result);
}

void Database::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_DONE) return;
  throw DatabaseError(sqlite3_errmsg(_connection.get()), MeansDamage(result));
}

}  // namespace Piecemeal
