#pragma once

#include "engine/scene/component.h"

namespace Piecemeal::ArcadeIdle::Helpers {

/// Takes a place among its siblings, and so in the order of drawing, relative to one of them.
class ForceSiblingIndex : public Component {
 public:
  static void Describe(Type<ForceSiblingIndex>& type);

  Ref<Transform> referenceSibling;
  int offset = 0;

 private:
  void Start() override;
};

}  // namespace Piecemeal::ArcadeIdle::Helpers
