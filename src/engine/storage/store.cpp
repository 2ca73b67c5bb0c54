/*
 * Holds the tables in memory and mirrors them in a SQLite file. The first access loads them, Set
 * and Erase change the rows and note the keys in unsaved, and Commit writes those keys in one
 * transaction. A damaged file is set aside and rebuilt from memory. After other failures the rows
 * stay usable, and saving is tried again later unless _memoryOnly forbids it.
 */
#include "engine/storage/store.h"

#include "engine/core/log.h"
#include "engine/scene/application.h"

namespace Piecemeal {
namespace {

namespace fs = std::filesystem;

/// Moves the database and its journal to the first free name.
fs::path SetAside(const fs::path& file) {
  // Tries "store.db.damaged", then "store.db.damaged2", "store.db.damaged3" and so on.
  fs::path aside = file.string() + ".damaged";
  for (int number = 2; fs::exists(aside); ++number) {
    aside = fmt::format("{}.damaged{}", file.string(), number);
  }
  fs::rename(file, aside);
  // SQLite finds these two by the database's name. Left behind, they would lie beside the new
  // file; often they do not exist, so that error is ignored.
  for (const char* suffix : {"-wal", "-shm"}) {
    std::error_code absent;
    fs::rename(file.string() + suffix, aside.string() + suffix, absent);
  }
  return aside;
}

}  // namespace

Store::Store() : _file(Application::Current().dataFolder / "store.db") {}

Store::~Store() {
  // Gives changes that an earlier commit failed to write one last try.
  _changed |= _failing;
  Commit();
}

const std::string* Store::Find(StoreTable table, std::string_view key) {
  const auto& rows = Loaded(table).rows;
  const auto found = rows.find(key);
  // Points into the rows, so it must be used before the key is set again or erased.
  return found == rows.end() ? nullptr : &found->second;
}

void Store::Set(StoreTable table, std::string_view key, std::string value) {
  if (const std::string* old = Find(table, key); old && *old == value) return;
  Loaded(table).rows[std::string(key)] = std::move(value);
  Loaded(table).unsaved.emplace(key);
  _changed = true;
}

void Store::Erase(StoreTable table, std::string_view key) {
  if (Loaded(table).rows.erase(std::string(key)) == 0) return;
  // The key stays in unsaved with no row, which WriteUnsaved carries out as a plain deletion.
  Loaded(table).unsaved.emplace(key);
  _changed = true;
}

void Store::Commit() {
  if (_memoryOnly) _changed = false;
  if (!_changed) return;
  // What the listeners set is written with the rest, and asks for no commit of its own.
  beforeCommit.Fire();
  // Cleared even if writing fails: the next try then waits for another change or the destructor,
  // while the keys remain in unsaved.
  _changed = false;
  try {
    if (!_database) Connect();
    WriteUnsaved();
    _failing = false;
  } catch (const DatabaseError& error) {
    // Closing drops the open transaction, and the next commit connects afresh.
    _database.reset();
    if (error.damaged) {
      ReplaceDamagedFile(error.what());
    } else {
      ReportFailure(error.what());
    }
  }
}

Store::Table& Store::Loaded(StoreTable table) {
  // The flag is set first, so a failed load is not repeated on each access.
  if (!std::exchange(_loaded, true)) Load();
  return _tables.at(static_cast<size_t>(table));
}

void Store::Load() {
  try {
    Connect();
    ReadTables(*_database);
  } catch (const DatabaseError& error) {
    _database.reset();
    // Reading may have stopped halfway, and half a table must not pass for a whole one.
    for (Table& table : _tables) table.rows.clear();
    std::error_code unknown;
    // A folder in the file's place is not reported as damage, but it too has to be moved away
    // before a database can be made.
    if (error.damaged || fs::is_directory(_file, unknown)) return ReplaceDamagedFile(error.what());
    ReportFailure(error.what());
    // The file may hold progress that this run cannot see, and a later write would bury it.
    _memoryOnly = fs::exists(_file, unknown);
    LoadSnapshot();
  }
}

void Store::LoadSnapshot() {
  try {
    Database snapshot(_file, Database::Access::Snapshot);
    ReadTables(snapshot);
  } catch (const DatabaseError&) {
    for (Table& table : _tables) table.rows.clear();
  }
}

void Store::Connect() {
  std::error_code reportedByOpening;
  fs::create_directories(_file.parent_path(), reportedByOpening);
  _database.emplace(_file, Database::Access::ReadWrite);
  // A commit is then one append to the journal: safe from a kill, and with no wait for the disk.
  _database->Run("PRAGMA journal_mode = WAL");
  _database->Run("PRAGMA synchronous = NORMAL");
  for (const Table& table : _tables) {
    _database->Run(fmt::format("CREATE TABLE IF NOT EXISTS {} (key TEXT PRIMARY KEY, value {} NOT NULL)",
                               table.name, table.valueType));
  }
}

void Store::ReadTables(Database& database) {
  for (Table& table : _tables) {
    database.Run(fmt::format("SELECT key, value FROM {}", table.name), {},
                 [&](std::string_view key, std::string_view value) { table.rows[std::string(key)] = value; });
  }
}

void Store::WriteUnsaved() {
  // Takes the write lock at the start, so another writer is met before any row has changed.
  _database->Run("BEGIN IMMEDIATE");
  for (const Table& table : _tables) {
    for (const std::string& key : table.unsaved) {
      // Deleting first lets one path serve new, changed and erased keys; only those that still
      // have a row are inserted again.
      _database->Run(fmt::format("DELETE FROM {} WHERE key = ?", table.name), {key});
      const auto row = table.rows.find(key);
      if (row == table.rows.end()) continue;
      _database->Run(fmt::format("INSERT INTO {} (key, value) VALUES (?, ?)", table.name),
                     {key, row->second});
    }
  }
  _database->Run("COMMIT");
  // Only after COMMIT, so a failure before it leaves the keys for the next try.
  for (Table& table : _tables) table.unsaved.clear();
}

void Store::ReplaceDamagedFile(std::string_view problem) {
  for (Table& table : _tables) {
    // The new file starts empty, so each row in memory has to be written, not just the changed
    // ones. After a failed load there are no rows.
    for (const auto& [key, value] : table.rows) table.unsaved.insert(key);
  }
  try {
    const fs::path aside = SetAside(_file);
    Log::Error("{} is damaged ({}) and was set aside as {}", _file.string(), problem,
               aside.filename().string());
    Connect();
    // Errors from renaming the file arrive here too, as filesystem_error is a runtime_error.
    WriteUnsaved();
  } catch (const std::runtime_error& error) {
    _database.reset();
    ReportFailure(error.what());
  }
}

void Store::ReportFailure(std::string_view problem) {
  // Only the first of several failures in a row is logged; a commit that succeeds clears the flag.
  if (std::exchange(_failing, true)) return;
  Log::Error("Progress cannot be saved to {}: {}", _file.string(), problem);
}

}  // namespace Piecemeal
