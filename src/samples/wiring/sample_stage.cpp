#include "samples/wiring/sample_stage.h"

#include "engine/core/fields/type.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/save/save_system.h"
#include "utils/values/none.h"

namespace Piecemeal {

void SampleStage::Describe(Type<SampleStage>& type) {
  type.Operation("Restart", &SampleStage::Restart).Operation("Say", &SampleStage::Say);
}

void SampleStage::Restart() { Scenes::Load(object().GetScene().Name()); }

void SampleStage::Say(const std::string& line) { Log::Info("{}", line); }

void SampleSwitch::Describe(Type<SampleSwitch>& type) {
  type.Required("lamp", &SampleSwitch::lamp)
      .Field("onSwitched", &SampleSwitch::onSwitched)
      .Operation("Flip", &SampleSwitch::Flip);
}

void SampleSwitch::Flip() {
  lamp->SetEnabled(!lamp->Enabled());
  onSwitched.Fire(lamp->Enabled());
}

void TimeScaleLabel::Describe(Type<TimeScaleLabel>& type) { type.Required("text", &TimeScaleLabel::text); }

void TimeScaleLabel::Update() { text->SetText(fmt::format("×{:.2f}", Time::Scale())); }

void SaveFileLoader::Describe(Type<SaveFileLoader>& type) { type.Inject(&SaveFileLoader::_saveSystem); }

void SaveFileLoader::OnWake() { Tessavine::Utils::NotNone(_saveSystem)->InitSaveData(); }

}  // namespace Piecemeal
