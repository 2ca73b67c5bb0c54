#pragma once

#include "engine/ui/drawing/ui_atlases.h"
#include "engine/ui/drawing/ui_batches.h"

namespace Piecemeal {

class Shader;

/// Draws what the canvases show, at the display's two hooks.
class UiRenderer {
 public:
  UiRenderer();

 private:
  void Draw(bool depthTested);
  void Gather(bool depthTested);
  void Submit(const UiBatches::Batch& batch);

  Ref<Shader> _shader;
  UiAtlases _atlases;
  UiBatches _batches;
  Gl::Geometry _geometry;
  Lifetime _lifetime;
};

}  // namespace Piecemeal
