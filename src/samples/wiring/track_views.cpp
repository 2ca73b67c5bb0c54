#include "samples/wiring/track_views.h"

#include "engine/core/fields/type.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "path/builders/track_builders.h"
#include "path/followers/complex_path_follower.h"
#include "path/nodes/path.h"
#include "utils/objects/engine_extensions.h"
#include "utils/sequences/eager_functions.h"

namespace Piecemeal {

using namespace Tessavine::Utils;

void PathView::Describe(Type<PathView>& type) {
  type.Required("follower", &PathView::follower)
      .Required("plank", &PathView::plank)
      .Operation("Lay", &PathView::Lay);
}

void PathView::Lay() {
  EngineExtensions::ClearChildren(transform());
  Zuvel::PathCreator::Path& path = *follower->path;
  path.CreatePath();
  const std::vector<Vector3>& points = path.Positions();
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    Instantiate(plank, {transform(), points[i], LookRotation(points[i + 1] - points[i], path.Normals()[i])});
  }
}

void PathView::Update() {
  follower->path->Draw();
  follower->DrawActiveNode();
}

void TrackLayout::Describe(Type<TrackLayout>& type) {
  type.Field("firstBuilder", &TrackLayout::firstBuilder).Operation("LayOut", &TrackLayout::LayOut);
}

void TrackLayout::LayOut(Ref<Zuvel::Runner::TrackBuilder> builder) {
  EngineExtensions::ClearChildren(transform());
  builder->Generate();
  Ref<Transform> joint = transform();
  for (const Ref<SceneObject>& piece : builder->List()) {
    joint = Instantiate(piece, {transform(), joint->Position(), joint->Rotation()})->transform().Find("Exit");
  }
  Log::Info("{}: {}", builder->Name(), IEnumerableExtensions::ToJoinedString(builder->List()));
}

void TrackLayout::Start() {
  if (firstBuilder) LayOut(firstBuilder);
}

}  // namespace Piecemeal
