#include "samples/native/native_samples.h"

#include "engine/core/fields/type.h"
#include "engine/scene/timers.h"
#include "engine/ui/text.h"
#include "utils/values/none.h"

namespace Piecemeal::Tessavine::Native::Samples {

using Utils::NotNone;

void IsHapticsSupported::Describe(Type<IsHapticsSupported>& type) {
  type.Required("hapticsSupportedText", &IsHapticsSupported::_hapticsSupportedText)
      .Inject(&IsHapticsSupported::Construct);
}

void IsHapticsSupported::Start() {
  _hapticsSupportedText->SetText("Haptics Supported on Device: " +
                                 ToText(NotNone(_hapticsManager)->HapticSupported()));
}

void ShowScreenAttribute::Describe(Type<ShowScreenAttribute>& type) {
  type.Required("screenAttributeText", &ShowScreenAttribute::_screenAttributeText)
      .Field("screenAttribute", &ShowScreenAttribute::_screenAttribute)
      .Inject(&ShowScreenAttribute::Construct);
}

void ShowScreenAttribute::Start() {
  const ScreenManager& screen = *NotNone(_screenManager);
  const auto show = [this](const char* label, int value) {
    _screenAttributeText->SetText(label + ToText(value));
  };
  switch (_screenAttribute) {
    case ScreenAttribute::Height: return show("Screen Height: ", screen.GetScreenHeight());
    case ScreenAttribute::Width: return show("Screen Width: ", screen.GetScreenWidth());
    case ScreenAttribute::ScaleFactor: return show("Screen Scale Factor: ", screen.GetScreenScaleFactor());
  }
}

void TestHaptic::Describe(Type<TestHaptic>& type) {
  type.Inject(&TestHaptic::Construct)
      .Operation("HapticNotification", &TestHaptic::HapticNotification)
      .Operation("StopHapticNotification", &TestHaptic::StopHapticNotification)
      .Operation("HapticImpact", &TestHaptic::HapticImpact)
      .Operation("StopHapticImpact", &TestHaptic::StopHapticImpact)
      .Operation("HapticSelect", &TestHaptic::HapticSelect);
}

void TestHaptic::HapticNotification(HapticNotificationType type) {
  StopHapticNotification();
  _hapticNotificationDisposable = Timers::EveryFrame(
      this, [haptics = NotNone(_hapticManager), type] { haptics->HapticNotification(type); });
}

void TestHaptic::HapticImpact(HapticImpactType type) {
  StopHapticImpact();
  _hapticImpactDisposable =
      Timers::EveryFrame(this, [haptics = NotNone(_hapticManager), type] { haptics->HapticImpact(type); });
}

void TestHaptic::HapticSelect() { NotNone(_hapticManager)->HapticSelection(); }

}  // namespace Piecemeal::Tessavine::Native::Samples
