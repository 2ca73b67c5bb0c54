/*
 * Walks a capsule through small scenes, driven by a `CharacterMotor` or a `PathFollower`, and
 * compares where it ends up. For the motor, `Steering` registers itself as the controller on
 * waking, supplies the velocity, and decides what blocks the way. `LoadWalkerAmong` builds the
 * walker and its surroundings, and must run before a test touches `Steering`.
 */
#include "engine/physics/character_motor.h"
#include "engine/physics/path_finding.h"
#include "engine/physics/physics_fixture.h"

namespace Piecemeal {
namespace {

using testing::ElementsAre;

struct Steering : Component, MotorController {
  void OnWake() override { object().GetComponent<CharacterMotor>()->SetController(this); }
  // Replaces the velocity on each update instead of adding to it, so falling stays at 5 units a
  // second and the walker is pressed to the ground.
  void OnVelocityUpdate(Vector3& velocity, float) override { velocity = wanted - kUp * 5.f; }
  bool IsStoppedBy(Collider& collider) override { return collider.Name() != "Curtain"; }
  void OnMovementBlocked(const MotorHit& hit) override {
    // The callback may destroy the walker and this component with it, so nothing may follow the
    // call.
    if (onBlocked) onBlocked(hit);
  }

  Vector3 wanted = kZero;
  std::function<void(const MotorHit&)> onBlocked;
};

class WalkingTest : public PhysicsTest {
 protected:
  void RegisterTypes(TypeRegistry& types) override {
    PhysicsTest::RegisterTypes(types);
    types.Add<Steering>();
  }

  // `objects` is a list of JSON objects without its brackets. It must not be empty, as a comma
  // already precedes it.
  void LoadWalkerAmong(const std::string& objects, const Vector3& velocity) {
    LoadObjects(
        R"([{"name": "Walker", "CapsuleCollider": {"center": [0, 1, 0]}, "CharacterMotor": {}, "Steering": {},
      "children": [{"name": "Sensor", "SphereCollider": {"center": [0, 1, 0], "isTrigger": true},
                    "ContactRecorder": {}}]}, )" +
        objects + "]");
    Find<Steering>()->wanted = velocity;
  }
};

TEST_F(WalkingTest, AMotorCrossesTileSeamsEvenlyAndMeetsTriggersExceptWhenTeleported) {
  framesPerSecond = 144;
  LoadWalkerAmong(R"({"position": [-1, -0.5, 0], "BoxCollider": {"size": [2, 1, 2]},
      "repeat": {"grid": [2, 1, 8], "step": [2, 0, 2]}},
    {"name": "Station", "position": [0, 1, 5], "BoxCollider": {"isTrigger": true}})",
                  {0, 0, 5});
  Wait(0.1f);
  // The 288 frames take 2 seconds and cover 10 units, crossing a seam every 2 units while also
  // following the one at x = 0. The check on each frame catches a single stumble that the end
  // position would hide.
  for (int frame = 0; frame < 288; ++frame) {
    const float before = Place("Walker").Position().z;
    Step();
    ASSERT_THAT(Place("Walker").Position(), IsNear({0, 0, before + 5.f / 144}, 3e-3f));
  }
  EXPECT_TRUE(Find<CharacterMotor>()->IsGrounded());

  Find<Steering>()->wanted = kZero;
  // Falling 3 units at 5 a second takes 0.6 seconds, so the wait is long enough to land. The jump
  // adds no contacts to the sensor's list.
  Place("Walker").SetPosition({1, 3, 2});
  Wait(1);
  EXPECT_THAT(Place("Walker").Position(), IsNear({1, 0, 2}, 0.01f));
  EXPECT_THAT(Recorder("Sensor").heard, ElementsAre("trigger enter Station", "trigger exit Station"));
}

TEST_F(WalkingTest, AMotorSlidesAlongWallsStopsInCornersAndClimbsOnlyGentleSlopes) {
  const std::string wall = R"({"position": [2, 1, -2], "BoxCollider": {"size": [1, 2, 2]},
    "repeat": {"count": 9, "step": [0, 0, 2]}})";
  // The top face passes through the object's own position, so each slope rises from the ground at
  // z = 2. The doubled braces are literal ones for `fmt::format`.
  const auto slope = [](int degrees) {
    return fmt::format(R"({{"position": [0, 0, 2], "rotation": [-{}, 0, 0],
      "BoxCollider": {{"center": [0, -0.5, 0], "size": [9, 1, 40]}}}})",
                       degrees);
  };
  const struct {
    std::string obstacles;
    Vector3 velocity;
    Vector3 end;
  } cases[] = {
      {wall, {4, 0, 4}, {1, 0, 8}},
      {wall, {200, 0, 0}, {1, 0, 0}},
      {wall + R"(, {"position": [0, 1, 5], "BoxCollider": {"size": [9, 2, 1]}})", {4, 0, 4}, {1, 0, 4}},
      {R"({"name": "Curtain", "position": [0, 1, 3], "BoxCollider": {}})", {0, 0, 4}, {0, 0, 8}},
      {R"({"position": [0.6, 1, 0], "BoxCollider": {"size": [1, 4, 4]}})", kZero, {-0.4f, 0, 0}},
      {slope(30), {0, 0, 4}, {0, 3.05f, 7.2f}},
      {slope(75), {0, 0, 4}, {0, 0, 1.6f}},
  };
  for (const auto& [obstacles, velocity, end] : cases) {
    LoadWalkerAmong(R"({"template": "ground"}, )" + obstacles, velocity);
    Wait(2);
    EXPECT_THAT(Place("Walker").Position(), IsNear(end, 0.15f)) << obstacles;
  }
}

TEST_F(WalkingTest, AControllerMayDestroyWhatItMeetsOrItself) {
  LoadWalkerAmong(
      R"({"template": "ground"}, {"name": "Crate ${index}", "position": [0, 1, 2], "BoxCollider": {},
    "repeat": {"count": 2, "step": [0, 0, 2]}})",
      {0, 0, 4});
  Find<Steering>()->onBlocked = [](const MotorHit& hit) {
    // The first crate is removed from within its own hit. The next one removes the walker, so the
    // motor must survive losing either side in mid-move.
    DestroyNow(Named(hit.collider->Name() == "Crate 0" ? "Crate 0" : "Walker"));
  };
  Wait(2);
  EXPECT_FALSE(Find<CharacterMotor>());
}

TEST_F(WalkingTest, AFollowerWalksRoundAWallAndRefusesWhatCannotBeReached) {
  LoadObjects(
      R"([{"name": "Walker", "CapsuleCollider": {"center": [0, 1, 0]}, "PathSearch": {}, "PathFollower": {},
     "ContactRecorder": {}},
    {"name": "Island", "position": [0, -0.5, 0], "BoxCollider": {"size": [12, 1, 16]}},
    {"name": "Wall", "position": [-2, 1, 3], "BoxCollider": {"size": [9, 2, 0.5]}}])");
  const Ref<PathFollower> follower = Find<PathFollower>();
  // Slightly more than the capsule's radius of 0.5, so that the path keeps clear of the wall.
  follower->search->radius = 0.6f;
  // The island ends at z = 8, so no ground leads to this target.
  EXPECT_FALSE(follower->WalkTo({0, 0, 20}));

  int arrivals = 0;
  follower->onArrived.Add(follower, [&] { ++arrivals; });
  // The wall covers x from -6.5 to 2.5 and the island begins at -6, so the way round is past the
  // right end.
  ASSERT_TRUE(follower->WalkTo({0.2f, 0, 6.1f}));
  Wait(4);
  EXPECT_THAT(Place("Walker").Position(), IsNear({0.2f, 0, 6.1f}, 0.01f));
  EXPECT_EQ(arrivals, 1);
  EXPECT_THAT(Recorder("Walker").entered, testing::Not(testing::Contains("Wall")));
}

}  // namespace
}  // namespace Piecemeal
