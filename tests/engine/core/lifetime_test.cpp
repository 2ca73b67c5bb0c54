/*
 * Tests that references, owners and event listeners end when they should, even when that happens
 * in the middle of a call. Listeners append letters to one string, so a single comparison shows
 * who ran and in which order.
 */
#include "support/engine_test.h"

namespace Piecemeal {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct IBell {
  virtual ~IBell() = default;
};
struct Bell : Component, IBell {};

using RefTest = EngineTest;

TEST_F(RefTest, GoesDeadWithItsTargetAndNeverPointsAtASuccessor) {
  const Ref<SceneObject> object = SceneObject::Create("Tower");
  const Ref<Bell> bell = object->AddComponent<Bell>();
  const Ref<IBell> asInterface = bell;
  EXPECT_EQ(asInterface.As<Bell>(), bell);
  EXPECT_FALSE(asInterface.As<Transform>());

  Destroy(object);
  // Destroy takes effect with the next frame, so the reference stays alive until Step.
  EXPECT_TRUE(bell);
  Step();
  // New objects may take over the freed places; the old references must not come alive through
  // them.
  for (int i = 0; i < 10; ++i) SceneObject::Create("Successor")->AddComponent<Bell>();

  EXPECT_FALSE(object || bell || asInterface);
  EXPECT_EQ(bell, nullptr);
  EXPECT_THROW(bell->Name(), NullReferenceError);
  EXPECT_THROW(Ref<Bell>()->Name(), NullReferenceError);
}

TEST_F(RefTest, NothingKeptFromAnEarlierRunIsAlive) {
  const Ref<SceneObject> object = SceneObject::Create("Tower");
  // Outliving a scene change is not enough to outlive a restart.
  object->KeepAcrossScenes();
  const Owner run = WholeRun();
  Restart();
  EXPECT_FALSE(object || run.IsAlive());
  EXPECT_TRUE(WholeRun().IsAlive());
}

class EventTest : public EngineTest {
 protected:
  auto Note(char letter) {
    return [this, letter] { heard += letter; };
  }

  Event<int> event;
  Lifetime owner;
  std::string heard;
};

TEST_F(EventTest, AListenerThatJoinsDuringACallWaitsAndOneThatLeavesIsSkipped) {
  Subscription third;
  const Subscription first = event.Add(owner, [&] {
    heard += 'a';
    // The third listener has not had its turn yet in this call, so it is skipped and no 'c' is
    // heard.
    third.Dispose();
    for (int i = 0; i < 5; ++i) event.Add(owner, Note('n'));
  });
  event.Add(owner, Note('b'));
  third = event.Add(owner, Note('c'));

  event.Fire(0);
  EXPECT_EQ(heard, "ab");
  first.Dispose();
  event.Fire(0);
  // The second call adds "b" and then the five that joined during the first.
  EXPECT_EQ(heard, "abbnnnnn");
}

TEST_F(EventTest, MayBeFiredAgainFromInsideACall) {
  event.Add(owner, [&](int depth) {
    if (depth < 2) event.Fire(depth + 1);
  });
  event.Add(owner, [&](int depth) { heard += ToText(depth); });
  event.Fire(0);
  // The inner calls finish before the outer one reaches its second listener, so the deepest number
  // comes first.
  EXPECT_EQ(heard, "210");
}

TEST_F(EventTest, MayBeDestroyedFromInsideACall) {
  auto doomed = std::make_unique<Event<>>();
  // Destroys the event while it is firing. The next listener still hears this call, but its
  // subscription is dead afterwards.
  doomed->Add(owner, [&] { doomed.reset(); });
  const Subscription later = doomed->Add(owner, Note('b'));
  doomed->Fire();
  EXPECT_EQ(heard, "b");
  EXPECT_FALSE(later.IsAlive());
}

TEST_F(EventTest, ListenersEndWithTheirOwnerAndLetGoOfWhatTheyCaptured) {
  const auto captured = std::make_shared<int>();
  const Lifetime child(owner.AsOwner());
  event.Add(child, [&, captured] { heard += 'a'; });
  // A listener with an empty owner is not called.
  event.Add(Owner(), Note('b'));
  owner.End();
  event.Fire(0);
  EXPECT_EQ(heard, "");
  // The count falls back to 1 once the dropped listener has released its copy.
  EXPECT_EQ(captured.use_count(), 1);
}

TEST_F(EventTest, WhatAListenerRaisesIsLoggedAgainstItsOwnerAndTheOthersStillRun) {
  event.Add(SceneObject::Create("Tower"), [] { throw Error("cracked"); });
  event.Add(owner, Note('b'));
  event.Fire(0);
  // The error does not stop the call, so the second listener still runs.
  EXPECT_EQ(heard, "b");
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::AllOf(HasSubstr("cracked"), HasSubstr("Tower"))));
}

}  // namespace
}  // namespace Piecemeal
