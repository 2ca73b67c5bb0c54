/*
 * Runs the physics world through whole scenes and compares the outcome with simple mechanics:
 * velocities, resting heights, joint limits and repeatability. Scenes are loaded from text, bodies
 * are pushed, released, teleported or destroyed, and time passes by Step or Wait before anything
 * is measured. Tolerances allow for the solver, except where two runs must agree exactly.
 */
#include "engine/physics/character_joint.h"
#include "engine/physics/physics_fixture.h"

namespace Piecemeal {
namespace {

using BodiesTest = PhysicsTest;

TEST_F(BodiesTest, ImpulsesForcesDragAndFrozenAxesActByTheBook) {
  // Fifty frames of a fiftieth make one second, so gravity adds -10, a force of 2 on a mass of 1
  // adds 2, and an impulse of 4 gives 4. A mass of 2 halves the last two but not gravity, and a
  // drag of 1 leaves 4 / e, about 1.47.
  framesPerSecond = 50;
  const struct {
    std::string settings;
    Vector3 velocity;
  } cases[] = {
      {R"("mass": 2)", {2, -10, 1}},
      {R"("useGravity": false)", {4, 0, 2}},
      {R"("frozen": ["PositionX", "Rotation"])", {0, -10, 2}},
      {R"("frozen": ["PositionY", "PositionZ"], "drag": 1)", {4 / std::numbers::e_v<float>, 0, 0}},
      {R"("isKinematic": true)", kZero},
      {R"("frozen": "All")", kZero},
  };
  for (const auto& [settings, velocity] : cases) {
    LoadObjects(R"([{"name": "Body", "active": false, "BoxCollider": {}, "RigidBody": {)" + settings + "}}]");
    Named("Body")->SetActive(true);
    const Ref<RigidBody> body = Find<RigidBody>();
    body->AddImpulse({4, 0, 0});
    for (int step = 0; step < 50; ++step) {
      body->AddForce({0, 0, 2});
      Step();
    }
    EXPECT_THAT(body->Velocity(), IsNear(velocity, 0.01f)) << settings;
  }
}

TEST_F(BodiesTest, ALooseBodyMovesEvenlyOnEveryFrameAndIsTeleportedByItsTransform) {
  for (const int rate : {60, 144}) {
    framesPerSecond = rate;
    LoadObjects(R"([{"name": "Ball", "SphereCollider": {}, "RigidBody": {"useGravity": false}},
      {"name": "Zone", "position": [0, 3, 0], "BoxCollider": {"size": [99, 1, 9], "isTrigger": true},
       "ContactRecorder": {}}])");
    Find<RigidBody>()->SetVelocity({6, 0, 0});
    Wait(0.1f);
    for (int frame = 0; frame < 20; ++frame) {
      const float before = Place("Ball").Position().x;
      Step();
      // Each frame must show its even share, 0.1 at 60 frames a second, whether or not the frame
      // rate matches the physics steps.
      EXPECT_NEAR(Place("Ball").Position().x - before, 6.f / static_cast<float>(rate), 1e-3f);
    }
    for (const float y : {6.f, 0.f, 7.f}) {
      Place("Ball").SetPosition({0, y, 0});
      Step();
      // The ball keeps its velocity of 6 and so drifts by about 0.1 in the step after a teleport,
      // which the tolerance allows for.
      EXPECT_THAT(Place("Ball").Position(), IsNear({0, y, 0}, 0.13f));
    }
    Wait(0.1f);
    // The jumps between heights 0 and 6 or 7 cross the zone, which spans 2.5 to 3.5. A teleport
    // must not count as passing through.
    EXPECT_THAT(Recorder("Zone").heard, testing::IsEmpty());
  }
}

TEST_F(BodiesTest, ABodyRestsOnTheCollidersBelowItAndFallsWhenItsSupportGoes) {
  LoadObjects(
      R"([{"template": "ground"}, {"name": "Shelf", "position": [0, 1.5, 0], "BoxCollider": {"size": [5, 1, 5]}},
    {"name": "Table", "position": [0, 4, 0], "RigidBody": {}, "ContactRecorder": {}, "children": [
      {"position": [-1, -0.5, 0], "BoxCollider": {}, "repeat": {"count": 2, "step": [2, 0, 0]}}]},
    {"name": "Meteor", "position": [9, 9, 0], "BoxCollider": {"size": 0.2}, "RigidBody": {}}])");
  Find<RigidBody>("Meteor")->SetVelocity({0, -150, 0});
  Wait(5);
  // The shelf's top is at 2 and the legs reach 1 below the table's origin, so it rests at 3. Each
  // leg is a collider of its own, hence two entries.
  EXPECT_THAT(Place("Table").Position(), IsNear({0, 3, 0}, 0.05f));
  EXPECT_THAT(Recorder("Table").heard, testing::ElementsAre("enter Shelf", "enter Shelf"));
  // At 150 a second the meteor covers 2.5 in a sixtieth of a second, many times its own size of
  // 0.2, and still must not pass through the ground.
  EXPECT_NEAR(Place("Meteor").Position().y, 0.1f, 0.05f);

  Named("Shelf")->SetActive(false);
  Wait(2);
  EXPECT_NEAR(Place("Table").Position().y, 1, 0.05f);
  Place("Table").SetLocalScale(kOne * 2.f);
  Wait(2);
  // Doubling the scale doubles the reach of the legs, so the resting table has to be pushed up
  // from 1 to 2.
  EXPECT_NEAR(Place("Table").Position().y, 2, 0.05f);
}

TEST_F(BodiesTest, ARagdollHangsTogetherAndSurvivesLosingItsParts) {
  WriteContent("templates/bone.json",
               R"({"position": [1, 0, 0], "BoxCollider": {"center": [0.5, 0, 0], "size": [1.2, 0.3, 0.3]},
    "RigidBody": {"isKinematic": true, "drag": 2, "angularDrag": 2},
    "CharacterJoint": {"connectedBody": "..", "axis": [1, 0, 0], "swingLimit": 30, "enableProjection": true}})");
  LoadObjects(R"([{"template": "ground"}, {"name": "Hip", "position": [0, 5, 0], "BoxCollider": {"size": 2.4},
    "RigidBody": {"isKinematic": true},
    "children": [{"template": "bone", "name": "Thigh", "children": [{"template": "bone", "name": "Shin"}]}]}])");
  Find<RigidBody>("Shin")->SetKinematic(false);
  Find<RigidBody>("Thigh")->SetKinematic(false);
  Wait(4);
  EXPECT_THAT(Place("Thigh").Position(), IsNear({1, 5, 0}, 0.06f));
  EXPECT_THAT(Place("Shin").LocalPosition(), IsNear({1, 0, 0}, 0.06f));
  // The joint stays in place while the thigh swings down until its limit of 30 degrees holds it.
  EXPECT_NEAR(AngleBetween(Place("Thigh").Rotation(), kNoRotation), 30, 5);

  Find<RigidBody>("Hip")->SetKinematic(false);
  Wait(3);
  EXPECT_LT(Place("Shin").Position().y, 2);
  EXPECT_THAT(Place("Shin").LocalPosition(), IsNear({1, 0, 0}, 0.06f));

  // Joints still refer to what is destroyed here and below. Nothing is measured afterwards; the
  // steps only have to get through.
  DestroyNow(Find<RigidBody>("Thigh"));
  Step(5);
  DestroyNow(Find<Collider>("Shin"));
  Step(5);
}

TEST_F(BodiesTest, ABodyLetGoWhileTurnedByNoNumberDoesNotSpoilTheWorld) {
  LoadObjects(R"([{"template": "ground"}, {"name": "Arm", "position": [0, 3, 0], "children": [
      {"name": "Hand", "position": [1, 0, 0], "BoxCollider": {}, "RigidBody": {"isKinematic": true}}]},
    {"name": "Ball", "position": [4, 4, 0], "SphereCollider": {}, "RigidBody": {}}])");
  Place("Hand").SetRotation(Quaternion(std::numeric_limits<float>::quiet_NaN(), 0, 0, 0));
  Step();
  Find<RigidBody>("Hand")->SetKinematic(false);
  Wait(2);
  EXPECT_TRUE(IsFinite(Place("Hand").Position()));
  // The ball has nothing to do with the hand. Coming to rest at its radius shows that the bad
  // rotation did not spread to other bodies.
  EXPECT_NEAR(Place("Ball").Position().y, 0.5f, 0.05f);
}

TEST_F(BodiesTest, TwoRunsGiveTheSameHeap) {
  const auto run = [&] {
    Restart();
    LoadObjects(
        R"([{"template": "ground"}, {"position": [0, 1, 0], "rotation": [20, 30, 0], "BoxCollider": {},
      "RigidBody": {}, "repeat": {"grid": [3, 6, 3], "step": [0.9, 1.5, 0.9]}}])");
    Wait(3);
    std::vector<Vector3> places;
    for (const Ref<RigidBody>& body : Scenes::FindAll<RigidBody>())
      places.push_back(body->transform().Position());
    return places;
  };
  // Compared without tolerance: the 54 boxes start overlapping, at a spacing of 0.9, and any
  // difference in the order of solving would show in their final places.
  EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace Piecemeal
