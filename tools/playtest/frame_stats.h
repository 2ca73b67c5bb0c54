#pragma once

#include <string>
#include <vector>

namespace Piecemeal::Playtest {

/// What one frame cost. Times are seconds.
struct FrameCost {
  double simulation = 0;
  double whole = 0;
  /// Processor time, which other programs disturb less than they do the wall clock.
  double mainThread = 0;
  double allThreads = 0;
  int drawCalls = 0;
  size_t allocations = 0;
  bool changedScene = false;
};

/// What the frames of a run cost.
class FrameStats {
 public:
  void Add(const FrameCost& frame) { _frames.push_back(frame); }
  /// One line of JSON; `pulses` is how many the device was asked to play.
  std::string Summary(size_t liveObjects, size_t pulses) const;

 private:
  std::vector<FrameCost> _frames;
};

}  // namespace Piecemeal::Playtest
