/*
 * Tests the calculations behind the pictures without opening a display: the camera's projection
 * and framing, culling, tessellated meshes, bevels and the ownership of colours. The later tests
 * let time pass and follow particle systems and videos to their end, where the order and number of
 * events matter.
 */
#include <glm/ext/matrix_transform.hpp>

#include "engine/device/screen.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/culling_group.h"
#include "engine/graphics/effects/particle_system.h"
#include "engine/graphics/effects/video_player.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/assets.h"
#include "support/engine_test.h"

namespace Piecemeal {
namespace {

using GraphicsTest = EngineTest;

TEST_F(GraphicsTest, WhatIsFramedStaysOnScreensOfEveryShape) {
  LoadObjects(R"([{"position": [1, 2, 3], "rotation": [20, 30, 0], "Camera": {}}])");
  const Ref<Camera> camera = Camera::Main();
  const Vector3 corner = camera->ScreenToWorld({539, 959, 10});
  EXPECT_THAT(camera->WorldToScreen(corner), IsNear({539, 959, 10}, 0.01f));
  // The point is behind the camera, which the sign of the depth must tell.
  EXPECT_LT(camera->WorldToScreen({1, 2, -5}).z, 0);

  for (const Vector2Int& size : {Vector2Int(450, 1000), Vector2Int(768, 1024), Vector2Int(1920, 1080)}) {
    Screen::Current().size = size;
    const Vector2 share = Vector2(camera->WorldToScreen(corner)) / Vector2(size);
    // The larger share must lie between 0.99 and 1: the old corner still reaches the edge in one
    // direction and does not pass it in the other.
    EXPECT_NEAR(std::max(share.x, share.y), 0.995f, 0.005f) << size.x;
  }
}

TEST_F(GraphicsTest, ACullingGroupSeesSpheresThatReachIntoTheView) {
  LoadObjects(R"([{"Camera": {}}])");
  CullingGroup group;
  group.targetCamera = Camera::Main();
  // The second and third spheres share a centre outside the view and differ only in radius, so
  // only reaching into the view can make the second one visible.
  group.SetSpheres(std::vector<BoundingSphere>{{{0, 0, -5}, 1}, {{5, 0, 10}, 2}, {{5, 0, 10}, 0}, {}});
  group.SetSphereCount(3);
  EXPECT_FALSE(group.IsVisible(0));
  EXPECT_TRUE(group.IsVisible(1));
  EXPECT_FALSE(group.IsVisible(2));
  // Distances run to the surface: 5 to the centre less a radius of 1.
  EXPECT_FLOAT_EQ(group.Distance(0), 4);
  // Four spheres were given but the count is 3, so the last one is out of range.
  EXPECT_THROW(group.IsVisible(3), ArgumentOutOfRangeError);
}

TEST_F(GraphicsTest, MeshesThatAreBuiltWholeAreClosedAndFaceOutwards) {
  for (const char* name : {"rounded", "capsule", "cylinder", "cone", "dome", "torus", "pyramid", "gem",
                           "rock", "roof", "wedge", "star", "arrow"}) {
    for (const Fineness fineness : {Fineness::Low, Fineness::Medium, Fineness::High}) {
      const Ref<Mesh> mesh = Assets::Load<Mesh>(name);
      // Shapes that are drawn turned towards the camera at this fineness are not closed surfaces
      // and are passed over.
      if (mesh->FacingAt(fineness) != Facing::None) continue;
      const Tessellation shape = Tessellate(*mesh, fineness);
      const auto corner = [&](size_t index) {
        const MeshVertex& vertex = shape.vertices.at(shape.indices[index]);
        // A vertex has no single place but lies between its anchor and its offset; here it is
        // taken 0.3 of the way.
        return glm::mix(vertex.anchor, vertex.offset, 0.3f);
      };
      // The areas of a closed surface cancel out, and one that faces outwards holds a positive volume.
      Vector3 area = kZero;
      float volume = 0;
      for (size_t i = 0; i < shape.surfaceIndices; i += 3) {
        // The sums are left unscaled, at twice the area and six times the volume, since only zero
        // and the sign matter.
        area += glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i));
        volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2)));
      }
      EXPECT_THAT(area, IsNear(kZero)) << name;
      EXPECT_GT(volume, 0) << name;
    }
  }
}

TEST_F(GraphicsTest, ABevelKeepsItsRadiusOnAStretchedBox) {
  const Vector3 size(8, 1, 3);
  const Solid plank(Assets::Load<Mesh>("rounded"), glm::scale(Matrix(1), size), 0.25f);
  // Roundness is a share of half the size on each axis, here 0.0625, 0.5 and about 0.167, so that
  // each comes to 0.25 in the world.
  EXPECT_THAT(plank.roundness * size / 2.f, IsNear(Vector3(0.25f)));
}

TEST_F(GraphicsTest, ARenderersOwnColourLeavesTheSharedMaterialAloneAndPassesToCopies) {
  LoadObjects(R"([{"name": "Box", "MeshRenderer": {"mesh": "box", "color": "#ff0000"}}])");
  const Ref<MeshRenderer> renderer = Find<MeshRenderer>();
  EXPECT_EQ(renderer->OwnMaterial()->MainColor(), kRed);
  renderer->OwnMaterial()->SetMainColor(kGreen);
  EXPECT_EQ(renderer->GetColor(), kGreen);
  EXPECT_EQ(Assets::Load<Material>("toon")->MainColor(), kWhite);

  renderer->SetColor(kBlack);
  EXPECT_EQ(Instantiate(renderer)->GetColor(), kBlack);
  EXPECT_THROW(renderer->SetPropertyBlock({}, 1), ArgumentOutOfRangeError);
}

TEST_F(GraphicsTest, AnEffectIsDestroyedOnlyOnceAllOfItHasPlayedOut) {
  LoadObjects(R"([{"name": "Pop", "ParticleSystem": {"burst": 5, "lifetime": 0.2, "destroyWhenDone": true},
    "children": [{"ParticleSystem": {"burst": 1, "lifetime": 1}}]}])");
  const Ref<ParticleSystem> pop = Find<ParticleSystem>("Pop");
  EXPECT_EQ(pop->Particles().size(), 5u);
  // The parent's own particles are gone after 0.2 seconds, but the child's single particle lives
  // for 1. At 0.8 the object must still exist, at 1.1 no longer.
  Wait(0.8f);
  EXPECT_TRUE(pop && pop->IsStopped());
  Wait(0.3f);
  EXPECT_FALSE(pop);
}

TEST_F(GraphicsTest, ATrailEmitsAtItsRateUntilStoppedAndThenLivesOut) {
  LoadObjects(
      R"([{"ParticleSystem": {"playOnWake": false, "loop": true, "duration": 0.3, "rate": 10, "lifetime": 2}}])");
  const Ref<ParticleSystem> trail = Find<ParticleSystem>();
  EXPECT_TRUE(trail->IsStopped());
  trail->Play();
  // At 10 a second the trail has emitted 10 particles by 1.05 seconds, half an interval from the
  // next, so rounding cannot change the count. The duration of 0.3 has run out three times by
  // then, which must not stop a loop.
  Wait(1.05f);
  trail->Stop();
  Wait(0.5f);
  EXPECT_TRUE(trail->IsStopped());
  // The oldest particle is at most about 1.55 seconds old, short of its lifetime of 2, so none may
  // be missing.
  EXPECT_EQ(trail->Particles().size(), 10u);
  Wait(2);
  EXPECT_TRUE(trail->Particles().empty());
}

TEST_F(GraphicsTest, AVideoEndsOnceAfterItsLengthAndABadOneAtOnce) {
  // The text starts with the mark of an Ogg file, so a look at the first four bytes is not enough
  // to refuse it.
  WriteContent("videos/broken.ogv", "OggS and then nothing of the kind");
  LoadObjects(R"([{"repeat": {"each": [{"name": "Good", "VideoPlayer": {"video": "splash"}},
    {"name": "Broken", "VideoPlayer": {"video": "broken"}}, {"name": "Missing", "VideoPlayer": {"video": "none"}}]}}])");
  std::vector<std::string> ended;
  for (const Ref<VideoPlayer>& player : Scenes::FindAll<VideoPlayer>()) {
    player->onEndReached.Add(player, [&](Ref<VideoPlayer> source) { ended.push_back(source->Name()); });
    player->Play();
  }
  Wait(1);
  EXPECT_THAT(ended, testing::ElementsAre("Broken", "Missing"));
  EXPECT_EQ(CountLogged("cannot be played"), 2);
  Wait(4);
  EXPECT_THAT(ended, testing::ElementsAre("Broken", "Missing", "Good"));
}

}  // namespace
}  // namespace Piecemeal
