#pragma once

#include <filesystem>
#include <utility>

#include "engine/core/lifetime.h"
#include "framework/save/save_system.h"

namespace Piecemeal::Tessavine::Lite::Utils {

/// Keeps its values in one JSON file of the data folder, which each write replaces whole. With hashing, a
/// side file holds the file's HMAC-MD5 under the configuration's "saveDigestKey"; a file that does not
/// match is reported, and used all the same.
class SaveSystemJson final : public ISaveSystem {
 public:
  /// With `saveCooldown`, `Normal` writes are at least `saveCooldownFrequency` real seconds apart. What the
  /// cooldown holds back is written when it ends, when the game loses focus or quits, if no other write
  /// has taken it first.
  SaveSystemJson(std::string fileName, bool saveCooldown, float saveCooldownFrequency, bool useHash = true);
  /// Without a cooldown.
  SaveSystemJson(std::string fileName, bool useHash);

  bool InitSaveData() override { return Load(Verdict::Logged); }
  void RemoveKey(std::string_view key, SaveMode saveMode = SaveMode::Normal,
                 const SavedCallback& savedToFileCallback = {}) override;
  void RemoveKeys(const std::vector<std::string>& keys, SaveMode saveMode = SaveMode::Normal,
                  const SavedCallback& savedToFileCallback = {}) override;
  void RemoveAllData(const SavedCallback& savedToFileCallback = {}) override;
  void SaveData(SaveMode saveMode = SaveMode::Normal, const SavedCallback& savedToFileCallback = {}) override;

  /// Loads the file without a word on its digest.
  void HashInit() { Load(Verdict::Silent); }
  /// True from a load that found no file until the next write.
  bool IsEmptySave() const { return _isEmptySave; }
  void SetIsEmptySave(bool isEmptySave) { _isEmptySave = isEmptySave; }
  std::filesystem::path Path() const;

 private:
  enum class Verdict { Logged, Silent };
  /// Keys and the JSON texts of their values, in the order they were first set.
  using Entries = std::vector<std::pair<std::string, std::string>>;

  std::optional<std::string> FindText(std::string_view key) const override;
  void SetText(std::string_view key, std::string text, SaveMode saveMode,
               const SavedCallback& savedToFileCallback) override;

  bool Load(Verdict verdict);
  bool Verify(std::string_view contents, Verdict verdict) const;
  Entries Parse(std::string_view contents) const;
  /// Loads first if need be, so that an early write cannot wipe the file.
  Entries& Loaded();
  void Put(std::string_view key, std::string text);
  bool Erase(std::string_view key);
  bool IsCoolingDown() const;
  void HoldBack();
  /// Reports a failure, as nobody waits for this write.
  void WriteHeldBack();
  void Write(const SavedCallback& savedToFileCallback);
  SaveSystemJson OpenDigestFile() const;

  std::optional<Entries> _savedData;
  std::string _fileName;
  bool _saveCooldown = false;
  float _saveCooldownFrequency = 1;
  bool _useHash = true;
  double _lastSaveTime = 0;
  bool _isEmptySave = false;
  /// Alive while a held-back change waits to be written, with the timer and listeners that will write it.
  Lifetime _heldBack{Owner()};
};

}  // namespace Piecemeal::Tessavine::Lite::Utils
