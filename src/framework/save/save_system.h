#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/errors.h"
#include "framework/save/save_value.h"

namespace Piecemeal::Tessavine::Lite::Utils {

enum class SaveMode {
  Normal,  ///< Writes now, unless the cooldown is running.
  Force,   ///< Writes now, even during the cooldown.
  Skip,    ///< Changes memory only.
};

/// Typed values under text keys that outlive the run; see `SaveValue` for the types.
/// An empty key, and a change to a reserved one, raise an `ArgumentError`.
class ISaveSystem {
 public:
  /// Gets true once the file is written and false when the operation is refused. A write that is held
  /// back calls nothing; the change goes out with the next write that passes.
  using SavedCallback = std::function<void(bool)>;

  virtual ~ISaveSystem() = default;

  /// Loads the file, in place of what is in memory, and says whether it matches its digest.
  /// Until then every key reads as absent.
  virtual bool InitSaveData() = 0;

  /// The default stands in for a value that is absent, null or unreadable.
  template <class T>
  T GetValue(std::string_view key, T defaultValue) const {
    const std::optional<std::string> text = FindText(key);
    try {
      return text ? SaveValue::Decode<T>(*text).value_or(defaultValue) : defaultValue;
    } catch (const ContentError&) {
      return defaultValue;
    }
  }

  /// With no default, an absent value gives none, and one that is null or unreadable raises an `Error`.
  template <class T>
  std::optional<T> GetValue(std::string_view key, std::nullopt_t) const {
    const std::optional<std::string> text = FindText(key);
    if (!text) return std::nullopt;
    if (std::optional<T> value = SaveValue::Decode<T>(*text)) return value;
    throw InvalidOperationError("Trying to get value of type " + SaveValue::TypeName<T>() +
                                " from save system. The saved value and default value was null");
  }

  /// A value that the file could not give back as it was, such as a NaN or a text that is not UTF-8,
  /// is refused, and the key keeps its old value.
  template <class T>
  void SetValue(std::string_view key, const T& value, SaveMode saveMode = SaveMode::Normal,
                const SavedCallback& savedToFileCallback = {}) {
    std::string text;
    try {
      text = SaveValue::Encode(value);
    } catch (const ArgumentError& error) {
      if (savedToFileCallback) savedToFileCallback(false);
      throw ArgumentError("The value for " + std::string(key) + " cannot be saved: " + error.what());
    }
    SetText(key, std::move(text), saveMode, savedToFileCallback);
  }

  /// Removing an absent key counts as refused.
  virtual void RemoveKey(std::string_view key, SaveMode saveMode = SaveMode::Normal,
                         const SavedCallback& savedToFileCallback = {}) = 0;
  /// Skips absent keys, and saves only when it removed one.
  virtual void RemoveKeys(const std::vector<std::string>& keys, SaveMode saveMode = SaveMode::Normal,
                          const SavedCallback& savedToFileCallback = {}) = 0;
  virtual void RemoveAllData(const SavedCallback& savedToFileCallback = {}) = 0;
  bool HasKey(std::string_view key) const { return FindText(key).has_value(); }
  /// A write that fails raises an `Error` and leaves the old file whole.
  virtual void SaveData(SaveMode saveMode = SaveMode::Normal,
                        const SavedCallback& savedToFileCallback = {}) = 0;

 private:
  virtual std::optional<std::string> FindText(std::string_view key) const = 0;
  virtual void SetText(std::string_view key, std::string text, SaveMode saveMode,
                       const SavedCallback& savedToFileCallback) = 0;
};

}  // namespace Piecemeal::Tessavine::Lite::Utils
