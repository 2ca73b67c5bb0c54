/*
 * Boils the recorded frames down to one line of JSON, with times turned from seconds to
 * milliseconds. Medians, 99th percentiles and the maximum come from the one helper `Percentile`,
 * while frames that changed scene are listed one by one.
 */
#include "playtest/frame_stats.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace Piecemeal::Playtest {
namespace {

/// To the nearest tenth of a microsecond.
double Milliseconds(double seconds) { return std::round(seconds * 1e7) / 1e4; }

template <class T>
T Percentile(std::vector<FrameCost> frames, T FrameCost::*figure, size_t percent) {
  // Without frames there is no element to pick, so the figure is 0.
  if (frames.empty()) return 0;
  // Sorts the copy taken by value, so that the recorded frames keep their order.
  std::ranges::sort(frames, {}, figure);
  // Of 200 frames, 50 percent picks index 100 and 99 percent index 198; 100 percent gives 200,
  // which is cut to 199, the largest.
  return frames[std::min(frames.size() * percent / 100, frames.size() - 1)].*figure;
}

}  // namespace

std::string FrameStats::Summary(size_t liveObjects, size_t pulses) const {
  const auto time = [this](double FrameCost::*figure, size_t percent) {
    return Milliseconds(Percentile(_frames, figure, percent));
  };
  std::vector<double> sceneChanges;
  for (const FrameCost& frame : _frames) {
    if (frame.changedScene) sceneChanges.push_back(Milliseconds(frame.whole));
  }
  return nlohmann::ordered_json{
      {"frames", _frames.size()},
      {"sim_ms_median", time(&FrameCost::simulation, 50)},
      {"sim_ms_p99", time(&FrameCost::simulation, 99)},
      {"frame_ms_median", time(&FrameCost::whole, 50)},
      {"frame_ms_p99", time(&FrameCost::whole, 99)},
      {"draw_calls_max", Percentile(_frames, &FrameCost::drawCalls, 100)},
      {"live_objects", liveObjects},
      {"main_thread_ms_median", time(&FrameCost::mainThread, 50)},
      {"main_thread_ms_p99", time(&FrameCost::mainThread, 99)},
      {"all_threads_ms_median", time(&FrameCost::allThreads, 50)},
      {"all_threads_ms_p99", time(&FrameCost::allThreads, 99)},
      {"frames_allocating", _frames.size() - std::ranges::count(_frames, 0u, &FrameCost::allocations)},
      {"scene_changes_ms", sceneChanges},
      {"pulses", pulses}}
      .dump();
}

}  // namespace Piecemeal::Playtest
