#pragma once

#include "engine/scene/component.h"

namespace Piecemeal {
class Text;
}

namespace Piecemeal::Tessavine::GameName {

/// Shows the mean frame rate, in game time, of each batch of frames.
class ShowFps final : public Component {
 public:
  static void Describe(Type<ShowFps>& type);

 private:
  void Update() override;

  Ref<Text> _fpsText;
  int _granularity = 20;  ///< Frames to a batch.
  double _batchSeconds = 0;
  int _counter = 0;
};

}  // namespace Piecemeal::Tessavine::GameName
