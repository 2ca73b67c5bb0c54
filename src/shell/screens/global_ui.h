#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/font.h"

namespace Piecemeal::Zuvel {

/// Changes that apply to the whole interface at once.
class GlobalUI : public Component {
 public:
  static void Describe(Type<GlobalUI>& type);

  /// Sets the font of every active text in the open scenes.
  void SetFont(Ref<Font> fontAsset);
};

}  // namespace Piecemeal::Zuvel
