#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "samples/framework/spawnables.h"

namespace Piecemeal::Tessavine::Lite::Samples {

/// Writes, reads and removes a key of the save file as it starts.
class SampleSaveSystemUser final : public Component {
 public:
  static void Describe(Type<SampleSaveSystemUser>& type);

  void Construct(std::shared_ptr<Utils::ISaveSystem> saveSystem, std::shared_ptr<ILogger> logger);

 private:
  void Start() override;
  void TestSaving();
  void Report(const std::string& message) const;

  std::shared_ptr<Utils::ISaveSystem> _saveSystem;
  std::shared_ptr<ILogger> _logger;
};

/// Makes a product of each factory as it starts, and has them hit and heal.
class SampleInjectedFactoriesUser final : public Component {
 public:
  static void Describe(Type<SampleInjectedFactoriesUser>& type);

  void Construct(std::shared_ptr<ILogger> logger, std::shared_ptr<SpawnableFactory> spawnableFactory,
                 std::shared_ptr<SpawnableHero::Factory> heroFactory);

 private:
  void Start() override;

  std::shared_ptr<SpawnableFactory> _spawnableFactory;
  std::shared_ptr<SpawnableHero::Factory> _heroFactory;
};

}  // namespace Piecemeal::Tessavine::Lite::Samples
