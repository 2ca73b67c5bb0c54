#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/reactive/subject.h"

namespace Piecemeal {

/// Carries messages of any type from publishers to the subscribers of exactly that type, at once.
class IMessageBroker {
 public:
  virtual ~IMessageBroker() = default;

  template <class Message>
  void Publish(const Message& message) {
    Channel(typeid(Message)).Push(&message);
  }

  /// The messages of that type that are published after the subscription.
  template <class Message>
  Observable<Message> Receive() {
    return Observable<Message>([channel = Channel(typeid(Message))](const Observer<Message>& observer) {
      channel.Subscribe(observer, [observer](const void* message) {
        observer.Push(*static_cast<const Message*>(message));
      });
    });
  }

 private:
  virtual const Subject<const void*>& Channel(std::type_index messageType) = 0;
};

/// A broker that needs no declarations: a type's channel is made on first use.
class MessageBroker final : public IMessageBroker {
 public:
  /// The one that the whole run shares.
  static std::shared_ptr<IMessageBroker> Default();

 private:
  const Subject<const void*>& Channel(std::type_index messageType) override { return _channels[messageType]; }

  std::unordered_map<std::type_index, Subject<const void*>> _channels;
};

}  // namespace Piecemeal
