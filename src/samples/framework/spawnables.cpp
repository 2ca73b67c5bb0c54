/*
 * Implements the monsters and the hero, whose actions are log lines. Only the hero changes stored
 * data: its health lies under one fixed key, so all heroes share it.
 */
#include "samples/framework/spawnables.h"

#include "engine/core/fields/type.h"

namespace Piecemeal::Tessavine::Lite::Samples {
namespace {

constexpr std::string_view kHealthKey = "LiteSamples_HeroHealth";
constexpr int kStartingHealth = 100;

}  // namespace

void SampleSpawnableSceneMonster::Describe(Type<SampleSpawnableSceneMonster>& type) {
  // A component is added without constructor arguments, so the logger has to arrive through
  // `Construct` before the first `Hit` or `Heal`.
  type.Inject(&SampleSpawnableSceneMonster::Construct);
}

void SampleSpawnableSceneMonster::Hit() { _logger->Log("SceneMonster hits"); }
void SampleSpawnableSceneMonster::Heal(int points) { _logger->Log("SceneMonster heals: " + ToText(points)); }

void SpawnableMonster::Hit() { _logger->Log("Monster hits"); }
void SpawnableMonster::Heal(int points) { _logger->Log("Monster heals: " + ToText(points)); }

void SpawnableHero::Hit() { _logger->Log("Hero hits"); }

// Starts from 100 when no health is stored: healing by 20 gives 120, and the next time 140.
void SpawnableHero::Heal(int points) {
  _logger->Log("Hero heals at speed: " + ToText(_healSpeed));
  // A stored health may be anything, so the sum saturates.
  const int health = ToInt(static_cast<double>(_saveSystem->GetValue(kHealthKey, kStartingHealth)) + points);
  _saveSystem->SetValue(kHealthKey, health);
  _logger->Log("Hero Current health: " + ToText(health));
}

}  // namespace Piecemeal::Tessavine::Lite::Samples
