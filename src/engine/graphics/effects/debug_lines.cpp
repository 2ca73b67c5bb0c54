/*
 * Keeps timed lines in the newest running instance until their end time has passed.
 */
#include "engine/graphics/effects/debug_lines.h"

#include "engine/core/time.h"
#include "engine/scene/running.h"

namespace Piecemeal {

void DebugLines::Draw(const Vector3& from, const Vector3& to, const Color& color, float seconds) {
  if (const Ref<DebugLines> shown = Running<DebugLines>::Newest()) {
    shown->_lines.push_back({from, to, color, Time::Now() + std::max(seconds, 0.f)});
  }
}

void DebugLines::OnEnabled() { Running<DebugLines>::Add(*this); }
void DebugLines::OnDisabled() { Running<DebugLines>::Remove(*this); }

void DebugLines::LateUpdate() {
  // The comparison is strict: a line drawn for 0 seconds ends at the current time and survives
  // until the clock moves on.
  std::erase_if(_lines, [](const Line& line) { return line.endTime < Time::Now(); });
}

}  // namespace Piecemeal
