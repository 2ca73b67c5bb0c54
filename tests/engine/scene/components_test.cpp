#include "support/engine_test.h"

namespace Piecemeal {
namespace {

struct IRinging {
  virtual ~IRinging() = default;
  int loudness = 0;
};
struct Chime : Component, IRinging {};
struct Gong : Component {
  double weight = 0;
};
/// Its `IRinging` lies further in than a chime's.
struct TempleGong : Gong, IRinging {};

using ComponentsTest = EngineTest;

// The searches remember, for each class, where the interface lies in it: a second search, and a search of
// another object of the same classes, must land on the same parts as a plain cast does.
TEST_F(ComponentsTest, SearchesFindAnInterfaceWhereverEachClassHoldsIt) {
  for (int round = 0; round < 2; ++round) {
    const Ref<SceneObject> object = SceneObject::Create("Belfry");
    const Ref<Gong> gong = object->AddComponent<Gong>();
    const Ref<Chime> chime = object->AddComponent<Chime>();
    const Ref<TempleGong> templeGong = object->AddComponent<TempleGong>();

    const std::vector<Ref<IRinging>> ringing = object->GetComponents<IRinging>();
    ASSERT_EQ(ringing.size(), 2u);
    EXPECT_EQ(ringing[0].Get(), static_cast<IRinging*>(chime.Get()));
    EXPECT_EQ(ringing[1].Get(), static_cast<IRinging*>(templeGong.Get()));
    EXPECT_EQ(object->GetComponent<IRinging>().Get(), static_cast<IRinging*>(chime.Get()));
    EXPECT_EQ(object->GetComponent<Gong>(), gong);
    EXPECT_EQ(object->GetComponents<Gong>().size(), 2u);
    EXPECT_FALSE(SceneObject::Create("Loft")->AddComponent<Gong>()->object().GetComponent<IRinging>());
  }
}

}  // namespace
}  // namespace Piecemeal
