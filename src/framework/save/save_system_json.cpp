/*
 * Keeps the values in memory as a list of keys and texts, and writes the whole list at each save.
 * A change to a key goes through Put or Erase, which load the file first if nothing is loaded yet,
 * and then through SaveData, which writes at once, does nothing, or arms a held-back write. Write
 * stamps the time and version, replaces the file, disarms whatever was held back, and stores the
 * new digest through a second SaveSystemJson that has hashing off.
 */
#include "framework/save/save_system_json.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "engine/scene/config.h"
#include "engine/scene/timers.h"
#include "engine/storage/digests.h"
#include "engine/storage/files.h"
#include "engine/storage/json_line.h"

namespace Piecemeal::Tessavine::Lite::Utils {
namespace {

constexpr std::string_view kTimeStampSaveKey = "_timestamp";
constexpr std::string_view kVersionSaveKey = "_v";
constexpr std::string_view kDigestKey = "hash";
constexpr const char* kEmptyKeyMessage = "Key must have a value";

void Tell(const ISaveSystem::SavedCallback& callback, bool saved) {
  if (callback) callback(saved);
}

/// Refuses a key that a caller may not change; `change` is "set" or "removed".
void RequireOrdinaryKey(std::string_view key, std::string_view change,
                        const ISaveSystem::SavedCallback& callback) {
  if (!key.empty() && key != kTimeStampSaveKey && key != kVersionSaveKey) return;
  // The callback hears of the refusal before the exception leaves, so a caller that relies on
  // either one learns of it.
  Tell(callback, false);
  if (key.empty()) throw ArgumentError(kEmptyKeyMessage);
  throw ArgumentError(fmt::format("{} is reserved for SaveSystem and cannot be {} by user", key, change));
}

SaveValue::Bytes DigestOf(std::string_view contents) {
  return Digests::HmacMd5(Config::Get("saveDigestKey").AsText(), contents);
}

}  // namespace

SaveSystemJson::SaveSystemJson(std::string fileName, bool saveCooldown, float saveCooldownFrequency,
                               bool useHash)
    : _fileName(std::move(fileName)),
      _saveCooldown(saveCooldown),
      _saveCooldownFrequency(saveCooldownFrequency),
      _useHash(useHash) {}

SaveSystemJson::SaveSystemJson(std::string fileName, bool useHash)
    : _fileName(std::move(fileName)), _useHash(useHash) {}

void SaveSystemJson::RemoveKey(std::string_view key, SaveMode saveMode,
                               const SavedCallback& savedToFileCallback) {
  RequireOrdinaryKey(key, "removed", savedToFileCallback);
  if (Erase(key)) {
    SaveData(saveMode, savedToFileCallback);
  } else {
    Tell(savedToFileCallback, false);
  }
}

void SaveSystemJson::RemoveKeys(const std::vector<std::string>& keys, SaveMode saveMode,
                                const SavedCallback& savedToFileCallback) {
  bool removedAny = false;
  for (const std::string& key : keys) {
    RequireOrdinaryKey(key, "removed", savedToFileCallback);
    removedAny |= Erase(key);
  }
  if (removedAny) SaveData(saveMode, savedToFileCallback);
}

void SaveSystemJson::RemoveAllData(const SavedCallback& savedToFileCallback) {
  // Starts from an engaged, empty list, so Loaded will not bring the old file back. The version
  // goes with the rest, and the write that follows stores 0 again.
  _savedData.emplace();
  SaveData(SaveMode::Force, savedToFileCallback);
}

void SaveSystemJson::SaveData(SaveMode saveMode, const SavedCallback& savedToFileCallback) {
  // Nothing is armed here: the change stays in memory until some later write takes the whole list
  // with it.
  if (saveMode == SaveMode::Skip) return;
  if (saveMode == SaveMode::Normal && IsCoolingDown()) {
    HoldBack();
    return;
  }
  Write(savedToFileCallback);
}

void SaveSystemJson::HoldBack() {
  // One pending write is enough, since it saves the list as it stands when it fires, including
  // changes made after it was armed.
  if (_heldBack.IsAlive()) return;
  _heldBack = Lifetime();
  // With the last save at 100.0, a frequency of 1 and the clock at 100.4, the timer is set for the
  // remaining 0.6 seconds.
  const double cooldownLeft = _lastSaveTime + _saveCooldownFrequency - Time::Now(Clock::Real);
  Timers::After(
      _heldBack, static_cast<float>(cooldownLeft), [this] { WriteHeldBack(); }, Clock::Real);
  Application& application = Application::Current();
  // The timer and both listeners share one lifetime, so the first successful write by any route
  // ends them all. They capture this, so the object has to stay where it is while a write is held
  // back.
  application.onFocusChanged.Add(_heldBack, [this](bool hasFocus) {
    if (!hasFocus) WriteHeldBack();
  });
  application.onQuit.Add(_heldBack, [this] { WriteHeldBack(); });
}

void SaveSystemJson::WriteHeldBack() {
  try {
    Write({});
  } catch (const FileError& error) {
    Log::Error("TESSAVINE LITE: {}", error.what());
  }
}

void SaveSystemJson::Write(const SavedCallback& savedToFileCallback) {
  // This comes first because Put loads the file if need be: the version lookup below then sees the
  // stored number, and the loop can dereference the list.
  Put(kTimeStampSaveKey, DateTime::Now().ToInvariantText());
  // A version that is absent or not a number counts as -1, so the first write stores 0, and a
  // stored 4 becomes 5.
  const int64_t lastVersion = ParseInt(FindText(kVersionSaveKey).value_or("")).value_or(-1);
  Put(kVersionSaveKey, std::to_string(lastVersion + 1));
  _isEmptySave = false;

  Json file;
  for (const auto& [key, text] : *_savedData) file[key] = text;
  Files::Replace(Path(), ToJsonLine(file));
  // Whatever was held back is on the disk now; one that fails to get there still waits.
  _heldBack.End();

  Tell(savedToFileCallback, true);
  // Set after the callback has run, so a Normal save made inside the callback is still judged by
  // the time of the write before this one.
  if (_saveCooldown) _lastSaveTime = Time::Now(Clock::Real);
  // The file is read back because the callback may have written it again.
  if (_useHash) OpenDigestFile().SetValue(kDigestKey, DigestOf(Files::ReadAll(Path())));
}

std::filesystem::path SaveSystemJson::Path() const { return Application::Current().dataFolder / _fileName; }

std::optional<std::string> SaveSystemJson::FindText(std::string_view key) const {
  if (key.empty()) throw ArgumentError(kEmptyKeyMessage);
  if (!_savedData) return std::nullopt;
  const auto found = std::ranges::find(*_savedData, key, &Entries::value_type::first);
  return found == _savedData->end() ? std::nullopt : std::optional(found->second);
}

void SaveSystemJson::SetText(std::string_view key, std::string text, SaveMode saveMode,
                             const SavedCallback& savedToFileCallback) {
  RequireOrdinaryKey(key, "set", savedToFileCallback);
  Put(key, std::move(text));
  SaveData(saveMode, savedToFileCallback);
}

bool SaveSystemJson::Load(Verdict verdict) {
  // Engaged before anything can throw: after a failed read or parse the list is empty, not absent,
  // and Loaded does not try the file again.
  _savedData.emplace();
  bool valid = false;
  try {
    if (!std::filesystem::exists(Path())) {
      // Creates the file so that the read below succeeds; the flag then makes Verify accept it
      // without opening a digest.
      Files::Replace(Path(), "");
      _isEmptySave = true;
    }
    const std::string contents = Files::ReadAll(Path());
    valid = Verify(contents, verdict);
    _savedData = Parse(contents);
  } catch (const std::runtime_error& error) {
    Log::Error("TESSAVINE LITE: {}", error.what());
  }
  return valid;
}

bool SaveSystemJson::Verify(std::string_view contents, Verdict verdict) const {
  const auto report = [verdict](std::string_view text) {
    if (verdict == Verdict::Logged) Log::Info("TESSAVINE LITE: Save data valid: {}", text);
  };
  if (_isEmptySave || !_useHash) {
    report("true - no hashing in use or save file is null");
    return true;
  }
  const bool valid =
      contents.empty() || OpenDigestFile().GetValue(kDigestKey, SaveValue::Bytes()) == DigestOf(contents);
  report(ToText(valid));
  return valid;
}

// The file is one object whose members are strings holding JSON themselves: a 5 saved through
// SetValue stands there as the string "5". Empty contents are not valid JSON, so they are answered
// before the parser sees them.
SaveSystemJson::Entries SaveSystemJson::Parse(std::string_view contents) const {
  Entries entries;
  if (contents.empty()) return entries;
  const ContentSource source(_fileName);
  const Json json = ParseJson(contents, _fileName);
  for (const auto& [key, value] : ContentValue(json, source).Members()) {
    // A bare number or flag, as a hand might write it, stands for its own text.
    const bool isBare = !value.IsText() && value.GetJson().is_primitive();
    entries.emplace_back(key, isBare ? value.GetJson().dump() : value.AsText());
  }
  return entries;
}

SaveSystemJson::Entries& SaveSystemJson::Loaded() {
  if (!_savedData) HashInit();
  return *_savedData;
}

void SaveSystemJson::Put(std::string_view key, std::string text) {
  Entries& entries = Loaded();
  const auto found = std::ranges::find(entries, key, &Entries::value_type::first);
  if (found == entries.end()) {
    entries.emplace_back(key, std::move(text));
  } else {
    found->second = std::move(text);
  }
}

bool SaveSystemJson::Erase(std::string_view key) {
  return std::erase_if(Loaded(), [key](const auto& entry) { return entry.first == key; }) > 0;
}

bool SaveSystemJson::IsCoolingDown() const {
  // A last save time of 0 means that nothing has been written yet, so the first write is not
  // delayed.
  return _saveCooldown && _lastSaveTime > 0 &&
         !HasTimeCome(_lastSaveTime + _saveCooldownFrequency, Clock::Real);
}

SaveSystemJson SaveSystemJson::OpenDigestFile() const {
  // Hashing must be off here, or writing the digest would call for a digest of its own without
  // end. There is no cooldown either, so the digest is written at once and no timer holds the
  // address of an object that is returned by value.
  SaveSystemJson digestFile(_fileName + "_hash", /*useHash=*/false);
  digestFile.HashInit();
  return digestFile;
}

}  // namespace Piecemeal::Tessavine::Lite::Utils
