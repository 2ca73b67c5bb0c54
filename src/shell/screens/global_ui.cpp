/*
 * Gives one font to the texts that a scene search finds at the moment of the call.
 */
#include "shell/screens/global_ui.h"

#include "engine/scene/scenes.h"
#include "engine/ui/text.h"

namespace Piecemeal::Zuvel {

void GlobalUI::Describe(Type<GlobalUI>& type) { type.Operation("SetFont", &GlobalUI::SetFont); }

void GlobalUI::SetFont(Ref<Font> fontAsset) {
  for (const Ref<Text>& text : Scenes::FindAll<Text>()) text->SetFont(fontAsset);
}

}  // namespace Piecemeal::Zuvel
