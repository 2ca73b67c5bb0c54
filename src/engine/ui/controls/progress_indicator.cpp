/*
 * Moves an image's fill, and a marker with it, towards a stored share in Update(), taking the fill
 * itself as the current position.
 */
#include "engine/ui/controls/progress_indicator.h"

#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"

namespace Piecemeal {

void ProgressIndicator::Describe(Type<ProgressIndicator>& type) {
  type.Required("fillImage", &ProgressIndicator::fillImage)
      .Field("marker", &ProgressIndicator::marker)
      .Field("speed", &ProgressIndicator::speed, 0, 1000)
      .Field("progress", &ProgressIndicator::_progress, 0, 1)
      .Operation("SetProgress", &ProgressIndicator::SetProgress);
}

void ProgressIndicator::SetProgress(float progress) {
  // NaN fails the comparison, which is how it becomes 0.
  _progress = progress > 0 ? std::min(progress, 1.f) : 0;
}

void ProgressIndicator::Update() {
  // A step of 1 spans the whole range, so speed 0 arrives at once; speed 2 over 0.1 s moves 0.2.
  Show(MoveTowards(fillImage->FillAmount(), _progress, speed > 0 ? speed * Time::Delta(Clock::Real) : 1));
}

void ProgressIndicator::Show(float share) {
  fillImage->SetFillAmount(share);
  if (marker) marker->anchor.share.x = share;
}

}  // namespace Piecemeal
