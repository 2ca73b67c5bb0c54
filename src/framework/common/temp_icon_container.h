#pragma once

#include "engine/core/fields/type.h"
#include "engine/graphics/sprite.h"

namespace Piecemeal::Tessavine::Lite::Build {

/// The icon of a build that has none of its own yet.
class TempIconContainer : public Asset {
 public:
  static void Describe(Type<TempIconContainer>& type) {
    type.Field("tempIcon", &TempIconContainer::_tempIcon);
  }

  Ref<Sprite> TempIcon() const { return _tempIcon; }

 private:
  Ref<Sprite> _tempIcon;
};

}  // namespace Piecemeal::Tessavine::Lite::Build
