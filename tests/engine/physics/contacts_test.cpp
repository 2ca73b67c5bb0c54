/*
 * Checks what physics reports when colliders meet and what rays hit. The tests load a scene from
 * JSON, move things by hand or through `Glider`, advance frames with `Step` or `Wait`, and mostly
 * compare the strings that a `ContactRecorder` wrote down. Where a test sets `framesPerSecond`, it
 * does so before loading: at a low rate a mover jumps past thin obstacles between two frames, so
 * the contacts must come from the swept path.
 */
#include "engine/physics/physics.h"
#include "engine/physics/physics_fixture.h"

namespace Piecemeal {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

using ContactsTest = PhysicsTest;

TEST_F(ContactsTest, AContactEntersOnceStaysOnEveryLaterStepAndExitsOnce) {
  framesPerSecond = 50;
  LoadObjects(
      R"([{"name": "Zone", "position": [5, 0, 0], "BoxCollider": {"isTrigger": true}, "ContactRecorder": {}},
    {"name": "Body", "RigidBody": {"isKinematic": true}, "ContactRecorder": {}, "BoxCollider": {"size": 0.1},
     "children": [{"name": "Hand", "SphereCollider": {}, "ContactRecorder": {}}]}])");
  // Inside the zone's bounding box grown by the radius, but clear of its edge.
  Place("Body").SetPosition({4.1f, 0.9f, 0});
  // The zone's nearest corner is 0.4 away on both axes, so 0.57 from the hand's centre, more than
  // a radius of 0.5.
  Step(3);
  EXPECT_THAT(Recorder("Zone").heard, IsEmpty());

  Place("Body").SetPosition({4.2f, 0, 0});
  // The first of the four steps brings the enter and the other three a stay each. The body's own
  // box reaches x = 4.25 and misses the zone at 4.5, so the hand alone touches it.
  Step(4);
  Place("Body").SetPosition(kZero);
  Step(3);
  EXPECT_THAT(Recorder("Zone").heard, ElementsAre("trigger enter Hand", "trigger exit Hand"));
  // A child collider's contact is heard on the child and also on the rigid body above it.
  for (const char* name : {"Hand", "Body"}) {
    EXPECT_THAT(Recorder(name).heard, ElementsAre("trigger enter Zone", "trigger exit Zone"));
    EXPECT_EQ(Recorder(name).stays, 3);
  }
}

TEST_F(ContactsTest, ExactlyThePiecesThatPassThroughAnObstacleHitItAtAnyFrameRate) {
  for (const int rate : {10, 20, 60, 144}) {
    SCOPED_TRACE(rate);
    framesPerSecond = rate;
    // At 10 frames a second the runner covers 4 units a frame, 200 times the blade's thickness. It
    // meets `Oncoming` near z = 40 after about a second, so the movement of both sides counts.
    LoadObjects(R"([{"template": "ground"},
      {"name": "Runner", "position": [0, 0.2, 0], "Glider": {"velocity": [0, 0, 40]}, "children": [
        {"template": "piece", "name": "Piece ${index}", "repeat": {"grid": [5, 15, 2], "step": [0.25, 0.25, 0.25]}},
        {"name": "Sensor", "SphereCollider": {"radius": 0.05, "isTrigger": true}, "ContactRecorder": {}}]},
      {"name": "Blade", "layer": "Obstacles", "position": [1.1, 0.55, 21.3], "BoxCollider": {"size": [0.95, 0.9, 0.02]},
       "RigidBody": {"frozen": "All"}, "ContactRecorder": {}},
      {"name": "Oncoming", "layer": "Obstacles", "position": [0, 3.7, 60], "BoxCollider": {"size": [9, 0.1, 0.1]},
       "Glider": {"velocity": [0, 0, -20]}, "ContactRecorder": {}},
      {"name": "Line ${index}", "position": [0, 0, 30.1], "BoxCollider": {"size": [4, 4, 0], "isTrigger": true},
       "repeat": {"count": 3, "step": [0, 0, -0.3]}}])");
    std::vector<std::string> inBladesWay;
    std::vector<std::string> topRow;
    for (const Ref<RigidBody>& piece : Named("Runner")->GetComponentsInChildren<RigidBody>()) {
      const Vector3 at = piece->transform().Position();
      // Half a piece is 0.1 and the blade's left edge is 1.1 - 0.475 = 0.625. That leaves two
      // columns (0.75 and 1), four rows (0.2 to 0.95) and two layers, which makes 16.
      if (at.x + 0.1f > 0.625f && at.y - 0.1f < 1) inBladesWay.push_back(piece->Name());
      // The top row is at 0.2 + 14 * 0.25 = 3.7, the height of `Oncoming`. The row below ends at
      // 3.55, under the bar's lower edge of 3.65.
      if (at.y > 3.6f) topRow.push_back(piece->Name());
    }
    const Vector3 home = Place("Piece 77").LocalPosition();
    Wait(2);
    EXPECT_EQ(inBladesWay.size(), 16u);
    EXPECT_THAT(Recorder("Blade").entered, UnorderedElementsAreArray(inBladesWay));
    EXPECT_THAT(Recorder("Oncoming").entered, UnorderedElementsAreArray(topRow));
    EXPECT_THAT(Recorder("Sensor").entered, ElementsAre("Line 2", "Line 1", "Line 0"));
    // Three enters and three exits: a line crossed within a single frame still gets its exit.
    EXPECT_EQ(Recorder("Sensor").heard.size(), 6u);
    EXPECT_EQ(Place("Piece 77").LocalPosition(), home);
  }
}

TEST_F(ContactsTest, ASpinningBarHitsWhatLiesBetweenTwoOfItsFrames) {
  framesPerSecond = 10;
  LoadObjects(R"([{"name": "Bar", "layer": "Obstacles", "BoxCollider": {"size": [6, 0.1, 0.1]},
      "Glider": {"spin": [0, 600, 0]}, "ContactRecorder": {}},
    {"template": "piece", "name": "Within", "position": [2.2, 0, -1.3]},
    {"template": "piece", "name": "Beyond", "position": [2.9, 0, -1.7]}])");
  // One frame turns the bar by 60 degrees. `Within` lies about 31 degrees round and 2.56 from the
  // axis, so the bar touches it at neither end of the turn. `Beyond` is 3.36 away, past the bar's
  // half length of 3.
  Step();
  EXPECT_THAT(Recorder("Bar").entered, ElementsAre("Within"));
}

TEST_F(ContactsTest, ANewColliderIsSweptFromWhereItWasPutAndNotFromWhereItWasMade) {
  framesPerSecond = 144;
  LoadObjects(
      R"([{"name": "Wall", "layer": "Obstacles", "position": [0, 0, 2], "BoxCollider": {"size": [9, 9, 0.1]},
      "ContactRecorder": {}},
    {"name": "Bullet", "active": false, "layer": "Bullets", "SphereCollider": {"radius": 0.05},
     "Glider": {"velocity": [0, 0, 80]}}])");
  // A bullet flies 80 / 144 = 0.56 a frame, from 1.8 to 2.36, past a wall that spans 1.95 to 2.05.
  // One put at 2.5 is already behind the wall and must not hit it, so four bullets give three
  // hits.
  for (const float z : {1.8f, 2.5f, 1.8f, 1.8f}) {
    const Ref<SceneObject> bullet = Instantiate(Named("Bullet"));
    bullet->SetActive(true);
    // The result is unused. The query runs while the bullet is still at the origin, and that place
    // must not become the start of its sweep.
    Physics::CastRay(kZero, kUp, 1);
    bullet->transform().SetPosition({0, 0, z});
    Step(7);
  }
  EXPECT_EQ(Recorder("Wall").entered.size(), 3u);
}

TEST_F(ContactsTest, ACopyOfAPieceTumblesOnTheGroundUndisturbedByWhatItStartsIn) {
  LoadObjects(R"([{"template": "ground"},
    {"name": "Runner", "position": [0, 1, 0], "Glider": {"velocity": [0, 0, 10]}, "children": [
      {"template": "piece", "repeat": {"grid": [3, 3, 3], "step": [0.15, 0.15, 0.15]}}]},
    {"name": "Block", "layer": "Obstacles", "position": [0, 1.1, 5], "BoxCollider": {"size": 2}, "ContactRecorder": {}}])");
  std::vector<Ref<RigidBody>> debris;
  Recorder("Block").onEnter = [&](Collider& piece) {
    const Ref<RigidBody> copy = Instantiate(piece.Body(), {.parent = piece.transform().Parent()});
    // Without this the runner would carry the copy along, since `Glider` moves the parent's
    // transform.
    copy->transform().SetParent({});
    copy->AddImpulse({0, 2, -2});
    copy->SetUseGravity(true);
    copy->SetFrozen(FrozenAxes::None());
    debris.push_back(copy);
    piece.SetEnabled(false);
  };
  Wait(3);
  // One copy for each of the 3 * 3 * 3 pieces. A copy that entered the block itself would run the
  // callback again and raise the count.
  ASSERT_EQ(debris.size(), 27u);
  for (const Ref<RigidBody>& copy : debris) {
    EXPECT_THAT(copy->transform().Position(), IsNear({0.15f, 0.1f, 2}, 0.8f));
    // Half of a piece's edge of 0.2: each copy lies flat on the ground, not on another copy.
    EXPECT_NEAR(copy->transform().Position().y, 0.1f, 0.02f);
  }
}

TEST_F(ContactsTest, ACopySetFreeInsideItsOriginalIsEasedOutWithoutGainingSpeed) {
  LoadObjects(
      R"([{"name": "Plate", "BoxCollider": {}, "RigidBody": {"frozen": "All", "useGravity": false}}])");
  const Ref<RigidBody> copy = Instantiate(Find<RigidBody>());
  copy->SetFrozen(FrozenAxes::None());
  copy->AddImpulse({0, 1, 0});
  Wait(0.5f);
  // The impulse alone gives a body of mass 1 a speed of 1, so pushing the two apart may add very
  // little.
  EXPECT_LT(glm::length(copy->Velocity()), 1.2f);
  EXPECT_EQ(Place("Plate").Position(), kZero);
}

TEST_F(ContactsTest, ContactsFollowScaleLayerAndTriggerFlag) {
  LoadObjects(R"([{"name": "Ear", "position": [1.2, 0, 0], "SphereCollider": {}, "ContactRecorder": {}},
    {"name": "Parent", "scale": 0, "children": [{"name": "Box", "BoxCollider": {}}]}])");
  // With a radius of 0.5 the ear begins at x = 0.7. At scale 1 the box ends at 0.5 and nothing is
  // heard; at -2 it ends at 1 and enters. Becoming a trigger gives an exit and a trigger enter,
  // and the last three changes give one notice each.
  const std::function<void()> changes[] = {
      [] { Place("Parent").SetLocalScale(kOne); },
      [] { Place("Parent").SetLocalScale(kOne * -2.f); },
      [] { Find<Collider>("Box")->SetTrigger(true); },
      [] { Named("Box")->SetLayer(Layers::Named("Bullets")); },
      [] { Named("Box")->SetLayer(0); },
      [] { Place("Parent").SetLocalScale(kZero); },
  };
  for (const auto& change : changes) {
    change();
    Wait(1);
  }
  EXPECT_THAT(Recorder("Ear").heard,
              ElementsAre("enter Box", "exit Box", "trigger enter Box", "trigger exit Box",
                          "trigger enter Box", "trigger exit Box"));
}

TEST_F(ContactsTest, AListenerMayDisableOrDestroyAnythingOrChangeScene) {
  WriteContent("scenes/next.json", R"({"objects": []})");
  // `A` is told before `B`, so `act` can still prevent the second enter. Disabling or deactivating
  // a collider in contact brings an exit; destroying it brings none.
  const struct {
    std::function<void(Collider&)> act;
    std::vector<std::string> heard;
  } cases[] = {
      {[](Collider&) { Find<Collider>("B")->SetEnabled(false); }, {"enter A"}},
      {[](Collider&) { DestroyNow(Named("Pair")); }, {"enter A"}},
      {[](Collider& other) { Destroy(other.object()); }, {"enter A", "enter B"}},
      {[](Collider& other) { DestroyNow(other.Body()); }, {"enter A", "enter B"}},
      {[](Collider& other) { other.object().SetActive(false); }, {"enter A", "enter B", "exit A", "exit B"}},
      {[](Collider&) { Find<Collider>("Ear")->SetEnabled(false); }, {"enter A", "exit A"}},
  };
  const auto load = [&](const std::function<void(Collider&)>& act) {
    LoadObjects(R"([{"name": "Ear", "BoxCollider": {"size": [9, 1, 9]}, "ContactRecorder": {}},
      {"name": "Pair", "position": [0, 1.2, 0], "children": [{"name": "A", "BoxCollider": {}, "RigidBody": {}},
        {"name": "B", "position": [2, 0, 0], "BoxCollider": {}, "RigidBody": {}}]}])");
    Recorder("Ear").onEnter = act;
    Wait(1);
  };
  for (const auto& [act, heard] : cases) {
    load(act);
    EXPECT_EQ(Recorder("Ear").heard, heard);
  }

  load([](Collider&) { DestroyNow(Named("Ear")); });
  // Nothing holds `B` up once the ear is gone. Resting on it, `B` would stay near y = 1.
  EXPECT_LT(Place("B").Position().y, 0);
  load([](Collider&) { throw Error("Ouch"); });
  // One error for `A` and one for `B`: a listener that throws does not keep the next contact from
  // being told.
  EXPECT_EQ(TakeErrors().size(), 2u);
  load([](Collider&) { Scenes::Load("next"); });
  EXPECT_FALSE(Physics::CastRay({0, 9, 0}, -kUp, 99));
}

TEST_F(ContactsTest, ARayFindsTheNearestColliderOnItsLayersAsTheyStandNow) {
  LoadObjects(R"([{"name": "Zone", "position": [0, 2, 0], "SphereCollider": {"isTrigger": true}},
    {"name": "Tile ${index}", "layer": "Tiles", "BoxCollider": {"size": [2, 1, 2]}, "position": [0, -0.5, 0],
     "repeat": {"count": 100, "step": [0, 0, 2]}},
    {"template": "ground", "position": [300, 0, 0]}])");
  Step(5);
  const uint32_t tiles = Layers::Mask(Layers::Named("Tiles"));
  const auto nameOf = [](const std::optional<RayHit>& hit) { return hit ? hit->collider->Name() : ""; };
  // The ray drops 1 while moving 0.5 along z, so it lands at 101.2. `Tile 51` is centred at 102
  // and covers 101 to 103.
  const std::optional<RayHit> hit = Physics::CastRay({0, 1, 100.7f}, {0, -1, 0.5f}, 5, tiles);
  ASSERT_EQ(nameOf(hit), "Tile 51");
  EXPECT_THAT(hit->point, IsNear({0, 0, 101.2f}, 0.01f));
  EXPECT_THAT(hit->normal, IsNear(kUp, 0.01f));

  EXPECT_EQ(nameOf(Physics::CastRay({0, 4, 0}, -kUp, 5)), "Zone");
  EXPECT_EQ(nameOf(Physics::CastRay({0, 4, 0}, -kUp, 5, tiles)), "Tile 0");
  EXPECT_EQ(nameOf(Physics::CastRay({0, 4, 0}, -kUp, 5, Layers::kAll, TriggerHits::Skip)), "Tile 0");
  // This ray starts inside the zone, and a collider that holds the start is not a hit.
  EXPECT_EQ(nameOf(Physics::CastRay({0, 2, 0}, -kUp, 5)), "Tile 0");
  // A length of 3.9 from height 4 ends 0.1 above the tiles.
  EXPECT_EQ(nameOf(Physics::CastRay({0, 4, 0}, -kUp, 3.9f, tiles)), "");
  // `Tile 1` and `Tile 2` share the edge at z = 3. Either one will do, but the ray must not slip
  // between them.
  EXPECT_NE(nameOf(Physics::CastRay({0, 1, 3}, -kUp, 5, tiles)), "") << "on a seam";
  EXPECT_NE(nameOf(Physics::CastRay({1, 1, 3}, -kUp, 5, tiles)), "") << "on a corner";
  const RayHit onHugeBox = Physics::CastRay({337.91873f, 1, 345.3933f}, -kUp, 5).value();
  EXPECT_NEAR(onHugeBox.distance, 1, 0.005f);
  EXPECT_THAT(onHugeBox.normal, IsNear(kUp, 0.01f));
  // No step follows the move, so the ray must read the transform as it is now. `Tile 1` begins at
  // z = 1 and cannot be hit instead.
  Place("Tile 0").SetPosition({9, 0, 0});
  EXPECT_EQ(nameOf(Physics::CastRay({0, 4, 0}, -kUp, 5, tiles)), "");
}

}  // namespace
}  // namespace Piecemeal
