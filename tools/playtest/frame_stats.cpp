#include "playtest/frame_stats.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace Piecemeal::Playtest {
namespace {

/// Milliseconds, to the nearest tenth of a microsecond.
double Percentile(std::vector<double> seconds, size_t percent) {
  if (seconds.empty()) return 0;
  std::ranges::sort(seconds);
  return std::round(seconds[seconds.size() * percent / 100] * 1e7) / 1e4;
}

}  // namespace

void FrameStats::Add(double simulationSeconds, double frameSeconds, int drawCalls) {
  _simulationSeconds.push_back(simulationSeconds);
  _frameSeconds.push_back(frameSeconds);
  _mostDrawCalls = std::max(_mostDrawCalls, drawCalls);
}

std::string FrameStats::Summary(size_t liveObjects) const {
  return nlohmann::ordered_json{{"frames", _frameSeconds.size()},
                                {"sim_ms_median", Percentile(_simulationSeconds, 50)},
                                {"sim_ms_p99", Percentile(_simulationSeconds, 99)},
                                {"frame_ms_median", Percentile(_frameSeconds, 50)},
                                {"frame_ms_p99", Percentile(_frameSeconds, 99)},
                                {"draw_calls_max", _mostDrawCalls},
                                {"live_objects", liveObjects}}
      .dump();
}

}  // namespace Piecemeal::Playtest
