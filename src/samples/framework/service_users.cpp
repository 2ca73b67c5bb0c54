/*
 * Two components that try out injected services as they start and log the outcome. One takes a
 * single key of the save system through its life: set, read, removed and looked for again. The
 * other asks each factory for a product and calls it through the same two methods, whatever its
 * type.
 */
#include "samples/framework/service_users.h"

#include "engine/core/fields/type.h"
#include "utils/values/none.h"

namespace Piecemeal::Tessavine::Lite::Samples {

using Tessavine::Utils::NotNone;

void SampleSaveSystemUser::Describe(Type<SampleSaveSystemUser>& type) {
  type.Inject(&SampleSaveSystemUser::Construct);
}

void SampleSaveSystemUser::Construct(std::shared_ptr<Utils::ISaveSystem> saveSystem,
                                     std::shared_ptr<ILogger> logger) {
  _saveSystem = std::move(saveSystem);
  _logger = std::move(logger);
}

void SampleSaveSystemUser::Start() {
  Report("Logger is working/bind correctly");
  TestSaving();
}

void SampleSaveSystemUser::TestSaving() {
  constexpr std::string_view kKey = "LiteSamples_Boolean";
  _saveSystem->SetValue(kKey, true, Utils::SaveMode::Force,
                        [this](bool saved) { Report("Sample boolean saved:" + ToText(saved)); });
  // False is the fallback for a missing key, so a logged true shows that the value was really
  // stored.
  Report("Sample boolean get: " + ToText(_saveSystem->GetValue(kKey, false)));
  _saveSystem->RemoveKey(kKey, Utils::SaveMode::Force);
  // Asked after the removal, so false is the expected answer here, and the sample leaves its key
  // behind in no save.
  Report("Sample boolean is saved: " + ToText(_saveSystem->HasKey(kKey)));
}

void SampleSaveSystemUser::Report(const std::string& message) const {
  NotNone(_logger)->Log("[SampleSaveSystemUser]: " + message);
}

void SampleInjectedFactoriesUser::Describe(Type<SampleInjectedFactoriesUser>& type) {
  type.Inject(&SampleInjectedFactoriesUser::Construct);
}

void SampleInjectedFactoriesUser::Construct(std::shared_ptr<ILogger> /*logger*/,
                                            std::shared_ptr<SpawnableFactory> spawnableFactory,
                                            std::shared_ptr<SpawnableHero::Factory> heroFactory) {
  _spawnableFactory = std::move(spawnableFactory);
  _heroFactory = std::move(heroFactory);
}

void SampleInjectedFactoriesUser::Start() {
  const Ref<ISpawnable> monster = NotNone(_spawnableFactory)->Create();
  monster->Hit();
  monster->Heal(/*points=*/50);

  // This method owns the hero, which is destroyed when `Start` returns, whereas the monster is a
  // component and stays in the scene. The healed health outlasts the hero, since it lies in the
  // save system.
  const std::unique_ptr<SpawnableHero> hero = NotNone(_heroFactory)->Create(/*healSpeed=*/5);
  hero->Hit();
  hero->Heal(/*points=*/20);
}

}  // namespace Piecemeal::Tessavine::Lite::Samples
