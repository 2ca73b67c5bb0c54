/*
 * Exercises the helpers that destroy, hide, park, recolour and create scene objects, on a small
 * house with an inactive attic. Ordinary destruction takes effect when the frame ends, so the
 * tests look both before and after a step. The last test needs no engine and covers a helper for
 * functions that write their result through a reference.
 */
#include "engine/graphics/mesh_renderer.h"
#include "support/engine_test.h"
#include "utils/objects/engine_utils.h"
#include "utils/objects/pry_util.h"

namespace Piecemeal::Tessavine::Utils {
namespace {

using namespace EngineExtensions;

struct Lamp : Component {};

class EngineExtensionsTest : public EngineTest {
 protected:
  void SetUp() override {
    StartEngine();
    LoadObjects(R"([{"name": "House", "position": [1, 2, 3],
      "children": [{"name": "Door"}, {"name": "Attic", "active": false, "children": [{"name": "Box"}]}]}])");
  }
};

TEST_F(EngineExtensionsTest, ClearingDestroysAtTheEndOfTheFrameEitherComponentsOrTheirObjects) {
  // The second request must return the same lamp, not add another.
  std::vector lamps{GetOrAddComponent<Lamp>(Named("House"))};
  EXPECT_EQ(GetOrAddComponent<Lamp>(Named("House")), lamps[0]);
  EXPECT_TRUE(ClearEngineObjectList(lamps).empty());
  ClearChildren(Named("House")->transform());
  // Both children are still counted, because the frame has not ended yet.
  EXPECT_EQ(Named("House")->transform().ChildCount(), 2);
  Step();
  EXPECT_EQ(Named("House")->transform().ChildCount(), 0);
  EXPECT_FALSE(Find<Lamp>());

  // The live lamp comes before the null on purpose: its object is already marked for destruction
  // when the null throws. The house is therefore gone after the step, while the list keeps both
  // entries.
  lamps = {GetOrAddComponent<Lamp>(Named("House")), nullptr};
  EXPECT_THROW(ClearSceneObjects(lamps), NullReferenceError);
  Step();
  EXPECT_EQ(lamps.size(), 2);
  EXPECT_FALSE(NullIfDestroyed(Scenes::FindObject("House")));
}

TEST_F(EngineExtensionsTest, ALayerReachesInactiveDescendantsOnlyWhenAsked) {
  EXPECT_EQ(SetLayer(Named("House"), 3, false)->Layer(), 3);
  EXPECT_EQ(Named("Door")->Layer(), 0);
  SetLayer(Named("House"), 4, true);
  // The box sits below the inactive attic, so this shows that the walk does not skip inactive
  // branches.
  EXPECT_EQ(Named("Box")->Layer(), 4);
}

TEST_F(EngineExtensionsTest, AHiddenObjectBecomesAFarAwayRootAndUnhidingLeavesItThere) {
  const Ref<SceneObject> door = Hide(Named("Door"));
  EXPECT_EQ(door->GetHidingFlags(), HidingFlags::HideInListing);
  EXPECT_EQ(Unhide(door)->GetHidingFlags(), HidingFlags::None);
  // Hiding takes the door out of the house and moves it away, and unhiding resets the flags
  // without restoring parent or position.
  EXPECT_FALSE(door->transform().Parent());
  EXPECT_THAT(door->transform().Position(), IsNear({500, 500, 500}));
}

TEST_F(EngineExtensionsTest, ParkedObjectsShareOneStashPerSceneAndTheirCopiesAreActive) {
  const Ref<SceneObject> door = HideVisualInstantiateReady(Named("Door"));
  HideVisualInstantiateReady(Named("Box"));
  EXPECT_EQ(Named("HIDESTASH")->transform().ChildCount(), 2);
  // A parked object is inactive in the hierarchy, yet a copy of it comes out active without being
  // switched on.
  EXPECT_FALSE(door->IsActiveInHierarchy());
  EXPECT_TRUE(Instantiate(door)->IsActiveInHierarchy());

  // After another load, parking has to work again with a stash in the new scene.
  LoadObjects(R"([{"name": "Cart"}])");
  EXPECT_EQ(HideVisualInstantiateReady(Named("Cart"))->Label(), "HIDESTASH/Cart");
}

TEST_F(EngineExtensionsTest, RecolouringLeavesOtherUsersOfTheMaterialAlone) {
  LoadObjects(R"([{"name": "A", "MeshRenderer": {}}, {"name": "B", "MeshRenderer": {}}])");
  // Both renderers start out alike, so a change to a shared material would show on B as well.
  Recolor(Find<MeshRenderer>("A"), kRed);
  EXPECT_EQ(Find<MeshRenderer>("A")->GetColor(), kRed);
  EXPECT_NE(Find<MeshRenderer>("B")->GetColor(), kRed);
}

TEST_F(EngineExtensionsTest, ANewComponentsObjectIsNamedAndPlacedByDefault) {
  const Ref<Lamp> lamp = EngineUtils::CreateComponentEntity<Lamp>(Named("House")->transform());
  // The object takes its name from the component type and its position from the parent, which
  // stands at (1, 2, 3).
  EXPECT_EQ(lamp->object().Label(), "House/Lamp");
  EXPECT_THAT(lamp->transform().Position(), IsNear({1, 2, 3}));
  EXPECT_EQ(EngineUtils::CreateInvisibleComponentInstance<Lamp>()->Name(), "T_component_instance");
}

TEST(PryUtilTest, GivesWhatWasStoredEvenOnFailure) {
  const auto storeAndFail = [](int& slot) {
    slot = 7;
    return false;
  };
  // The function reports failure, but what it stored in the slot is returned all the same.
  EXPECT_EQ(PryUtil::Pry<int>(storeAndFail), 7);
}

}  // namespace
}  // namespace Piecemeal::Tessavine::Utils
