/*
 * Keeps integers as text in the Store's Preferences table; HasKey and GetInt share one Find, so
 * they agree on which keys are absent.
 */
#include "engine/storage/preferences.h"

#include "engine/core/text.h"
#include "engine/storage/store.h"

namespace Piecemeal::Preferences {
namespace {

std::optional<int> Find(std::string_view key) {
  const std::string* text = Store::Current().Find(StoreTable::Preferences, key);
  return text ? ParseInt(*text) : std::nullopt;
}

}  // namespace

bool HasKey(std::string_view key) { return Find(key).has_value(); }
int GetInt(std::string_view key, int defaultValue) { return Find(key).value_or(defaultValue); }
void SetInt(std::string_view key, int value) {
  Store::Current().Set(StoreTable::Preferences, key, ToText(value));
}

}  // namespace Piecemeal::Preferences
