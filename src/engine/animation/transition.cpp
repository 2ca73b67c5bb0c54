/*
 * Turns content values into transitions. The two blend readers share one routine and differ only
 * in how they read a place; a 1D place becomes a vector whose y is 0, so both fill the same kind
 * of list. A single clip becomes one point at the origin. A null value as a whole gives an empty
 * transition with the default fade and speed, while a null clip inside a transition is reported
 * through Fail.
 */
#include "engine/animation/transition.h"

#include <algorithm>

namespace Piecemeal {
namespace {

Ref<AnimationClip> ReadClip(const ContentValue& value) {
  if (value.IsNull()) value.Fail("expected a clip");
  return Read<Ref<AnimationClip>>(value);
}

void ReadTiming(const ContentValue& value, Transition& transition) {
  if (const std::optional<ContentValue> fade = value.Find("fade")) transition.fade = fade->AsFloat();
  if (const std::optional<ContentValue> speed = value.Find("speed")) transition.speed = speed->AsFloat();
}

Transition ReadBlend(const ContentValue& value, Vector2 (*readPlace)(const ContentValue&)) {
  Transition transition;
  if (value.IsNull()) return transition;
  value.AllowOnly({"blend", "fade", "speed"});
  for (const ContentValue& item : value.Member("blend").Items()) {
    if (item.Size() != 2) item.Fail("expected [place, clip]");
    const Vector2 at = readPlace(item.Item(0));
    // Only a distance of zero counts as taken: a second clip at 1 is refused, one at 1.5 is not.
    const auto isTaken = [&](const Transition::Point& other) { return SquaredLength(other.at - at) == 0; };
    if (std::ranges::any_of(transition.points, isTaken)) item.Fail("two clips stand at one place");
    transition.points.push_back({ReadClip(item.Item(1)), at});
  }
  ReadTiming(value, transition);
  return transition;
}

}  // namespace

ClipTransition ClipTransition::FromContent(const ContentValue& value) {
  ClipTransition transition;
  if (value.IsNull()) return transition;
  // A value that is no record, or a record without "clip", goes whole to ReadClip and keeps the
  // default timing.
  const std::optional<ContentValue> clip = value.IsRecord() ? value.Find("clip") : std::nullopt;
  transition.points.push_back({ReadClip(clip ? *clip : value)});
  if (!clip) return transition;
  value.AllowOnly({"clip", "fade", "speed"});
  ReadTiming(value, transition);
  return transition;
}

BlendTransition1D BlendTransition1D::FromContent(const ContentValue& value) {
  return {ReadBlend(value, [](const ContentValue& place) { return Vector2(place.AsFloat(), 0); })};
}

BlendTransition2D BlendTransition2D::FromContent(const ContentValue& value) {
  return {ReadBlend(value, Read<Vector2>)};
}

AnimationMask AnimationMask::FromContent(const ContentValue& value) {
  return {Read<std::vector<std::string>>(value)};
}

}  // namespace Piecemeal
