#pragma once

#include <string>
#include <vector>

namespace Piecemeal::Playtest {

/// What the frames of a run cost.
class FrameStats {
 public:
  void Add(double simulationSeconds, double frameSeconds, int drawCalls);
  /// One line of JSON.
  std::string Summary(size_t liveObjects) const;

 private:
  std::vector<double> _simulationSeconds;
  std::vector<double> _frameSeconds;
  int _mostDrawCalls = 0;
};

}  // namespace Piecemeal::Playtest
