#pragma once

#include "engine/scene/component.h"

namespace Piecemeal {
class View;
}

namespace Piecemeal::ArcadeIdle::UI {

/// Hides a view some real seconds after the start.
class AutoHideAfter : public Component {
 public:
  static void Describe(Type<AutoHideAfter>& type);

  Ref<View> view;  ///< By default the one on its object.
  float hideAfter = 1;

  void hide();

 private:
  void Validate() override;
  void Start() override;
};

}  // namespace Piecemeal::ArcadeIdle::UI
