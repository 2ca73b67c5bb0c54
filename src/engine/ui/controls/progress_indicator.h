#pragma once

#include "engine/scene/scene_object.h"

namespace Piecemeal {

class Image;
class Rect;

/// Shows a share from 0 to 1 as the fill of an image, gliding to each new value in real time.
class ProgressIndicator : public Component {
 public:
  static void Describe(Type<ProgressIndicator>& type);

  Ref<Image> fillImage;
  Ref<Rect> marker;  ///< Optional; its anchor rides along with the fill.
  float speed = 2;   ///< Whole bars a second; 0 jumps.

  float Progress() const { return _progress; }
  /// Clamps it; NaN counts as 0.
  void SetProgress(float progress);

 private:
  void OnEnabled() override { Show(_progress); }
  void Update() override;
  void Show(float share);

  float _progress = 0;
};

}  // namespace Piecemeal
