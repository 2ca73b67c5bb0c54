/*
 * Checks the gun, the armour and the crates that bullets break. Pick-ups at full health first
 * bring the gun and then bank scraps that turn into armour; losses are taken by the armour while
 * it protects and otherwise by the body. The tests drive this through AddParts and Lose and wait
 * for the delayed effects in between.
 */
#include "engine/animation/aim_rig.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/text.h"
#include "runner/gear/armor_controller.h"
#include "runner/gear/bullet.h"
#include "runner/gear/bullet_damageable.h"
#include "runner/gear/gun_controller.h"
#include "runner/track_test.h"

namespace Piecemeal::Runner {
namespace {

using namespace Drennix::Player;

class GearTest : public TrackTest {
 protected:
  // The prizes have no gravity, so they do not fall away before a test looks at them.
  static constexpr std::string_view kCrate =
      R"({"name": "Crate", "template": "track/wall", "position": [0, 0, 4],
    "BulletDamageable": {"healthText": "Health", "placement": ".",
      "collectiblePrefab": {"name": "Prize", "BoxCollider": {}, "layer": "Debris", "RigidBody": {"useGravity": false}}},
    "children": [{"name": "Health", "Text": {}}]})";

  static Ref<GunController> Gun() { return Find<GunController>(); }
  static void PickUp(int scraps) { TheBody()->AddParts(scraps); }
  static size_t Bullets() { return Scenes::FindAll<Bullet>().size(); }
  static auto Worn() {
    return std::ranges::count_if(Find<ArmorController>()->ArmorObjects(), &SceneObject::IsActive);
  }
};

TEST_F(GearTest, TheGunComesOnWithAPickUpAtFullHealthAndGoesOffWithALoss) {
  Open();
  Wait(1);
  EXPECT_FALSE(Named("Gun")->IsActive());
  PickUp(4);
  Wait(1.2f);
  EXPECT_TRUE(Named("Gun")->IsActive());
  EXPECT_EQ(Find<AimRig>()->Weight(), 1);
  EXPECT_EQ(Bullets(), 3);
  EXPECT_NEAR(Find<Bullet>()->transform().Position().z, 1 + 12, 0.2f);
  EXPECT_EQ(Worn(), 0) << "the pick-up that brings the gun is not banked";

  Lose(1);
  Wait(2);
  EXPECT_FALSE(Named("Gun")->IsActive());
  EXPECT_EQ(Find<AimRig>()->Weight(), 0);
  EXPECT_EQ(Bullets(), 0);
}

TEST_F(GearTest, OneFiringLoopKeepsItsRhythmInRealTimeAndEndsWithTheScene) {
  Open();
  Time::SetScale(0);
  // Switching on twice within one frame must not leave two firing loops. Three bullets in 1.2
  // seconds is the count of a single loop, reached although game time stands still.
  for (const bool on : {true, false, true}) Gun()->SetActive(on);
  Wait(1.2f);
  EXPECT_EQ(Bullets(), 3);
  // An empty scene takes the gun away, and a loop that outlived it would fire again during the
  // next wait.
  LoadObjects("[]");
  Wait(1.2f);
  EXPECT_EQ(Bullets(), 0);
}

TEST_F(GearTest, TheGunFiresAsOftenInTenSecondsAtAnyFrameRateAsAtSixty) {
  for (const int rate : {20, 30, 60, 144}) {
    SCOPED_TRACE(rate);
    framesPerSecond = rate;
    // Nineteen frames a shot at 60 frames a second; bullets stand still and stay at a time scale of 0.
    Open("", R"("GunController": {"shootPerSecond": 3.2})");
    Time::SetScale(0);
    Gun()->SetActive(true);
    Wait(10);
    // One shot at the start and 31 intervals of 19 frames fit into 600 frames. Rounding up to
    // whole frames at 20 a second would mean seven frames a shot and only 29 shots.
    EXPECT_EQ(Bullets(), 32);
  }
}

TEST_F(GearTest, WithoutLeaveToShootArmourIsStillEarned) {
  Open("", R"("GunController": {"allowGun": false})");
  PickUp(1);
  PickUp(2);
  // The first pick-up still counts as the one that brings the gun, so only the second is banked,
  // and its two scraps make one piece.
  EXPECT_EQ(Worn(), 1);
  EXPECT_EQ(Bullets(), 0);
  EXPECT_FALSE(Named("Gun")->IsActive());
}

TEST_F(GearTest, ArmourTakesOneHitASecondUntilItIsGoneAndTheGunWithIt) {
  Open();
  PickUp(1);
  PickUp(5);
  EXPECT_EQ(Worn(), 2);
  PickUp(10);
  // Two scraps make a piece and the bank holds no more than six, so the surplus of this pick-up is
  // lost.
  EXPECT_EQ(Worn(), 3);
  // Armour protects only after a short delay; without this wait the next loss would reach the
  // body.
  Wait(0.2f);

  for (int hit = 0; hit < 2; ++hit) {
    // A hit costs three scraps however large the loss. The second comes 0.6 seconds after the
    // first, within the second of protection, and costs nothing.
    Lose(5);
    EXPECT_EQ(Worn(), 1) << "6 banked scraps less 3";
    Wait(0.6f);
  }
  Lose(1);
  EXPECT_EQ(Worn(), 0);
  EXPECT_EQ(TheBody()->CurrentParts(), 40);
  // The armour pieces that fell off: two with the first hit and one with the last.
  EXPECT_EQ(std::ranges::count_if(Scenes::FindAll<RigidBody>(), &RigidBody::IsLoose), 3);

  Wait(0.2f);
  EXPECT_FALSE(Gun()->IsActive());
  Lose(1);
  // The hit that took the last armour leaves no protection behind, so this loss reaches the body.
  EXPECT_EQ(TheBody()->CurrentParts(), 39);
}

TEST_F(GearTest, AHitBeforeNewArmourProtectsDoesNotMakeTheBodyInvulnerable) {
  Open();
  PickUp(1);
  PickUp(6);
  Lose(1);
  Wait(2);
  EXPECT_EQ(Worn(), 0);
  Lose(1);
  // Both losses reach the body, 40 to 38: the first came before the armour protected and still
  // cost all of it.
  EXPECT_EQ(TheBody()->CurrentParts(), 38);
}

TEST_F(GearTest, ArmourThatIsRegainedWhileItStillSwellsKeepsItsSize) {
  Open();
  PickUp(1);
  PickUp(6);
  // Long enough for the armour to protect, but not for the swelling to end.
  Wait(0.17f);
  Lose(1);
  PickUp(6);
  Wait(1);
  EXPECT_THAT(Named("Helmet")->transform().LocalScale(), IsNear(kOne));
}

TEST_F(GearTest, BulletsPassAWallAndFiveOfThemBurstACrateAndSpillItsPrizes) {
  Open(std::string(kCrate) + R"(, {"template": "track/wall", "position": [0, 0, 2]})");
  EXPECT_EQ(Find<Text>("Health")->GetText(), "100");
  PickUp(1);
  Wait(2.1f);
  // Four hits of 20 each have landed, and the fifth bullet is on its way.
  EXPECT_EQ(Find<Text>("Health")->GetText(), "20");
  EXPECT_EQ(Bullets(), 1);
  Wait(1);
  EXPECT_FALSE(Find<BulletDamageable>());

  std::vector<Ref<RigidBody>> prizes = Scenes::FindAll<RigidBody>();
  // Keeps the bodies that move freely, which here are the prizes.
  std::erase_if(prizes, std::not_fn(&RigidBody::IsLoose));
  EXPECT_EQ(prizes.size(), 3);
  for (const Ref<RigidBody>& prize : prizes) {
    // Without a parent, a prize is not destroyed along with the crate.
    EXPECT_FALSE(prize->transform().Parent());
    EXPECT_GT(prize->transform().Position().z, 5);
  }
}

TEST_F(GearTest, RapidHitsLeaveACrateItsSize) {
  Open(kCrate);
  for (int hit = 0; hit < 4; ++hit) {
    Find<BulletDamageable>()->Hit(0.5f);
    // Shorter than the crate's reaction to a hit, so each new hit starts from a scale that is
    // already changed.
    Wait(0.1f);
  }
  Wait(1);
  EXPECT_EQ(Find<BulletDamageable>()->Hp(), 98);
  EXPECT_THAT(Named("Crate")->transform().LocalScale(), IsNear(kOne));
}

}  // namespace
}  // namespace Piecemeal::Runner
