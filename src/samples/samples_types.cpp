#include "samples/samples_types.h"

#include "engine/core/fields/type_registry.h"
#include "samples/analytics/analytics_samples.h"
#include "samples/debug/build_manager.h"
#include "samples/debug/debug_options.h"
#include "samples/framework/sample_reactive_user.h"
#include "samples/framework/sample_scene_installer.h"
#include "samples/framework/service_users.h"
#include "samples/native/native_samples.h"
#include "samples/utils/color_samples.h"
#include "samples/utils/i_enumerable_samples.h"
#include "samples/utils/lerp_curve_samples.h"
#include "samples/utils/step_chain_builder_example.h"
#include "samples/utils/time_manager_usage.h"
#include "samples/utils/vector_samples.h"
#include "samples/wiring/prompt_step.h"
#include "samples/wiring/sample_stage.h"
#include "samples/wiring/track_views.h"

namespace Piecemeal {

void RegisterSampleTypes(TypeRegistry& types) {
  using namespace Tessavine;
  using namespace Analytics::Samples;
  using namespace Lite::Samples;
  using namespace Native::Samples;
  using namespace Tessavine::Utils::Samples;
  // analytics
  types.Add<BootInitAnalytics, Analytics::Samples::LoadScene, SendTestEvents>();
  // debug
  types.Add<BuildManager, DebugOptionsInitializer>();
  // framework
  types.Add<SampleInjectedFactoriesUser, SampleReactiveUser, SampleSaveSystemUser, SampleSceneInstaller,
            SampleSpawnableSceneMonster>();
  // native
  types.Add<IsHapticsSupported, Native::Samples::LoadScene, ShowScreenAttribute, TestHaptic>();
  // utils
  types.Add<ColorSamples, IEnumerableSamples, LerpCurveSamples, StepChainBuilderExample, TimeManagerUsage,
            VectorSamples>();
  // wiring
  types.Add<PathView, PromptStep, SampleStage, SampleSwitch, SaveFileLoader, TimeScaleLabel, TrackLayout>();
}

}  // namespace Piecemeal
