#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/per_run.h"
#include "engine/storage/database.h"

namespace Piecemeal {

enum class StoreTable { Preferences, Records };

/// The file "store.db" behind `Preferences` and `Records`. It is read whole on first use and answers from
/// memory, so the game plays on whatever becomes of the file. A damaged file is set aside; any other
/// failure is reported once.
class Store {
 public:
  static Store& Current() { return PerRun<Store>(); }

  Store();
  ~Store();

  /// Null when there is no such key; good until the next write.
  const std::string* Find(StoreTable table, std::string_view key);
  void Set(StoreTable table, std::string_view key, std::string value);
  void Erase(StoreTable table, std::string_view key);

  /// Writes every change since the last commit in one transaction. What fails goes with the next change,
  /// or when the run ends.
  void Commit();

  /// Fires before a commit writes its changes, so that whoever watches the game from outside can note them
  /// before a kill could make the file the newer of the two, and so that rows held back can join them.
  Event<> beforeCommit;

 private:
  struct Table {
    std::string_view name;
    std::string_view valueType;
    std::map<std::string, std::string, std::less<>> rows = {};
    std::set<std::string> unsaved = {};
  };

  Table& Loaded(StoreTable table);
  void Load();
  void LoadSnapshot();
  void Connect();
  void ReadTables(Database& database);
  void WriteUnsaved();
  /// Sets the file aside and writes all that is in memory to a new one.
  void ReplaceDamagedFile(std::string_view problem);
  void ReportFailure(std::string_view problem);

  std::filesystem::path _file;
  std::optional<Database> _database;
  std::array<Table, 2> _tables{Table{"preferences", "INTEGER"}, Table{"records", "TEXT"}};
  bool _loaded = false;
  bool _memoryOnly = false;
  bool _changed = false;
  bool _failing = false;
};

}  // namespace Piecemeal
