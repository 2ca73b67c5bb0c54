/*
 * Checks streams of values: operators, sources such as timers, events, routines and worker
 * threads, and the ends of subscriptions. Many tests subscribe through `Record`, which turns what
 * arrives into one short string, so that order, count and completion are compared together.
 * `owner` bounds the life of those subscriptions, and frames must be stepped before timers or
 * worker results arrive.
 */
#include "engine/reactive/streams.h"

#include "engine/reactive/message_broker.h"
#include "engine/reactive/observable_list.h"
#include "engine/reactive/observable_value.h"
#include "engine/reactive/worker_threads.h"
#include "support/engine_test.h"

namespace Piecemeal {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class StreamsTest : public EngineTest {
 protected:
  /// Notes a number as its digits, any other value as "*" and completion as "|".
  template <class T>
  Subscription Record(const Observable<T>& stream) {
    const auto note = [this]([[maybe_unused]] const T& value) {
      if constexpr (std::same_as<T, int>) {
        heard += ToText(value);
      } else {
        heard += '*';
      }
    };
    // Callers may drop the returned subscription: it stays alive until it is disposed of,
    // completes or `owner` ends.
    return stream.Subscribe(owner, note, [this] { heard += '|'; });
  }

  std::string TakeHeard() { return std::exchange(heard, {}); }

  /// Worker threads run on the machine's own time, which the frames do not follow.
  void StepUntilEnded(Subscription subscription) {
    // On a timeout this simply returns, and the caller's expectations then fail instead of the
    // test hanging.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (subscription.IsAlive() && std::chrono::steady_clock::now() < deadline) Step();
  }

  Subject<int> subject;
  std::string heard;
  // Declared last and so destroyed first, while the string that the handlers write to still
  // exists.
  Lifetime owner;
};

TEST_F(StreamsTest, OperatorsChooseValuesAndEachSubscriptionCountsForItself) {
  const Observable<int> everyThird = subject.EveryNth(3);
  const auto below = [](int limit) { return [limit](int value) { return value < limit; }; };
  const std::pair<Observable<int>, std::string> cases[] = {
      {subject.Filter([](int value) { return value % 2 == 0; }), "246"},
      {everyThird, "147"},
      {everyThird, "147"},
      {subject.TakeWhile(below(3)), "12|"},
      {subject.TakeWhile(below(3)).Concat(subject.TakeWhile(below(6))), "1245|"},
      {subject.TakeWhile([](int value) { return value % 3 != 0; }).Repeat(), "12457"},
  };
  for (const auto& [stream, expected] : cases) {
    const Subscription subscription = Record(stream);
    for (int value = 1; value <= 7; ++value) subject.Push(value);
    subscription.Dispose();
    subject.Push(8);
    EXPECT_EQ(TakeHeard(), expected);
  }
}

TEST_F(StreamsTest, ZipPairsValuesInOrderAndCompletesWhenOneSideIsSpent) {
  const Subject<int> tens;
  subject.TakeWhile([](int value) { return value < 3; })
      .Zip(tens)
      .Subscribe(
          owner, [&](std::pair<int, int> pair) { heard += ToText(pair.first + pair.second) + " "; },
          [&] { heard += '|'; });
  // 1 and 2 wait for partners, and 3 completes the left side. The pair 2 + 20 uses up the last
  // waiting value, so the zip completes there and 30 finds no partner.
  for (const int value : {1, 2, 3}) subject.Push(value);
  for (const int value : {10, 20, 30}) tens.Push(value);
  EXPECT_EQ(heard, "11 22 |");
}

TEST_F(StreamsTest, AHandlerMayRaiseOrEndItsOwnerWithoutHarmToTheStream) {
  const Ref<SceneObject> object = SceneObject::Create("Gate");
  const auto destroyOwner = [&] { DestroyNow(object); };
  // The first value destroys the owner, which ends the subscription. The 2 that would complete the
  // stream must therefore not reach the completion handler.
  subject.TakeWhile([](int value) { return value < 2; }).Subscribe(object, destroyOwner, [] { FAIL(); });
  subject.Subscribe(owner, [] { throw Error("jammed"); });
  Record(subject);
  subject.Push(1);
  subject.Push(2);
  EXPECT_EQ(heard, "12");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("jammed"), HasSubstr("jammed")));
}

TEST_F(StreamsTest, AnObservableValueTellsItsValueAtOnceAndThenOnlyChanges) {
  auto value = std::make_unique<ObservableValue<int>>(1);
  const Observable<int> stream = *value;
  Record(stream);
  // Setting the value it already has is not a change and tells nothing.
  value->SetValue(1);
  value->SetValue(2);
  // The copy has its own subscribers, so the 3 is not heard.
  ObservableValue<int> copy = *value;
  copy.SetValue(3);
  value.reset();
  // The stream outlives its source, but a subscription made now hears neither a value nor a
  // completion.
  Record(stream);
  EXPECT_EQ(heard, "12");
}

TEST_F(StreamsTest, AnObservableListTellsItsCountOnlyWhenItChanges) {
  ObservableList<char> list;
  list.Add('a');
  Record(list.CountChanges());
  list.Add('b');
  // Nothing is removed, so the count of 2 is not told again.
  list.Remove('z');
  list.Remove('a');
  EXPECT_EQ(heard, "21");
}

TEST_F(StreamsTest, ARepeatedRealTimeTimerRunsWhileTheGameIsPausedAndEndsWithItsOwner) {
  Time::SetScale(0);
  // Real time passes at 2, 4 and 6 seconds and gives three notices. The timer below follows game
  // time, which stands still at scale 0.
  Record(Streams::After(2, Clock::Real).Repeat());
  Record(Streams::Every(1));
  Wait(6);
  owner.End();
  Wait(6);
  EXPECT_EQ(heard, "***");
}

TEST_F(StreamsTest, AStreamFromAnEventLeavesItWhenDisposed) {
  Event<int> event;
  const Subscription subscription = Record(Streams::FromEvent(event));
  event.Fire(1);
  subscription.Dispose();
  EXPECT_EQ(heard, "1");
  EXPECT_FALSE(event.HasListeners());
}

TEST_F(StreamsTest, AStreamFromARoutineGivesOneNoticeWhenItFinishes) {
  Record(Streams::FromRoutine([]() -> Routine { co_await Seconds(1); }));
  Wait(0.9f);
  EXPECT_EQ(heard, "");
  Wait(0.2f);
  EXPECT_EQ(heard, "*|");
}

TEST_F(StreamsTest, TheBrokerDeliversByTypeAndStartsEachRunWithoutSubscribers) {
  Record(MessageBroker::Default()->Receive<int>());
  MessageBroker::Default()->Publish(1);
  MessageBroker::Default()->Publish(2.f);
  Restart();
  // The subscription is still owned, but it belonged to the broker of the previous run, so this
  // number reaches nobody.
  MessageBroker::Default()->Publish(3);
  EXPECT_EQ(heard, "1");
}

TEST_F(StreamsTest, ResultsOfWorkerThreadsArriveTogetherOnTheMainThread) {
  const std::thread::id main = std::this_thread::get_id();
  // The results keep the order of the jobs, not of their finishing. The second job's `true`
  // becomes 1.
  const auto stream = Streams::OnWorkerThreads<int>(
      {[] { return 7; }, [main] { return std::this_thread::get_id() != main; }});
  std::vector<int> results;
  StepUntilEnded(stream.Subscribe(owner, [&](const std::vector<int>& values) {
    if (std::this_thread::get_id() == main) results = values;
  }));
  EXPECT_THAT(results, ElementsAre(7, 1));

  // A job that throws ends the subscription with an error, without a value or a completion.
  StepUntilEnded(Record(Streams::OnWorkerThreads<int>({[]() -> int { throw Error("jammed"); }})));
  EXPECT_EQ(heard, "");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("jammed")));
}

TEST_F(StreamsTest, QuittingDoesNotWaitForAWorkerThread) {
  std::promise<int> release;
  Record(
      Streams::OnWorkerThreads<int>({[released = release.get_future().share()] { return released.get(); }}));
  Step();
  // The worker is still blocked here and is released only afterwards, so a restart that waited for
  // it would never return.
  Restart();
  release.set_value(1);
  Step(10);
  EXPECT_EQ(heard, "");
}

}  // namespace
}  // namespace Piecemeal
