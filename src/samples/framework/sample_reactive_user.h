#pragma once

#include <memory>
#include <string>

#include "engine/reactive/message_broker.h"
#include "engine/scene/component.h"
#include "samples/framework/loggers.h"

namespace Piecemeal::Tessavine::Lite::Samples {

struct SampleEvent2 {
  int arg1 = 0;
  std::string arg2;
};

enum class SampleEvents { Test1, Test2, Test3 };

/// Logs what it hears from the message broker, from streams of its own, from a worker thread and from the
/// application. Every subscription ends with it.
class SampleReactiveUser final : public Component {
 public:
  static void Describe(Type<SampleReactiveUser>& type);

  void Construct(std::shared_ptr<IMessageBroker> messageBroker, std::shared_ptr<ILogger> logger);

 private:
  void Start() override;
  void TestPublishing();
  void StartTimers(SampleEvents event);
  void TestLocalStreams();
  void TestFurtherStreams();
  void Report(const std::string& message) const;

  std::shared_ptr<IMessageBroker> _messageBroker;
  std::shared_ptr<ILogger> _logger;
  Subject<int> _localSubject;
  Event<> _localAction;
};

}  // namespace Piecemeal::Tessavine::Lite::Samples
