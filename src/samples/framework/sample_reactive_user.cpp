/*
 * Shows reactive streams at work by logging what arrives on them. `Construct` must supply the
 * broker and the logger before `Start`, which runs three groups in turn: broker messages, a local
 * subject and event, and then worker threads, frames and application events. Where the sample
 * sends the values itself, it subscribes first, so that the handlers are there to receive them.
 */
#include "samples/framework/sample_reactive_user.h"

#include <chrono>
#include <thread>

#include "engine/core/fields/type.h"
#include "engine/reactive/streams.h"
#include "engine/reactive/worker_threads.h"
#include "engine/scene/application.h"
#include "utils/values/none.h"

namespace Piecemeal::Tessavine::Lite::Samples {
namespace {

constexpr float kTimerSeconds = 3;
constexpr float kIntervalSeconds = 1;
constexpr int kFramesPerReport = 10;

// Sleeps for a full second, which on the main thread would hold up the frames for as long.
int SlowTask() {
  std::this_thread::sleep_for(std::chrono::seconds(1));
  return 10;
}

}  // namespace

void SampleReactiveUser::Describe(Type<SampleReactiveUser>& type) {
  type.Inject(&SampleReactiveUser::Construct);
}

void SampleReactiveUser::Construct(std::shared_ptr<IMessageBroker> messageBroker,
                                   std::shared_ptr<ILogger> logger) {
  _messageBroker = std::move(messageBroker);
  _logger = std::move(logger);
}

void SampleReactiveUser::Start() {
  TestPublishing();
  TestLocalStreams();
  TestFurtherStreams();
}

void SampleReactiveUser::TestPublishing() {
  IMessageBroker& broker = *Tessavine::Utils::NotNone(_messageBroker);
  // The text brings its own leading space: 1000 and " asdfg" are logged as "1000 asdfg".
  broker.Receive<SampleEvent2>().Subscribe(this, [this](const SampleEvent2& event) {
    Report("Sample Message broker received: " + ToText(event.arg1) + event.arg2);
  });
  const auto startTimers = [this](SampleEvents event) { StartTimers(event); };
  broker.Receive<SampleEvents>().Subscribe(this, startTimers);
  // Test2 passes this filter and also reaches the unfiltered subscription above, so its timers
  // start twice, while Test1 starts them once.
  broker.Receive<SampleEvents>()
      .Filter([](SampleEvents event) { return event == SampleEvents::Test2; })
      .Subscribe(this, startTimers);

  broker.Publish(SampleEvent2{1000, " asdfg"});
  broker.Publish(SampleEvents::Test1);
  broker.Publish(SampleEvents::Test2);
}

void SampleReactiveUser::StartTimers(SampleEvents event) {
  // Both handlers capture `event` by value, because they run long after this call has returned.
  // The second goes on logging every second until the component ends.
  Streams::After(kTimerSeconds).Subscribe(this, [this, event] {
    Report("event from message broker + timer: Showed this after 3 seconds: " + ToText(event));
  });
  Streams::Every(kIntervalSeconds).Subscribe(this, [this, event] {
    Report("event from message broker + Interval: " + ToText(event));
  });
}

void SampleReactiveUser::TestLocalStreams() {
  _localSubject.Subscribe(
      this, [this](int value) { Report("Observing local subject, received event: " + ToText(value)); });
  _localSubject.Push(5);

  Streams::FromEvent(_localAction).Subscribe(this, [this] {
    Report("Observing local action, received event");
  });
  _localAction.Fire();
}

void SampleReactiveUser::TestFurtherStreams() {
  // The results come as a vector even for one task. `front()` needs at least one entry, so the
  // task list must not become empty; here it is the 10 from `SlowTask`.
  Streams::OnWorkerThreads<int>({SlowTask}).Subscribe(this, [this](const std::vector<int>& results) {
    Report("Finished all tasks in threads, logging their return values: " + ToText(results.front()));
  });
  // Reports on one frame in 10, about six lines a second at 60 frames a second, to keep the log
  // readable.
  Streams::EveryFrame().EveryNth(kFramesPerReport).Subscribe(this, [this] {
    Report("Observing the per-frame update");
  });

  Application& app = Application::Current();
  Streams::FromEvent(app.onPauseChanged).Subscribe(this, [this] { Report("Observing Application pause"); });
  Streams::FromEvent(app.onFocusChanged).Subscribe(this, [this] { Report("Observing Application resume"); });
  Streams::FromEvent(app.onQuit).Subscribe(this, [this] { Report("Observing Application quit"); });
}

void SampleReactiveUser::Report(const std::string& message) const {
  _logger->Log("[SampleReactiveUser]: " + message);
}

}  // namespace Piecemeal::Tessavine::Lite::Samples
