/*
 * Keeps the default broker in per-run state, so that callers within one run share its channels.
 */
#include "engine/reactive/message_broker.h"

#include "engine/core/per_run.h"

namespace Piecemeal {

std::shared_ptr<IMessageBroker> MessageBroker::Default() {
  struct Shared {
    std::shared_ptr<IMessageBroker> broker = std::make_shared<MessageBroker>();
  };
  return PerRun<Shared>().broker;
}

}  // namespace Piecemeal
