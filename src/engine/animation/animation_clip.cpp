/*
 * Turns keyframes in content into tracks of smooth curves and samples them at a phase from 0 to 1.
 * Reading a joint's channels fills up to three tracks, one per property, with a separate key list
 * for each axis. Slopes come later, in validation, and sampling then fits a cubic between the two
 * keys around the phase. Both steps count on key times that rise strictly, which is checked on
 * reading.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

#include "engine/core/errors.h"

namespace Piecemeal {
namespace {

using Property = AnimationClip::Property;
using Track = AnimationClip::Track;
using Keys = std::vector<Track::Key>;

// Indexed by `Property`, so the order must match the enum's.
constexpr std::array<std::string_view, 3> kPropertyNames{"position", "rotation", "scale"};
constexpr std::array<std::string_view, 3> kAxisSuffixes{".x", ".y", ".z"};

Keys ReadKeys(const ContentValue& value, const std::function<float(const ContentValue&)>& readValue) {
  const std::vector<ContentValue> items = value.IsList() ? value.Items() : std::vector{value};
  // Keys without a time are spread evenly by their place in the list: three land at 0, 0.5 and 1.
  // The lower bound of 2 lets a lone value land at 0 without a division by zero.
  const auto gaps = static_cast<float>(std::max<size_t>(items.size(), 2) - 1);
  Keys keys;
  for (const ContentValue& item : items) {
    const bool timed = item.IsList() && item.Size() == 2;
    const float time = timed ? item.Item(0).AsFloat() : static_cast<float>(keys.size()) / gaps;
    // Equal times are refused too, since slopes and interpolation divide by the time between
    // neighbours.
    if (time < 0 || time > 1 || (!keys.empty() && time <= keys.back().time)) {
      item.Fail("key times must rise from 0 to 1");
    }
    keys.push_back({time, readValue(timed ? item.Item(1) : item)});
  }
  return keys;
}

/// Reads the keys if `channel` is this track's property or one of its axes.
bool ReadChannel(std::string_view channel, const ContentValue& value, Track& track) {
  const std::string_view property = kPropertyNames[static_cast<size_t>(track.property)];
  if (!channel.starts_with(property)) return false;
  const std::string_view suffix = channel.substr(property.size());
  for (size_t axis = 0; axis < track.axes.size(); ++axis) {
    if (suffix == kAxisSuffixes[axis]) {
      track.axes[axis] = ReadKeys(value, ReadCoordinate);
      return true;
    }
    if (!suffix.empty()) continue;
    // A bare property name fills all three axes, each taking its own coordinate from the same
    // keys.
    track.axes[axis] = ReadKeys(
        value, [axis](const ContentValue& key) { return Read<Vector3>(key)[static_cast<int>(axis)]; });
  }
  return suffix.empty();
}

/// A loop's ends take each other as neighbours, so a full turn keeps its pace; other clips ease in and out.
void SetSlopes(Keys& keys, bool loop) {
  if (keys.size() < 2) return;
  const size_t last = keys.size() - 1;
  const auto rise = [&](size_t i) {
    return (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
  };
  // A full turn from 0 to 360 wraps: both ends get a slope of 360, and a quarter of the way
  // through the curve gives exactly 90.
  const bool wraps = loop && keys.front().time == 0 && keys.back().time == 1;
  for (size_t i = 0; i <= last; ++i) {
    if (!wraps && (i == 0 || i == last)) continue;
    const float before = rise(i == 0 ? last - 1 : i - 1);
    const float after = rise(i == last ? 0 : i);
    // The harmonic mean is what keeps the curve between its keys.
    if (before * after > 0) keys[i].slope = 2 * before * after / (before + after);
  }
}

// A cubic Hermite curve. The first and last values hold outside the keys, and `keys` must not be
// empty.
float Interpolate(const Keys& keys, float phase) {
  const auto next = std::ranges::upper_bound(keys, phase, {}, &Track::Key::time);
  if (next == keys.begin()) return next->value;
  const Track::Key& previous = *(next - 1);
  if (next == keys.end()) return previous.value;
  const float span = next->time - previous.time;
  const float t = (phase - previous.time) / span;
  const float bend = t * (1 - t) * (previous.slope * (1 - t) - next->slope * t);
  return LerpUnclamped(previous.value, next->value, t * t * (3 - 2 * t)) + span * bend;
}

}  // namespace

void AnimationClip::Describe(Type<AnimationClip>& type) {
  constexpr float kShortest = 0.01f;
  constexpr float kLongest = 3600;
  type.Field("length", &AnimationClip::length, kShortest, kLongest)
      .Field("loop", &AnimationClip::loop)
      .Field("joints", &AnimationClip::joints)
      .Field("events", &AnimationClip::events);
}

Vector3 AnimationClip::Track::Sample(float phase) const {
  const float rest = property == Property::Scale ? 1 : 0;
  const auto sample = [&](const Keys& keys) { return keys.empty() ? rest : Interpolate(keys, phase); };
  return {sample(axes[0]), sample(axes[1]), sample(axes[2])};
}

AnimationClip::Joints AnimationClip::Joints::FromContent(const ContentValue& value) {
  Joints joints;
  for (const auto& [joint, channels] : value.Members()) {
    std::array<Track, 3> tracks{
        {{joint, Property::Position}, {joint, Property::Rotation}, {joint, Property::Scale}}};
    for (const auto& channel : channels.Members()) {
      const auto read = [&](Track& track) { return ReadChannel(channel.first, channel.second, track); };
      if (std::ranges::any_of(tracks, read)) continue;
      channel.second.Fail("expected position, rotation or scale, or one axis such as rotation.x");
    }
    for (Track& track : tracks) {
      // A property without keys makes no track, so it claims no slot in the pose.
      if (!std::ranges::all_of(track.axes, &Keys::empty)) joints.tracks.push_back(std::move(track));
    }
  }
  return joints;
}

void AnimationClip::Validate() {
  for (const auto& [name, time] : events) {
    if (time < 0 || time > 1) throw ContentError("the event \"" + name + "\" must lie between 0 and 1");
  }
  for (Track& track : joints.tracks) {
    // The slopes wait until here because they depend on `loop`, which is not known while the
    // joints are read.
    for (Keys& keys : track.axes) SetSlopes(keys, loop);
  }
}

}  // namespace Piecemeal
