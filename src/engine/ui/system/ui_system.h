#pragma once

#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/controls/control.h"

namespace Piecemeal {

struct Finger;

/// A running element that is not wholly faded, on a canvas that is in view.
struct ShownElement {
  Ref<UiElement> element;
  Appearance appearance;
  bool depthTested;
};

/// Lays the running canvases out and hands touches to their controls. Only the engine uses it.
class UiSystem {
 public:
  UiSystem();

  /// Early in the frame, once input has been read.
  void HandleTouches();
  /// Late in the frame, before drawing.
  void LayOut();

  /// What shows now, from the back to the front. Good until the next call.
  const std::vector<ShownElement>& Survey();
  /// The front element that blocks at a screen point or, failing that, the front control there.
  Ref<UiElement> HitTest(const Vector2& screenPoint);

 private:
  struct CanvasInView {
    Ref<Canvas> canvas;
    Matrix toClip;
    size_t index;  ///< Settles ties in the order that they were enabled.
  };
  struct Hold {
    int finger;
    Ref<Control> control;
  };

  void FindCanvasesInView();
  void SurveyTree(const SceneObject& object, Appearance appearance, bool depthTested);

  void Press(const Finger& finger);
  /// Tells the control where its finger is, and says whether it is still held.
  bool Follow(const Hold& hold);
  std::optional<Control::Grip> GripOn(const Control& control, const Vector2& screenPoint);

  std::vector<CanvasInView> _inView;
  std::vector<ShownElement> _shown;
  std::vector<Hold> _holds;
};

}  // namespace Piecemeal
