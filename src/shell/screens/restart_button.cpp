#include "shell/screens/restart_button.h"

#include "engine/scene/scenes.h"

namespace Piecemeal::Zuvel {

void RestartButton::OnEnabled() {
  _restartButton->onClick.Add(WhileEnabled(), [this] { OnClick_Restart(); });
}

void RestartButton::LoadSame() { Scenes::Load(Scenes::Active().Name()); }

}  // namespace Piecemeal::Zuvel
