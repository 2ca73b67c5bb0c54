#include "shell/shell_types.h"

#include "engine/core/fields/type_registry.h"
#include "shell/feedback/sound_haptic_manager.h"
#include "shell/flow/analytics_manager.h"
#include "shell/flow/game_manager.h"
#include "shell/flow/shell_installers.h"
#include "shell/loading/custom_scene_loader.h"
#include "shell/loading/level_loader.h"
#include "shell/loading/tessavine_main_scene.h"
#include "shell/picture/camera_locks.h"
#include "shell/picture/image_effects.h"
#include "shell/picture/toon_setters.h"
#include "shell/ragdoll/player_ragdoll.h"
#include "shell/ragdoll/ragdoll_setter.h"
#include "shell/screens/currency_ui.h"
#include "shell/screens/game_ui.h"
#include "shell/screens/global_ui.h"
#include "shell/screens/lose_ui.h"
#include "shell/screens/pre_game_extended_ui.h"
#include "shell/screens/pre_game_ui.h"
#include "shell/screens/restart_button.h"
#include "shell/screens/win_ui.h"
#include "shell/settings/game_config.h"
#include "shell/settings/game_settings.h"
#include "shell/settings/general_settings.h"
#include "shell/transition/load_transition_ui.h"
#include "shell/transition/scene_loader.h"
#include "shell/tutorial/tutorial_controller.h"
#include "shell/wiring/coin_chime.h"
#include "shell/wiring/setting_toggles.h"

namespace Piecemeal {

void RegisterShellTypes(TypeRegistry& types) {
  using namespace Zuvel;
  // feedback
  types.Add<SoundHapticManager, Sounds::SoundManager, Sounds::SoundPlayer>();
  // flow
  types.Add<FBAnalytics, GameManager, ArcadeIdle::General::GameInstaller,
            ArcadeIdle::General::SoundPlayerInstaller, ArcadeIdle::General::UIInstaller>();
  // loading
  types.Add<CustomSceneLoader, LevelLoader, TessavineExtraInit, TessavineMainScene>();
  // picture
  types.Add<LockCameraX, LockCameraY, LockCameraZ, RenderBSC, RenderDepth, TestRenderImage,
            Toon_Mobile_MbpSetter, Toon_MobileOutline_MbpSetter>();
  // ragdoll
  types.Add<PlayerRagdoll, RagdollSetter>();
  // screens
  types.Add<CurrencyUI, FinalScoreUI, GameUI, GlobalUI, LoseUI, PreGameExtendedUI, PreGameUI, RestartButton,
            UIUtils, WinUI>();
  // settings
  types.Add<GameConfig, GameSettings, GeneralSettings>();
  // transition
  types.Add<LoadingTransition::LoadTransitionUIBase, LoadingTransition::LoadWithComments,
            LoadingTransition::SceneLoader>();
  // tutorial
  types.Add<Tutorial::TutorialController>();
  // wiring
  types.Add<CoinChime, HapticsToggle, SoundToggle>();
}

}  // namespace Piecemeal
