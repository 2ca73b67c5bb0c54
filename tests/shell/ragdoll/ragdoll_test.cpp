/*
 * Drops a two-bone doll onto a floor to check the switch from animated figure to ragdoll and the
 * bulk edits to its bones. The fixture starts with kinematic trigger bones under an animated
 * carrier. Tests then call `SetDead` or the setter and read the transforms, bodies and colliders
 * that result.
 */
#include "engine/animation/animation_player.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "shell/ragdoll/player_ragdoll.h"
#include "shell/ragdoll/ragdoll_setter.h"
#include "shell/shell_types.h"
#include "support/engine_test.h"

namespace Piecemeal::Zuvel {
namespace {

class RagdollTest : public EngineTest {
 protected:
  void RegisterTypes(TypeRegistry& types) override { RegisterShellTypes(types); }

  void SetUp() override {
    EngineTest::SetUp();
    // The floor's top lies at y = 0, since its box is 1 high and centred at -0.5. The carrier
    // hangs at y = 3 without gravity.
    LoadObjects(R"([
      {"position": [0, -0.5, 0], "BoxCollider": {"size": [20, 1, 20]}},
      {"name": "Doll", "position": [0, 3, 0], "CapsuleCollider": {}, "RigidBody": {"useGravity": false},
       "PlayerRagdoll": {}, "RagdollSetter": {"isTrigger": true, "isKinematic": true, "enableProjection": true},
       "AnimationPlayer": {"clip": {"loop": true, "joints": {"Chest": {"rotation.z": [5, 20, 5]}}}},
       "children": [
         {"name": "Chest", "BoxCollider": {"size": 0.6, "isTrigger": true}, "RigidBody": {"isKinematic": true, "mass": 3},
          "children": [
            {"name": "Head", "position": [0, 0.7, 0], "SphereCollider": {"radius": 0.3, "isTrigger": true},
             "RigidBody": {"isKinematic": true}, "CharacterJoint": {"connectedBody": "Chest", "anchor": [0, -0.35, 0]}}]}]}])");
  }
};

TEST_F(RagdollTest, TheDeadFallAsAJointedBodyWhileTheirCarrierStaysPut) {
  Wait(0.5f);
  const Transform& chest = Named("Chest")->transform();
  const Transform& head = Named("Head")->transform();
  // An assertion, because the fall measured below means nothing unless the chest was still at its
  // starting height.
  ASSERT_NEAR(chest.Position().y, 3, 1e-3);

  Find<PlayerRagdoll>()->SetDead();
  Wait(3);
  // A 0.6 box lying flat has its centre at 0.3; the range of 0.2 to 0.5 also admits a tilted rest.
  EXPECT_NEAR(chest.Position().y, 0.35, 0.15);
  // Head starts 0.7 above Chest with its anchor 0.35 below its own centre, so the same point is
  // 0.7 - 0.35 = 0.35 above Chest's centre. The joint holds if both still meet.
  EXPECT_THAT(head.ToWorldPoint({0, -0.35f, 0}), IsNear(chest.ToWorldPoint({0, 0.35f, 0}), 0.05f));
  EXPECT_FALSE(Find<Collider>("Doll")->Enabled());
  EXPECT_TRUE(Find<RigidBody>("Doll")->IsKinematic());
  EXPECT_FALSE(Find<AnimationPlayer>()->Enabled());
}

TEST_F(RagdollTest, TheSetterReachesEveryBoneAndLogsWhatItDid) {
  const Ref<RagdollSetter> setter = Find<RagdollSetter>();
  // Drops the lines logged while loading, as the list below must match exactly.
  log.clear();
  setter->UpdateRigidBodies(false);
  setter->UpdateAll();
  setter->ChangeMasses(2);
  EXPECT_THAT(log, testing::ElementsAre("Rigidbody Updated!", "Colliders Updated!", "Joints Updated!",
                                        "Rigidbody Mass Updated By factor 2"));
  // The content gives Chest a mass of 3, which the factor 2 doubles.
  EXPECT_EQ(Find<RigidBody>("Chest")->Mass(), 6);
  EXPECT_EQ(Find<RigidBody>("Head")->Drag(), 0.3f);
  EXPECT_TRUE(Find<Collider>("Doll")->IsTrigger());
  EXPECT_TRUE(Find<CharacterJoint>()->enableProjection);
}

TEST_F(RagdollTest, StrippingAFallingRagdollLeavesItsObjectsWhereTheyAre) {
  Find<PlayerRagdoll>()->SetDead();
  Step(10);
  Find<RagdollSetter>()->DeleteAll();
  // Taken after the strip, so any later movement would come from the second `SetDead` or from
  // physics that outlived its components.
  const Vector3 position = Named("Head")->transform().Position();
  Find<PlayerRagdoll>()->SetDead();
  Step(10);
  EXPECT_EQ(Named("Head")->Components().size(), 0);
  EXPECT_THAT(Named("Head")->transform().Position(), IsNear(position));
}

}  // namespace
}  // namespace Piecemeal::Zuvel
