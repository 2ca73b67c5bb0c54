/*
 * Moves a player with the joystick through the yard and checks the walk, the turn and whatever
 * reacts to the player's place, such as tiles, plants, animations and the dust trail. Movement
 * advances in physics steps while the player is seen on frames, so several tests repeat the same
 * walk at different frame rates and game speeds and expect one result. A test opens the yard
 * first, sets the speed if it matters, and then steers and lets time pass.
 */
#include "arcade_idle/player/movement/item_holder_base.h"
#include "arcade_idle/player/movement/player_animation.h"
#include "arcade_idle/player/movement/player_mover.h"
#include "arcade_idle/player/sensors/player_sensor_resource.h"
#include "arcade_idle/world/plants/resource_growable.h"
#include "arcade_idle/world/stats/stat.h"
#include "arcade_idle/world/tiles/tile_base.h"
#include "arcade_idle/yard_test.h"
#include "engine/animation/animation_player.h"
#include "engine/core/per_run.h"
#include "engine/graphics/effects/particle_system.h"
#include "utils/time/time_manager.h"

namespace Piecemeal::ArcadeIdle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Makes the base class's protected flag readable for the test.
struct Doormat : Tile::TileBase {
  bool IsTrodden() const { return _playerOnTile; }
};

class WalkerTest : public YardTest {
 protected:
  // A scene description can name only registered types, so Doormat is added to those that the yard
  // needs itself.
  void RegisterTypes(TypeRegistry& types) override {
    YardTest::RegisterTypes(types);
    types.Add<Doormat>();
  }

  static void SetSpeed(float value) { Assets::Load<Stats::Stat>("yard#Speed")->SetValue(value); }
  static Vector3 Position() { return Named("Player")->transform().Position(); }

  // Returns how far the player got and leaves the joystick as it is, so the player walks on until
  // the next Steer().
  Vector3 WalkFor(float seconds, const Vector2& joystick) {
    const Vector3 from = Position();
    Steer(joystick);
    Wait(seconds);
    return Position() - from;
  }
};

TEST_F(WalkerTest, SpeedIsTheStatTimesTheStepTimesTheDeflection) {
  Open();
  SetSpeed(100);
  // A speed of 100 times a step of 0.02 s gives 2 per second at full deflection, and half of that
  // at 0.5.
  EXPECT_THAT(WalkFor(1, {1, 0}), IsNear({2, 0, 0}, 0.1f));
  EXPECT_THAT(Named("Player")->transform().Forward(), IsNear(kRight, 0.01f));
  EXPECT_THAT(WalkFor(1, {0, 0.5f}), IsNear({0, 0, 1}, 0.1f));

  Find<Player::PlayerInput>()->normalizeInput = true;
  SetSpeed(200);
  // With normalizing, half a deflection counts as a full one, so a speed of 200 gives 4. A centred
  // joystick must still mean standing still.
  EXPECT_THAT(WalkFor(1, {0, 0.5f}), IsNear({0, 0, 4}, 0.1f));
  EXPECT_THAT(WalkFor(1, {0, 0}), IsNear(kZero, 0.1f));
}

TEST_F(WalkerTest, TheSpeedInGameTimeIsTheSameInSlowMotionAndAtAnyFrameRate) {
  for (const int rate : {30, 60, 144}) {
    for (const float scale : {1.f, 0.5f}) {
      framesPerSecond = rate;
      Open();
      SetSpeed(100);
      const auto slowMotion = Tessavine::Utils::TimeManager::ModifyTime(scale);
      // Lets a frame pass under the new time scale before the starting time is read.
      Step();
      const double from = Time::Now();
      // Waiting 1 / scale seconds makes one second of game time: at half speed that takes two.
      const float walked = WalkFor(1 / scale, {1, 0}).x;
      EXPECT_NEAR(walked / (Time::Now() - from), 2, 0.1) << rate << " fps at " << scale;
      // The slow motion has to end before the next round, which opens the yard again and sets its
      // own.
      slowMotion->Dispose();
      Step();
    }
  }
}

TEST_F(WalkerTest, TheTurnInGameTimeIsTheSameInSlowMotionAndAtAnyFrameRate) {
  constexpr float kTurnSpeed = 16;
  // True on a frame that falls on the start of a physics step, where the shown pose is not a blend
  // of two steps.
  const auto aligned = [] { return PerRun<FrameClock>().StepProgress() < 1e-3f; };
  for (const int rate : {30, 60, 144}) {
    for (const float scale : {1.f, 0.25f}) {
      SCOPED_TRACE(fmt::format("{} fps at {}", rate, scale));
      framesPerSecond = rate;
      Open();
      Find<Player::PlayerMover>()->turnSpeed = kTurnSpeed;
      const auto slowMotion = Tessavine::Utils::TimeManager::ModifyTime(scale);
      Step();
      while (!aligned()) Step();

      const double from = Time::Now();
      Steer({1, 0});
      do {
        Step();
      } while (Time::Now() - from < 0.1 || !aligned());
      // Between physics steps the player is shown on its way from the last but one; here, at its start.
      const double turning = Time::Now() - from - Time::FixedStep();
      // Each step of 0.02 s leaves 1 - 16 * 0.02 = 0.68 of the angle. After 0.08 s that is four
      // steps, and 90 * 0.68^4 leaves about 19.2 degrees.
      const double left = 90 * std::pow(1 - kTurnSpeed * 0.02, turning / 0.02);
      EXPECT_NEAR(AngleBetween(Named("Player")->transform().Rotation(), kNoRotation), 90 - left, 0.05);
      slowMotion->Dispose();
      Step();
    }
  }
}

TEST_F(WalkerTest, TheEdgeOfTheTilesStopsThePlayerWhoCanStillTurnBack) {
  for (const int rate : {20, 144}) {
    framesPerSecond = rate;
    Open();
    SetSpeed(300);
    // At 6 per second, four seconds would carry the player 24 away, far past the last tile.
    WalkFor(4, {1, 0});
    EXPECT_NEAR(Position().x, 9.7f, 0.3f) << rate;
    // A second of walking back covers nearly 6 again, so the edge must not hold on to the player.
    EXPECT_LT(WalkFor(1, {-1, 0}).x, -5) << rate;
  }
}

TEST_F(WalkerTest, ATileLearnsWithinThePeriodThatThePlayerCameAndLeft) {
  Open("",
       R"({"name": "Mat", "layer": "Tiles", "position": [20, -0.5, 0], "BoxCollider": {}, "Doormat": {}})");
  // The player leaves once for a place on the yard's own tiles and once for one beyond them. The
  // mat has to notice both, also when no other tile takes over.
  for (const float elsewhere : {0.f, 30.f}) {
    GoTo({20, 0, 0});
    Wait(0.3f);
    EXPECT_TRUE(Find<Doormat>()->IsTrodden());
    GoTo({elsewhere, 0, 0});
    Wait(0.3f);
    EXPECT_FALSE(Find<Doormat>()->IsTrodden()) << elsewhere;
  }
}

TEST_F(WalkerTest, APlantIsNearbyWhileItIsTouchedAndHasSomethingLeft) {
  Open("",
       R"({"name": "Bush", "tag": "Resource", "position": [5, 0, 0], "SphereCollider": {"isTrigger": true},
               "ResourceRevivable": {"resourceData": {"type": "PlantResourceData"}}})");
  const auto bush = Find<Resource::ResourceGrowable>();
  // Bound by reference, so the later checks see the sensor's current list.
  const auto& nearby = Find<Player::PlayerSensorResource>()->ResourcesNearby();
  StepIn();
  Wait(0.5f);
  EXPECT_THAT(nearby, ElementsAre(bush));
  bush->ReduceBy(1);
  Wait(1.5f);
  // The player has not moved, so the bush leaves the list only because it is used up, and it
  // returns once it has grown again.
  EXPECT_THAT(nearby, IsEmpty());
  Wait(0.6f);
  EXPECT_THAT(nearby, ElementsAre(bush));
  StepOut();
  EXPECT_THAT(nearby, IsEmpty());
  // The sensor must also stop listening to a plant that it no longer lists.
  EXPECT_EQ(bush->OnResourceComplete.ListenerCount(), 0);
}

TEST_F(WalkerTest, TheRunRisesSmoothlyFallsAtOnceAndComesBackAfterActions) {
  // The clips are written before the yard opens, because the model's description refers to them.
  WriteContent("animations/yard.json",
               R"({"Idle": {"length": 1, "loop": true}, "Run": {"length": 1, "loop": true},
    "Swing": {"length": 0.5}, "Chop": {"length": 0.5, "loop": true, "events": {"Hit": 0.5}}})");
  Open("", R"({"name": "Model", "AnimationPlayer": {}, "PlayerAnimation": {"regularAnimationSet": {
    "moveBlendTransition": {"blend": [[0, "yard#Idle"], [1, "yard#Run"]]},
    "attackClip": "yard#Swing", "hitClip": "yard#Chop"}}})");
  const auto playing = [] { return Find<AnimationPlayer>()->Layer(0)->Current(); };
  EXPECT_FALSE(playing());
  Wait(0.2f);
  WalkFor(0.1f, {1, 0});
  // The blend reaches half after 0.1 s of walking, so the full run takes 0.2 s, while stopping
  // needs a single frame.
  EXPECT_NEAR(playing()->Parameter(), 0.5f, 1e-3f);
  WalkFor(0.5f, {1, 0});
  EXPECT_EQ(playing()->Parameter(), 1);
  Steer({0, 0});
  Step();
  EXPECT_EQ(playing()->Parameter(), 0);

  const auto animation = Find<Player::PlayerAnimation>();
  animation->DoSwing();
  EXPECT_EQ(playing()->Name(), "Swing");
  Wait(0.6f);
  EXPECT_EQ(playing()->Name(), "Idle");

  int hits = 0;
  animation->DoHit([&] { ++hits; });
  // The clip loops every 0.5 s, so 1.1 s holds two hits. The further second after EndHit() shows
  // that no more follow.
  Wait(1.1f);
  animation->EndHit();
  Wait(1);
  EXPECT_EQ(hits, 2);
  EXPECT_EQ(playing()->Name(), "Idle");
}

TEST_F(WalkerTest, TheTrailPlaysWhileTheJoystickIsHeldEvenRightAfterAStop) {
  Open(
      "",
      R"({"name": "Dust", "ParticleSystem": {"loop": true, "rate": 30}, "PlayerEffects": {"walkTrail": "."}})");
  // The second start comes only 0.1 s after a stop, when a trail that is still dying away could be
  // taken for one that plays.
  for (const bool held : {true, false, true, false}) {
    WalkFor(0.1f, {held ? 1 : 0, 0});
    EXPECT_EQ(Find<ParticleSystem>("Dust")->IsPlaying(), held);
  }
}

TEST_F(WalkerTest, AHeldItemGoesBackToItsFirstParentAndPose) {
  Open("", R"({"name": "Hand", "position": [1, 0, 0],
               "children": [{"name": "Axe", "position": [0, 2, 0], "ItemHolderBase": {}}]})");
  const auto axe = Find<Player::ItemHolderBase>();
  axe->SetParent(Named("Player")->transform());
  // The player carries the axe away, so a return that kept its place in the world would not end at
  // 1, 2, 0, which is the hand's position plus the axe's first offset.
  StepIn();
  axe->SetDefaultParent();
  EXPECT_EQ(axe->transform().Parent()->Name(), "Hand");
  EXPECT_THAT(axe->transform().Position(), IsNear({1, 2, 0}));
}

}  // namespace
}  // namespace Piecemeal::ArcadeIdle
