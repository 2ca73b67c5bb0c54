#pragma once

#include "engine/ui/controls/button.h"

namespace Piecemeal::Zuvel {

/// Makes the button on its object load the active scene again, without a signal.
class RestartButton : public Component {
 public:
  void LoadSame();

 private:
  void OnWake() override { _restartButton = object().GetComponent<Button>(); }
  void OnEnabled() override;
  void OnClick_Restart() { LoadSame(); }

  Ref<Button> _restartButton;
};

}  // namespace Piecemeal::Zuvel
