#include "samples/utils/step_chain_builder_example.h"

#include "engine/core/fields/type.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/input/input.h"
#include "engine/scene/transform.h"
#include "utils/color/hsv_color.h"
#include "utils/time/step_chain_builder.h"
#include "utils/tweens/lerp_curves.h"

namespace Piecemeal::Tessavine::Utils::Samples {
namespace {

const Vector3 kTop{0, 3, 0};
const Vector3 kBottom{0, -3, 0};
constexpr float kLoweringSeconds = 3;
constexpr float kBouncingSeconds = 1.5f;

bool IsAnythingHeld(float /*value*/) { return Input::AnyKeyOrButtonHeld(); }

void ReportCancel(float value) { Log::Info("StepChain was cancelled at {}% progress", ToInt(value * 100)); }

}  // namespace

void StepChainBuilderExample::Describe(Type<StepChainBuilderExample>& type) {
  type.Required("cube", &StepChainBuilderExample::_cube).Required("rend", &StepChainBuilderExample::_rend);
}

void StepChainBuilderExample::Start() {
  const std::shared_ptr<IStepChainHandle> handle =
      StepChainBuilder::Duration(this, kLoweringSeconds)
          .AddOngoing({[this](float value) { _cube->SetPosition(Lerp(kTop, kBottom, value)); }})
          .AddCancelConditions({IsAnythingHeld})
          .AddOnComplete({[this](float) { Recolour(); }})
          .AddOnCancel({ReportCancel})
          .ContinueWithDuration(kBouncingSeconds)
          .SetLerpModifier(LerpCurves::Bounce(2))
          .AddOngoing({[this](float value) { _cube->SetPosition(Lerp(kBottom, kTop, value)); }})
          .AddCancelConditions({IsAnythingHeld})
          .AddOnCancel({ReportCancel})
          .LoopWhole()
          .Run();
  Log::Info("StepChain is runnig: {}", ToText(!handle->Completed()));
}

void StepChainBuilderExample::Recolour() {
  _rend->OwnMaterial()->SetMainColor(
      HSVColor{Random::Value(), Random::Range(0.5f, 1), Random::Range(0.5f, 1), 1});
}

}  // namespace Piecemeal::Tessavine::Utils::Samples
