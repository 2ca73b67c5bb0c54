#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/errors.h"

struct sqlite3;

namespace Piecemeal {

struct DatabaseError : Error {
  DatabaseError(const std::string& message, bool damaged) : Error(message), damaged(damaged) {}

  /// The file itself is at fault, not the disk, the folder or another process.
  bool damaged;
};

/// One SQLite connection. Every failure raises a `DatabaseError`; closing drops an open transaction.
class Database {
 public:
  /// A snapshot reads the file as it lies, and needs no right to write beside it.
  enum class Access { ReadWrite, Snapshot };
  using RowReader = std::function<void(std::string_view first, std::string_view second)>;

  Database(const std::filesystem::path& file, Access access);

  /// Runs one statement with `parameters` bound, handing over the first two columns of each row.
  void Run(const std::string& sql, std::initializer_list<std::string_view> parameters = {},
           const RowReader& readRow = {});

 private:
  void Check(int result) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace Piecemeal
