/*
 * Plays one feedback set twice, the second time muted and while the first is still running, and
 * checks what remains once both are over.
 */
#include "engine/feedback/feedback_set.h"

#include "engine/audio/audio.h"
#include "engine/graphics/effects/particle_system.h"
#include "engine/ui/ui.h"
#include "support/engine_test.h"

namespace Piecemeal {
namespace {

using FeedbackSetTest = EngineTest;

TEST_F(FeedbackSetTest, OverlappingPlayingsLeaveNothingBehindAndObeyTheMute) {
  LoadObjects(R"([{"name": "Crate", "scale": 2, "FeedbackSet": {
    "particles": {"ParticleSystem": {"burst": 5, "duration": 0.1}}, "sound": "coin", "shake": 0.2, "punchTarget": "."}}])");
  const Ref<FeedbackSet> set = Find<FeedbackSet>();
  int sounds = 0;
  Audio::OnPlayed().Add(set, [&] { ++sounds; });

  set->PlayAt({1, 2, 3});
  Step(5);
  // The crate rests at scale 2, so more than 2.3 shows the punch under way.
  EXPECT_GT(set->transform().LocalScale().x, 2.3);
  EXPECT_THAT(Find<ParticleSystem>()->transform().Position(), IsNear({1, 2, 3}));

  UiSounds::SetMuted(true);
  set->Play();
  Wait(2);
  EXPECT_EQ(sounds, 1);
  // The second playing began on an enlarged crate; taking that scale as its rest would leave it
  // enlarged.
  EXPECT_EQ(set->transform().LocalScale(), Vector3(2));
  EXPECT_FALSE(Find<ParticleSystem>());
}

}  // namespace
}  // namespace Piecemeal
