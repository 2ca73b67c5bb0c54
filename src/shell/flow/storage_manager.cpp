/*
 * Keeps level progress in the preferences, writing a default the first time an absent key is read.
 */
#include "shell/flow/storage_manager.h"

#include <algorithm>

#include "engine/storage/preferences.h"

namespace Piecemeal::Zuvel {
namespace {

constexpr int kFirstLevel = 1;

}  // namespace

int StorageManager::LoadOrCreateKeyInt(std::string_view key, int defaultValue) {
  if (!Preferences::HasKey(key)) Preferences::SetInt(key, defaultValue);
  return Preferences::GetInt(key, defaultValue);
}

int StorageManager::CurrentLevel() {
  // A stored number below 1 is raised on reading only: 0 comes back as 1, while the preference
  // stays 0.
  return std::max(LoadOrCreateKeyInt(kCurrentLevelKey, kFirstLevel), kFirstLevel);
}

void StorageManager::SetCurrentLevel(int level) { Preferences::SetInt(kCurrentLevelKey, level); }

// An absent key starts out as true; a stored value other than 1 reads as false.
bool StorageManager::InLevelTransition() { return LoadOrCreateKeyInt(kInLevelTransitionKey, 1) == 1; }

void StorageManager::SetInLevelTransition(bool inTransition) {
  Preferences::SetInt(kInLevelTransitionKey, inTransition ? 1 : 0);
}

}  // namespace Piecemeal::Zuvel
