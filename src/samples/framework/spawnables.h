#pragma once

#include <memory>

#include "engine/inject/pool.h"
#include "engine/scene/component.h"
#include "framework/save/save_system.h"
#include "samples/framework/loggers.h"

namespace Piecemeal::Tessavine::Lite::Samples {

/// What the sample's factories make. Each only logs what it does.
class ISpawnable {
 public:
  virtual ~ISpawnable() = default;

  virtual void Hit() = 0;
  virtual void Heal(int points) = 0;
};

using SpawnableFactory = Factory<Ref<ISpawnable>>;

/// A product that is a component, and gets its logger by injection.
class SampleSpawnableSceneMonster final : public Component, public ISpawnable {
 public:
  static void Describe(Type<SampleSpawnableSceneMonster>& type);

  void Construct(std::shared_ptr<ILogger> logger) { _logger = std::move(logger); }

  void Hit() override;
  void Heal(int points) override;

 private:
  std::shared_ptr<ILogger> _logger;
};

/// A product that is a plain object.
class SpawnableMonster final : public ISpawnable {
 public:
  explicit SpawnableMonster(std::shared_ptr<ILogger> logger) : _logger(std::move(logger)) {}

  void Hit() override;
  void Heal(int points) override;

 private:
  std::shared_ptr<ILogger> _logger;
};

/// A product made from an argument and two services. Its health lies in the save file.
class SpawnableHero final : public ISpawnable {
 public:
  /// `Create` takes the healing speed.
  using Factory = Piecemeal::Factory<std::unique_ptr<SpawnableHero>, float>;

  SpawnableHero(float speed, std::shared_ptr<ILogger> logger, std::shared_ptr<Utils::ISaveSystem> saveSystem)
      : _logger(std::move(logger)), _saveSystem(std::move(saveSystem)), _healSpeed(speed) {}

  void Hit() override;
  void Heal(int points) override;

 private:
  std::shared_ptr<ILogger> _logger;
  std::shared_ptr<Utils::ISaveSystem> _saveSystem;
  float _healSpeed;
};

}  // namespace Piecemeal::Tessavine::Lite::Samples
