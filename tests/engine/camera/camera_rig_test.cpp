/*
 * Sets two virtual cameras competing for one real camera and measures where it ends up as the hero
 * moves, priorities change and targets vanish. Chase starts in charge with priority 10, following
 * the hero from (0, 5, -5); Fixed waits 20 units to the side.
 */
#include "engine/camera/camera_rig.h"

#include "engine/graphics/camera.h"
#include "support/engine_test.h"

namespace Piecemeal {
namespace {

class CameraRigTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    LoadObjects(R"([
      {"name": "Eye", "Camera": {}, "CameraRig": {"blendDuration": 1}},
      {"name": "Hero"},
      {"name": "Chase", "VirtualCamera": {"priority": 10, "follow": "Hero", "lookAt": "Hero", "fieldOfView": 40,
                                          "followOffset": [0, 5, -5], "damping": [0, 0, 0.2]}},
      {"name": "Fixed", "position": [20, 5, -5], "VirtualCamera": {"fieldOfView": 80}}])");
    eye = Named("Eye")->transform();
    hero = Named("Hero")->transform();
  }

  Ref<Transform> eye;
  Ref<Transform> hero;
};

TEST_F(CameraRigTest, TheFirstFrameCutsToTheHighestPriority) {
  EXPECT_THAT(eye->Position(), IsNear({0, 5, -5}));
  EXPECT_THAT(eye->Forward(), IsNear(Normalized(Vector3(0, -1, 1))));
}

TEST_F(CameraRigTest, DampingTrailsByTheSameDistanceHoweverUnevenTheFrames) {
  const Vector3 velocity{3, 0, 10};
  for (int frame = 0; frame < 200; ++frame) {
    // The uneven steps would make a lag that depends on frame length wobble.
    const float seconds = std::array{0.004f, 0.05f, 0.016f, 0.09f}[frame % 4];
    hero->Translate(velocity * seconds);
    engine->Step(seconds);
    // Gives the lag time to settle before it is measured.
    if (frame <= 100) continue;
    // Damping 0.2 at speed 10 trails by 2 along z, so -5 becomes -7; x has no damping and keeps
    // up.
    ASSERT_THAT(eye->Position() - hero->Position(), IsNear({0, 5, -7}));
  }
}

TEST_F(CameraRigTest, ABlendThatIsTurnedBackNeverJumps) {
  Find<VirtualCamera>("Fixed")->priority = 1000;
  Step(30);
  // Half of the 1 s blend: x is midway from 0 to 20, and the view midway from 40 to 80.
  EXPECT_NEAR(eye->Position().x, 10, 1e-2);
  EXPECT_NEAR(Find<Camera>()->fieldOfView, 60, 1e-2);

  Destroy(Named("Fixed"));
  // 65 frames outlast a full blend back, and a jump to Chase would break the 0.6 limit.
  for (int frame = 0; frame < 65; ++frame) {
    const Vector3 before = eye->Position();
    Step();
    ASSERT_THAT(eye->Position(), IsNear(before, 0.6f));
  }
  EXPECT_THAT(eye->Position(), IsNear({0, 5, -5}));
  EXPECT_FALSE(Find<CameraRig>()->IsBlending());
}

TEST_F(CameraRigTest, TheShotHoldsWhenItsTargetIsDestroyed) {
  DestroyNow(hero->object());
  Step(2);
  EXPECT_THAT(eye->Position(), IsNear({0, 5, -5}));
}

TEST_F(CameraRigTest, AShakeDiesAwayWithoutATrace) {
  CameraRig::Shake(1, 0.3f);
  Step();
  EXPECT_THAT(eye->Position(), testing::Not(IsNear({0, 5, -5}, 0.05f)));
  // Outlasts the 0.3 s shake.
  Wait(0.4f);
  EXPECT_THAT(eye->Position(), IsNear({0, 5, -5}));
}

}  // namespace
}  // namespace Piecemeal
