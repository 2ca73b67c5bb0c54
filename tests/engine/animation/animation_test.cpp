/*
 * Plays small clips on a doll with a Torso, an Arm and a Leg, and compares the joints with values
 * worked out by hand. LoadDoll builds the doll, Blend and Clip turn clip names into transitions,
 * and the tests step frames of a sixtieth of a second. Most clips hold a joint at a constant
 * value, so what a joint shows reveals the weights of the clips that move it.
 */
#include "engine/animation/aim_rig.h"
#include "engine/animation/animation_controller.h"
#include "engine/scene/assets.h"
#include "support/engine_test.h"

namespace Piecemeal {
namespace {

class AnimationTest : public EngineTest {
 protected:
  AnimationTest() {
    // A single number holds still, a plain list such as [0, 720] is spread over the clip, and
    // pairs are [time, value]. Clips last 1 s unless they say otherwise, as High does with 0.5.
    WriteContent("animations/doll.json", R"({
      "Spin": {"loop": true, "events": {"Tick": 0}, "joints": {"Arm": {"rotation.y": [0, 720]}}},
      "Reach": {"events": {"Hit": 0.5}, "joints": {"Arm": {"position.x": [[0, 0], [0.2, 2], [0.8, 2], [1, 1]], "scale": [1, 3]}}},
      "Low": {"loop": true, "joints": {"Arm": {"position.x": 2}, "Leg": {"position.x": 2}}},
      "High": {"loop": true, "length": 0.5, "joints": {"Arm": {"position.x": 10}, "Leg": {"position.x": 10}}},
      "Side": {"loop": true, "joints": {"Arm": {"position.z": 4}}}})");
  }

  void LoadDoll(std::string_view components = R"("AnimationPlayer": {})") {
    // The Arm rests at y = 1 with scale 2, so a clip that ignored the rest pose would show. It
    // hangs below the Torso and the Leg does not, which the mask test relies on.
    LoadObjects(fmt::format(R"([{{"name": "Doll", {}, "children": [{{"name": "Leg"}},
      {{"name": "Torso", "children": [{{"name": "Arm", "position": [0, 1, 0], "scale": 2}}]}}]}}])",
                            components));
    player = Find<AnimationPlayer>();
    arm = Named("Arm")->transform();
  }

  static Transition Blend(std::initializer_list<std::pair<Vector2, std::string>> clips) {
    // No fade unless Play is given one, so a clip shows at full weight at once.
    Transition transition{.fade = 0};
    for (const auto& [at, name] : clips)
      transition.points.push_back({Assets::Load<AnimationClip>("doll#" + name), at});
    return transition;
  }
  static Transition Clip(const std::string& name) { return Blend({{{0, 0}, name}}); }
  static float X(std::string_view joint) { return Named(joint)->transform().LocalPosition().x; }

  Ref<AnimationPlayer> player;
  Ref<Transform> arm;
};

TEST_F(AnimationTest, DecorSpinsAtAnEvenPaceAndLeavesOtherPropertiesFree) {
  LoadDoll(R"("AnimationPlayer": {"clip": "doll#Spin"})");
  arm->SetLocalScale(Vector3(5));
  // 70 frames run past the 60 of one pass, so the seam of the loop is checked as well.
  for (int frame = 0; frame < 70; ++frame) {
    const Quaternion before = arm->LocalRotation();
    Step();
    // 720 degrees in 60 frames make 12 per frame.
    ASSERT_NEAR(AngleBetween(before, arm->LocalRotation()), 12, 0.05) << frame;
  }
  EXPECT_THAT(arm->LocalScale(), IsNear(Vector3(5)));
}

TEST_F(AnimationTest, AClipMovesFromTheRestPoseWithoutOvershootAndHoldsItsEnd) {
  LoadDoll();
  player->Play(Clip("Reach"));
  for (int frame = 0; frame < 90; ++frame) {
    Step();
    // The curve lies flat at 2 between 0.2 and 0.8; smoothing that swung past the keys would rise
    // above it.
    ASSERT_LE(X("Arm"), 2);
  }
  EXPECT_THAT(arm->LocalPosition(), IsNear({1, 1, 0}));
  // Scale multiplies the rest pose: 2 * 3 = 6.
  EXPECT_THAT(arm->LocalScale(), IsNear(Vector3(6)));

  player->Play(Clip("Side"));
  Step();
  // Side has no scale track, so the Arm falls back to its rest scale and does not keep the 6.
  EXPECT_THAT(arm->LocalScale(), IsNear(Vector3(2)));
}

TEST_F(AnimationTest, PlayingAgainRestartsOnlyWhatHasEnded) {
  LoadDoll();
  const Ref<AnimationState> state = player->Play(Clip("Reach"));
  Step(30);
  // Half way through, the same clip gives back the running state and leaves its phase alone. After
  // 70 frames it has ended, and playing it starts from 0.
  EXPECT_EQ(player->Play(Clip("Reach")), state);
  EXPECT_NEAR(state->Phase(), 0.5, 1e-3);
  Step(40);
  player->Play(Clip("Reach"));
  EXPECT_EQ(state->Phase(), 0);
}

TEST_F(AnimationTest, EventsFireOncePerPassAndMayPlayOrDestroy) {
  LoadDoll();
  std::string heard;
  const Ref<AnimationState> reach = player->Play(Clip("Reach"));
  reach->SetOnEvent("Hit", player, [&] { heard += "replaced "; });
  // A second listener for the same event takes the first one's place, so "replaced" is not heard.
  reach->SetOnEvent("Hit", player, [&] { heard += "hit "; });
  reach->SetOnEnd(player,
                  [&] { player->Play(Clip("Spin"))->SetOnEvent("Tick", player, [&] { heard += "tick "; }); });
  // Hit comes at 0.5 s and Reach ends at 1 s. Spin then ticks at the start of its passes, at about
  // 1, 2 and 3 s.
  Wait(3.5f);
  EXPECT_EQ(heard, "hit tick tick tick ");

  // Spin is half way through a pass, so its end arrives within the next second and destroys the
  // player in the middle of its own update.
  player->Layer(0)->Current()->SetOnEnd(player, [&] { DestroyNow(player->object()); });
  Wait(1);
  EXPECT_FALSE(reach);
}

TEST_F(AnimationTest, AFadeThatIsInterruptedGoesOnFromWhereItWas) {
  LoadDoll();
  player->Play(Clip("Low"));
  player->Play(Clip("High"), 1);
  Step(30);
  // Half way from Low's 2 to High's 10.
  EXPECT_NEAR(X("Arm"), 6, 1e-3);
  player->Play(Clip("Side"), 1);
  Step(30);
  // The new fade starts from the blended pose: x goes half way from 6 to its rest of 0, and z half
  // way from 0 to 4.
  EXPECT_THAT(arm->LocalPosition(), IsNear({3, 1, 2}));
}

TEST_F(AnimationTest, BlendsWeighTheirClipsByNearnessAndShareOnePace) {
  LoadDoll();
  const Ref<AnimationState> line = player->Play(Blend({{{0, 0}, "Low"}, {{1, 0}, "High"}}));
  line->SetParameter(0.25f);
  Step(24);
  // 0.75 * 2 + 0.25 * 10 = 4.
  EXPECT_NEAR(X("Arm"), 4, 1e-3);
  // The pace is blended too: Low makes 1 pass a second and High 2, so 0.75 * 1 + 0.25 * 2 = 1.25,
  // and 24 frames, or 0.4 s, reach 0.5.
  EXPECT_NEAR(line->Phase(), 0.5, 1e-3);

  const Ref<AnimationState> plane =
      player->Play(Blend({{{0, 0}, "Low"}, {{0, 1}, "High"}, {{1, 1}, "Side"}}));
  // On a clip's point that clip counts alone, midway between two they share evenly, and far
  // outside the nearest one wins.
  const std::pair<Vector2, Vector3> cases[] = {
      {{0, 1}, {10, 1, 0}}, {{0.5, 1}, {5, 1, 2}}, {{0, -9}, {2, 1, 0}}};
  for (const auto& [parameters, position] : cases) {
    plane->SetParameters(parameters);
    Step();
    EXPECT_THAT(arm->LocalPosition(), IsNear(position));
  }
}

TEST_F(AnimationTest, AMaskedLayerCoversOnlyItsJointsUntilItFadesOut) {
  LoadDoll(R"("AnimationPlayer": {"clip": "doll#Low"})");
  player->Layer(1)->SetMask({{"Torso"}});
  player->Layer(1)->Play(Clip("High"));
  Step();
  // The mask takes in the Arm through its parent Torso, while the Leg stays with layer 0.
  EXPECT_EQ(std::pair(X("Arm"), X("Leg")), std::pair(10.f, 2.f));
  player->Layer(1)->FadeTo(0, 0.5f);
  Step(15);
  // 15 of the 30 fade frames leave half the weight: 2 + 8 * 0.5 = 6.
  EXPECT_NEAR(X("Arm"), 6, 1e-3);
  Step(20);
  EXPECT_EQ(X("Arm"), 2);
}

TEST_F(AnimationTest, TheAimRigBlendsItsPoseInByWeight) {
  LoadDoll(R"("AnimationPlayer": {"clip": "doll#Low"}, "AimRig": {"pose": "doll#High"})");
  EXPECT_EQ(X("Arm"), 2);
  Find<AimRig>()->SetWeight(0.5f);
  Step(5);
  // Weight 0.5 gives 6 however many frames run. A rig that blended onto its own last result would
  // creep on to 8, then 9.
  EXPECT_EQ(X("Arm"), 6);
}

TEST_F(AnimationTest, AControllerFollowsItsParameterAndReturnsToRest) {
  LoadDoll(R"("AnimationController": {"states": [{"when": "Far", "play": "doll#High"}]})");
  for (const bool far : {true, false, true}) {
    Find<AnimationController>()->SetBool(AnimationController::IdOf("Far"), far);
    Wait(0.5f);
    // With Far off no state applies, and the Arm returns to its rest at x = 0.
    EXPECT_EQ(X("Arm"), far ? 10 : 0);
  }
}

TEST_F(AnimationTest, BadClipsAreRefused) {
  int count = 0;
  // In turn: no length, an event beyond the clip's end, an unknown property, two keys at one time,
  // and an angle that fits a float but is far too large.
  for (const char* clip :
       {R"({"length": 0})", R"({"events": {"Hit": 2}})", R"({"joints": {"A": {"rotation.w": 1}}})",
        R"({"joints": {"A": {"scale": [[0.5, 1], [0.5, 2]]}}})",
        R"({"joints": {"A": {"rotation.x": [0, -3e38]}}})"}) {
    // A new name per case keeps an earlier load from answering for it.
    const std::string name = "bad" + ToText(++count);
    WriteContent("animations/" + name + ".json", clip);
    EXPECT_THROW(Assets::Load<AnimationClip>(name), ContentError) << clip;
  }
}

}  // namespace
}  // namespace Piecemeal
