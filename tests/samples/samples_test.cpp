/*
 * Runs two sample components in small scenes and checks timing that is easy to miss by eye: which
 * haptic repeater is alive, and how high each curve has lifted a ball after a fixed number of
 * steps.
 */
#include "samples/native/native_samples.h"
#include "samples/utils/lerp_curve_samples.h"
#include "support/game_test.h"

namespace Piecemeal::Tessavine {
namespace {

/// What the samples' playthroughs cannot see.
using SamplesTest = GameTest;

TEST_F(SamplesTest, ASecondStartEndsTheRepeaterThatItReplaces) {
  using Native::HapticImpactType;
  LoadObjects(R"([{"TestHaptic": {}}])");
  const auto sample = Find<Native::Samples::TestHaptic>();
  // Stopping first makes sure that the pulses counted below come from the repeater started here.
  sample->StopHapticImpact();
  sample->HapticImpact(HapticImpactType::Light);
  Wait(1);
  ASSERT_GT(device->pulses.size(), 5);
  const Pulse light = device->pulses.front();

  sample->HapticImpact(HapticImpactType::Heavy);
  // The list is emptied after the new start, so a light pulse found later can only come from an
  // old repeater that still runs.
  device->pulses.clear();
  Wait(1);
  // Each also holds for an empty list, so the check for emptiness is needed beside it.
  EXPECT_THAT(device->pulses,
              testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(testing::Ne(light))));

  sample->StopHapticImpact();
  device->pulses.clear();
  Wait(1);
  EXPECT_THAT(device->pulses, testing::IsEmpty());
}

TEST_F(SamplesTest, EachCurveGivesItsOwnHeightAQuarterOfTheWayThrough) {
  using enum Utils::Samples::LerpCurvesEnum;
  LoadObjects(R"([{"name": "Ball", "LerpCurveSamples": {"debugObject": ".", "lerpCurve": "Feed"}}])");
  // The two ease curves are applied twice, and Feed keeps the height before it.
  const std::pair<Utils::Samples::LerpCurvesEnum, float> values[] = {{EaseInOut, 0.125f}, {DelayedEaseOut, 1},
                                                                     {EaseOut, -1.754f},  {EaseIn, 2.129f},
                                                                     {PingPong, 0.5f},    {Feed, 0.5f}};
  for (const auto& [curve, value] : values) {
    Find<Utils::Samples::LerpCurveSamples>()->SetCurve(curve);
    Step(16);
    // The ball's height is -3 + 2 * value, so EaseInOut with 0.125 puts it at -2.75.
    EXPECT_NEAR(Named("Ball")->transform().Position().y, -3 + 2 * value, 0.01) << ToText(curve);
  }
}

}  // namespace
}  // namespace Piecemeal::Tessavine
