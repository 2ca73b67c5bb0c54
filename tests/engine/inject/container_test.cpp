/*
 * Tests how services are bound in a scene's container and handed to components, and how long they
 * live. Open stores a recipe for the run and loads a scene whose installer carries it out; the
 * Farmer component then shows what was injected and whether that happened before it woke. Other
 * tests resolve services directly and follow hooks, pools and signals across a change of scene,
 * with bindings of the persistent scene lasting beyond it.
 */
#include "engine/inject/container.h"

#include "engine/inject/installer.h"
#include "support/engine_test.h"

namespace Piecemeal {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

struct Well {};
struct Bucket {
  explicit Bucket(std::shared_ptr<Well> from) : well(std::move(from)) {}
  std::shared_ptr<Well> well;
};
struct Farm : Component {};
struct Saddle : Component {};
struct Barn : Component {};

struct Farmer : Component {
  // A farmer cannot do without the first two members; the optional ones stay null where nothing is
  // bound or found.
  static void Describe(Type<Farmer>& type) {
    type.Inject(&Farmer::well)
        .Inject(&Farmer::bucket)
        .InjectOptional(&Farmer::farm)
        .InjectOptional(&Farmer::saddle)
        .InjectOptional(&Farmer::barn);
  }
  // Notes the state at the moment of waking, since a check made later could not tell whether
  // injection came first.
  void OnWake() override { wokeSupplied = well && bucket; }

  std::shared_ptr<Well> well;
  std::shared_ptr<Bucket> bucket;
  Ref<Farm> farm;
  Ref<Saddle> saddle;
  Ref<Barn> barn;
  bool wokeSupplied = false;
};

struct Windpump : ServiceHooks {
  void Initialize() override { Log::Info("initialise"); }
  void Tick() override { Log::Info("tick"); }
  void Dispose() override { Log::Info("dispose"); }
};

struct Harvest {
  int sacks = 0;
};

/// Installs what the test has put into the run's `Recipe`.
struct TestInstaller : InstallerComponent {
  using Recipe = std::function<void(Container&)>;
  void InstallBindings(Container& container) override { PerRun<Recipe>()(container); }
};

void BindWater(Container& container) {
  container.BindSingle<Well>();
  // Each request makes a new bucket, while the well passed to its constructor is the shared one.
  container.BindTransient<Bucket, Bucket, std::shared_ptr<Well>>();
}

class ContainerTest : public EngineTest {
 protected:
  void RegisterTypes(TypeRegistry& types) override { types.Add<Farm, Saddle, Barn, Farmer, TestInstaller>(); }

  /// Opens a scene with `objects` and, after them, an installer that runs `install`.
  void Open(TestInstaller::Recipe install, std::string objects = "{}") {
    // Must come before loading, which is when the installer reads the recipe.
    PerRun<TestInstaller::Recipe>() = std::move(install);
    // The installer stands last, so a farmer listed before it is supplied only if bindings are
    // installed before objects wake.
    LoadObjects("[" + objects + R"(, {"TestInstaller": {}}])");
  }

  template <class T>
  static std::shared_ptr<T> Resolve() {
    return Scenes::Active().GetContainer().Resolve<std::shared_ptr<T>>();
  }
};

TEST_F(ContainerTest, SinglesAreSharedAndTransientsAreNotAndCopiesAreInjectedBeforeTheyWake) {
  Open(BindWater, R"({"name": "Ann", "Farmer": {}}, {"name": "Bob", "active": false, "Farmer": {}})");
  const Ref<Farmer> ann = Find<Farmer>("Ann");
  const Ref<Farmer> copy = Instantiate(ann);
  EXPECT_TRUE(ann->wokeSupplied && copy->wokeSupplied);
  // Bob is inactive and has not woken, but is injected all the same.
  EXPECT_EQ(Find<Farmer>("Bob")->well, ann->well);
  EXPECT_EQ(copy->bucket->well, ann->well);
  EXPECT_NE(copy->bucket, ann->bucket);
}

TEST_F(ContainerTest, ComponentsAreFoundInTheSceneOnTheSameObjectOrAboveIt) {
  const auto install = [](Container& container) {
    BindWater(container);
    container.BindFromHierarchy<Farm>();
    container.BindFromSibling<Saddle>();
    container.BindFromParents<Barn>();
  };
  Open(install, R"({"name": "Barn", "Barn": {}, "children": [{"name": "Ann", "Farmer": {}, "Saddle": {}}]},
    {"name": "Bob", "Farmer": {}}, {"active": false, "Farm": {}})");
  const Ref<Farmer> ann = Find<Farmer>("Ann");
  const Ref<Farmer> bob = Find<Farmer>("Bob");
  // The farm sits on an inactive object and must be found nevertheless.
  EXPECT_TRUE(ann->farm && ann->farm == bob->farm);
  EXPECT_EQ(ann->saddle, Find<Saddle>("Ann"));
  EXPECT_EQ(ann->barn, Find<Barn>("Barn"));
  // Bob has neither a saddle beside him nor a barn above him; another object's must not be given
  // to him.
  EXPECT_FALSE(bob->saddle || bob->barn);
}

TEST_F(ContainerTest, ProcessWideServicesOutliveScenesAndAScenesOwnBindingHidesThem) {
  const auto shared = std::make_shared<Well>();
  Scenes::Persistent().GetContainer().BindInstance<Well>(shared);
  Open(BindWater);
  // Held weakly, so that the test itself does not keep the scene's well alive and the last check
  // can see it go.
  const std::weak_ptr<Well> local = Resolve<Well>();
  EXPECT_NE(local.lock(), shared);
  Open([](Container&) {});
  EXPECT_EQ(Resolve<Well>(), shared);
  EXPECT_TRUE(local.expired());
}

TEST_F(ContainerTest, AMissingBindingNamesTheTypeAndWhoAskedAndTheAskerNeverRuns) {
  Open([](Container& container) { container.BindTransient<Bucket, Bucket, std::shared_ptr<Well>>(); },
       R"({"name": "Ann", "Farmer": {}})");
  // Bucket is bound but Well is not, so Well is missed twice: once by the farmer directly and once
  // by the bucket made for the farmer.
  EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Farmer of Ann asks for"), HasSubstr("Well,")),
                                        AllOf(HasSubstr("Bucket asks for"), HasSubstr("Well,"))));
  EXPECT_FALSE(Find<Farmer>("Ann"));
  // Adding the component by code fails in the same way and gives an empty reference. The errors
  // this logs are then dropped.
  EXPECT_FALSE(Named("Ann")->AddComponent<Farmer>());
  TakeErrors();
}

TEST_F(ContainerTest, AServiceThatNeedsItselfIsAnErrorAndNotAnEndlessRecursion) {
  struct Egg {
    explicit Egg(const std::shared_ptr<Egg>&) {}
  };
  Open([](Container& container) { container.BindSingle<Egg, Egg, std::shared_ptr<Egg>>(); });
  EXPECT_THROW(Resolve<Egg>(), InjectionError);
}

TEST_F(ContainerTest, AServiceWithHooksIsStartedSteppedAndDisposedWithItsScene) {
  Open([](Container& container) { container.BindWithHooks<Windpump>(); });
  Step();
  LoadObjects("[]");
  Step();
  // Dispose comes once and last: the step after the empty scene has replaced the old one adds no
  // further tick.
  EXPECT_THAT(log, ElementsAre("initialise", "tick", "tick", "dispose"));
}

TEST_F(ContainerTest, APoolReusesWhatCameBackAndSkipsWhatWasDestroyed) {
  Open([](Container& container) { container.BindPool(Find<Saddle>()); }, R"({"Saddle": {}})");
  const auto pool = Resolve<ObjectPool<Saddle>>();
  const Ref<Saddle> first = pool->Take();
  const Ref<Saddle> second = pool->Take();
  pool->Return(first);
  // The second return of the same item must change nothing. The pool then holds the first item
  // once and the second, which is destroyed while it waits there.
  pool->Return(first);
  pool->Return(second);
  DestroyNow(second->object());

  EXPECT_EQ(pool->Take(), first);
  // The destroyed item is passed over and nothing else is left, so the pool has to make a new one.
  const Ref<Saddle> fresh = pool->Take();
  EXPECT_TRUE(fresh && fresh != first) << "an item that came back twice must not be handed out twice";
}

TEST_F(ContainerTest, ASignalReachesItsSubscribersOnlyWhileASceneDeclaresIt) {
  Scenes::Persistent().GetContainer().InstallSignalBus();
  Open([](Container& container) { container.DeclareSignals<Harvest>(); });
  const auto bus = Resolve<SignalBus>();
  // Firing without subscribers is allowed as long as the signal is declared.
  bus->Fire<Harvest>();
  bus->Subscribe<Harvest>(WholeRun(), [&](const Harvest& harvest) {
    Log::Info("{}", harvest.sacks);
    if (harvest.sacks > 1) bus->Fire(Harvest{1});
  });
  bus->Subscribe<Harvest>(Scenes::Active(), [] { Log::Info("scene"); });
  bus->Fire(Harvest{2});
  // The handler fires again from within, and that inner signal runs to its end first: "2", then
  // "1" and "scene" for the inner one, and only then "scene" for the outer one.
  EXPECT_THAT(std::exchange(log, {}), ElementsAre("2", "1", "scene", "scene"));

  LoadObjects("[]");
  EXPECT_THROW(bus->Fire<Harvest>(), InjectionError);
  Open([](Container& container) { container.DeclareSignals<Harvest>(); });
  bus->Fire<Harvest>();
  // The subscription held by the whole run survives the change of scene and hears the default of 0
  // sacks. The one that belonged to the old scene is gone.
  EXPECT_THAT(log, ElementsAre("0"));
}

}  // namespace
}  // namespace Piecemeal
