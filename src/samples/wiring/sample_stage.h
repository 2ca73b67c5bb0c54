#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Piecemeal {

class Panel;
class Text;
namespace Tessavine::Lite::Utils {
class ISaveSystem;
}

/// What the buttons of any sample may ask for.
class SampleStage final : public Component {
 public:
  static void Describe(Type<SampleStage>& type);

  /// Opens the sample afresh.
  void Restart();
  void Say(const std::string& line);
};

/// Makes the button on its object a switch that lights up while it is on.
class SampleSwitch final : public Component {
 public:
  static void Describe(Type<SampleSwitch>& type);

  Ref<Panel> lamp;  ///< Shown while it is on.
  Event<bool> onSwitched;

  void Flip();
};

/// Shows the time scale, such as "×0.20".
class TimeScaleLabel final : public Component {
 public:
  static void Describe(Type<TimeScaleLabel>& type);

  Ref<Text> text;

 private:
  void Update() override;
};

/// Loads the save file for a scene that may be opened without the boot scene.
class SaveFileLoader final : public Component {
 public:
  static void Describe(Type<SaveFileLoader>& type);

 private:
  void OnWake() override;

  std::shared_ptr<Tessavine::Lite::Utils::ISaveSystem> _saveSystem;
};

}  // namespace Piecemeal
