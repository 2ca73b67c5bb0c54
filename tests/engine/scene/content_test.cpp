/*
 * Checks how JSON content becomes objects: templates with parameters and overrides, repeats,
 * copies, shared assets and error reports. `Mill` and `Recipe` describe fields of many kinds, and
 * the fixture writes templates that use them. Tests add files of their own, load a scene, and
 * inspect the objects found by name or the errors taken. Content has to be written before the load
 * that reads it.
 */
#include "engine/core/curve.h"
#include "engine/scene/assets.h"
#include "support/engine_test.h"

namespace Piecemeal {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

enum class Mood { Calm, Wild };

struct Recipe : Asset {
  static void Describe(Type<Recipe>& type) {
    type.Field("eggs", &Recipe::eggs).Field("result", &Recipe::result);
  }
  int eggs = 1;
  Ref<SceneObject> result;
};

struct Mill : Component {
  static void Describe(Type<Mill>& type) {
    // The two numbers are the range accepted from content: 101 is refused with an error that names
    // the limits.
    type.Field("speed", &Mill::speed, 0, 100)
        .Field("mood", &Mill::mood)
        .Field("paint", &Mill::paint)
        .Field("blades", &Mill::blades)
        .Field("recipe", &Mill::recipe)
        .Field("wind", &Mill::wind)
        .Field("onTurn", &Mill::onTurn)
        .Operation("SetSpeed", &Mill::SetSpeed);
  }
  // Sets the field directly, so the range declared above is not checked here.
  void SetSpeed(float value) { speed = value; }

  float speed = 1;
  Mood mood = Mood::Calm;
  Color paint;
  Ref<Transform> blades;
  Ref<Recipe> recipe;
  Curve wind;
  Event<float> onTurn;
};

class ContentTest : public EngineTest {
 protected:
  ContentTest() {
    // `params` holds defaults that a placement may replace. `blades` is given as a name and
    // resolved to the child within the same template.
    WriteContent("templates/mill.json", R"({"params": {"paint": "#ff0000", "speed": 2},
      "Mill": {"paint": "$paint", "speed": "$speed", "blades": "Blades", "mood": "Wild", "wind": [0, 10, 0]},
      "children": [{"name": "Blades", "position": [0, 3, 0]}]})");
    WriteContent("templates/farm.json", R"({"children": [{"template": "mill", "name": "Old"}]})");
    // Contains itself, so loading it must end in an error and not in endless nesting.
    WriteContent("templates/loop.json", R"({"children": [{"template": "loop"}]})");
  }
  void RegisterTypes(TypeRegistry& types) override { types.Add<Mill, Recipe>(); }
};

TEST_F(ContentTest, PlacementsChangeTemplatesThroughParametersAndOverrides) {
  WriteContent("scenes/hill.json", R"({"params": {"paint": "#0000ff"}, "objects": [
    {"template": "farm", "position": [10, 0, 0], "overrides": {"Old/Blades": {"position": [0, 5, 0]}}},
    {"template": "mill", "name": "New", "with": {"paint": "#00ff00"}, "Mill": {"speed": 7}},
    {"template": "mill", "name": "Twin", "with": {"paint": "#00ff00"}}]})");
  Scenes::Load("hill");
  Step();

  const Ref<Mill> old = Find<Mill>("Old");
  // The farm passes no paint on, yet the scene's blue reaches the mill inside it and wins over the
  // mill's default red.
  EXPECT_EQ(old->paint, (Color{0, 0, 1, 1}));
  EXPECT_EQ(old->mood, Mood::Wild);
  // The three values are spread evenly over 0 to 1, so 0.25 lies halfway between 0 and 10.
  EXPECT_EQ(old->wind.Evaluate(0.25f), 5);
  // The override lifts the blades to 5 within the farm, which itself stands at x = 10.
  EXPECT_THAT(old->blades->Position(), IsNear({10, 5, 0}));
  EXPECT_EQ(Find<Mill>("New")->paint, kGreen);
  EXPECT_EQ(Find<Mill>("New")->speed, 7);
  EXPECT_THAT(Find<Mill>("New")->blades->Position(), IsNear({0, 3, 0}));
  EXPECT_EQ(Find<Mill>("Twin")->paint, kGreen);
  // `New` sets its own speed of 7, which must not leak into the template that `Twin` shares with
  // it.
  EXPECT_EQ(Find<Mill>("Twin")->speed, 2);
}

TEST_F(ContentTest, RepeatsPlaceRowsRingsGridsMapsAndLists) {
  const std::vector<std::pair<std::string, std::vector<Vector3>>> cases{
      {R"({"count": 2, "step": [0, 0, 3]})", {{1, 0, 0}, {1, 0, 3}}},
      {R"({"count": 2, "turn": [0, 90, 0]})", {{1, 0, 0}, {0, 0, -1}}},
      {R"({"grid": [2, 1, 2], "step": [2, 0, 5]})", {{1, 0, 0}, {3, 0, 0}, {1, 0, 5}, {3, 0, 5}}},
      {R"({"map": [".X", "o."], "legend": {"X": {}, "o": {"position": [0, 9, 0]}}})",
       {{2, 0, 0}, {0, 9, -1}}},
      {R"({"each": [[0, 1, 0], {"position": [4, 4, 4]}]})", {{1, 1, 0}, {4, 4, 4}}}};
  for (const auto& [repeat, positions] : cases) {
    LoadObjects(R"([{"name": "Post${index}", "position": [1, 0, 0], "repeat": )" + repeat + "}]");
    ASSERT_EQ(Scenes::Active().Roots().size(), positions.size()) << repeat;
    for (size_t i = 0; i < positions.size(); ++i) {
      EXPECT_THAT(Named(fmt::format("Post{}", i))->transform().Position(), IsNear(positions[i])) << repeat;
    }
  }
}

TEST_F(ContentTest, ACopyRefersAndIsWiredIntoItselfButKeepsOutsideTargets) {
  // The first call names no target and so means the mill itself, and without `with` it passes on
  // the event's own value. The second has a fixed target and always passes 50.
  LoadObjects(R"([{"name": "Far", "Mill": {}}, {"template": "mill", "Mill": {"onTurn": [
    {"call": "Mill.SetSpeed"}, {"target": "Far", "call": "Mill.SetSpeed", "with": 50}]}}])");
  const Ref<Mill> original = Find<Mill>("mill");
  const Ref<Mill> copy = Instantiate(original, {.position = Vector3(5, 0, 0)});
  // Reaches the copy with 9 and `Far` with 50. The original keeps 2, which shows that the copy's
  // first call was redirected to the copy.
  copy->onTurn.Fire(9);

  EXPECT_THAT(copy->blades->Position(), IsNear({5, 3, 0}));
  EXPECT_EQ(copy->speed, 9);
  EXPECT_EQ(original->speed, 2);
  EXPECT_EQ(Find<Mill>("Far")->speed, 50);
}

TEST_F(ContentTest, AssetsAreSharedAndMayReferBackToTheTemplatesThatUseThem) {
  WriteContent("assets/book.json", R"({"Cake": {"eggs": 3, "result": "templates/cake"}})");
  // The part after `#` picks one entry of the book. The cake's template refers to the recipe and
  // the recipe to the template, so loading has to cope with a circle.
  WriteContent("templates/cake.json", R"({"Mill": {"recipe": "book#Cake"}})");
  const Ref<Mill> mill = Instantiate(Assets::LoadTemplate("cake"))->GetComponent<Mill>();

  EXPECT_EQ(mill->recipe, Assets::Load<Recipe>("book#Cake"));
  EXPECT_EQ(mill->recipe->Name(), "Cake");
  EXPECT_EQ(mill->recipe->result, Assets::LoadTemplate("cake"));
  EXPECT_FALSE(Assets::FindResource<Recipe>("Absent"));
}

TEST_F(ContentTest, BadContentGetsOneErrorThatNamesThePlaceAndLeavesTheOpenSceneAlone) {
  WriteContent("assets/torn.json", R"({"eggs": )");
  WriteContent("templates/wired.json", R"({"Mill": {"onTurn": {"call": "Mill.SetSpeed", "with": 1}}})");
  LoadObjects(R"([{"name": "Home"}])");
  // Each case holds the members of a bad object, the path of the field at fault and a part of the
  // message.
  const std::vector<std::array<std::string, 3>> cases{
      {R"("Barn": {})", "Barn", "unknown type"},
      {R"("Mill": {"sped": 1})", "Mill.sped", "no such field"},
      {R"("Mill": {"speed": "fast"})", "Mill.speed", "expected a number"},
      {R"("Mill": {"speed": 101})", "Mill.speed", "from 0 to 100"},
      {R"("Mill": {"mood": "Sad"})", "Mill.mood", "Calm, Wild"},
      {R"("Mill": {"blades": "Nowhere"})", "Mill.blades", "no object"},
      {R"("Mill": {"recipe": "torn"})", "Mill.recipe", "assets/torn.json"},
      {R"("Mill": {"recipe": "../config"})", "Mill.recipe", "no such content file"},
      {R"("Mill": {"onTurn": {"call": "Mill.Burn"}})", "Mill.onTurn.call", "no operation"},
      {R"("position": [1, 2])", "position", "3 numbers"},
      {R"("position": [0, 3e38, 0])", "position[1]", "to 1000000"},
      {R"("tag": "Odd")", "tag", "no such tag"},
      {R"("scale": "$size")", "scale", "no parameter"},
      {R"("template": "mill", "with": {"roof": 1})", "with.roof", "no such parameter"},
      {R"("template": "mill", "overrides": {"Door": {}})", "overrides.Door", "no such object"},
      {R"("template": "wired", "Mill": {"onTurn": {"with": {"a": 1}}})", "Mill.onTurn.with",
       "expected a number"},
      {R"("repeat": {"count": 1000000})", "repeat.count", "copies"}};
  for (const auto& [members, field, problem] : cases) {
    LoadObjects(R"([{"name": "Bad", )" + members + "}]");
    // `ElementsAre` with a single matcher also demands that there is exactly one error, not a
    // trail of further ones.
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("scenes/fixture"), HasSubstr("\"Bad\""),
                                                HasSubstr('"' + field + '"'), HasSubstr(problem))));
  }
  LoadObjects(R"([{"template": "loop"}])");
  EXPECT_THAT(TakeErrors(),
              ElementsAre(AllOf(HasSubstr("templates/loop.json"), HasSubstr("contains itself"))));
  WriteContent("templates/grove.json", R"({"children": [{"name": "Tree", "repeat": {"count": 20}}]})");
  // Neither count is refused by itself, but together they ask for 5000 * 20 = 100000 trees, so the
  // total has to be limited as well.
  LoadObjects(R"([{"template": "grove", "repeat": {"count": 5000}}])");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("too many objects")));
  // Loaded before the failures above, `Home` is still there: a scene that cannot be built does not
  // replace the open one.
  EXPECT_TRUE(Scenes::FindObject("Home"));
}

}  // namespace
}  // namespace Piecemeal
