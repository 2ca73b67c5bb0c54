/*
 * Finds, builds and shares the services that consumers ask for by handle type. Injection goes
 * through a `Request`, which passes the consumer and its name to `Resolve`; a provider may call
 * `Resolve` again for its dependencies. Installers bind first, then `FinishInstalling` runs the
 * queued steps, which start the hooked services that `Dispose` later ends.
 */
#include "engine/inject/container.h"

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace Piecemeal {
namespace {

/// "Wallet" for a `Ref<Wallet>` or a `std::shared_ptr<Wallet>`.
std::string TargetName(const std::type_info& handle) {
  const std::string name = FullTypeName(handle);
  const size_t open = name.find('<');
  // For "Ref<Wallet>", `open` is 3 and the last character kept is at 9, which leaves the 6 of
  // "Wallet". Spaces before the closing bracket are dropped.
  return name.substr(open + 1, name.find_last_not_of(' ', name.size() - 2) - open);
}

}  // namespace

/// What one consumer asks of the container.
class Container::Request final : public Injector {
 public:
  Request(Container& container, SceneObject* consumer, AskerName asker)
      : _container(container), _consumer(consumer), _asker(std::move(asker)) {}

  std::any Supply(const std::type_info& handle) override {
    return _container.Resolve(handle, _consumer, _asker);
  }

  bool CanSupply(const std::type_info& handle) const override {
    const Binding* binding = _container.FindBinding(handle);
    if (!binding) return false;
    // Only a search for a component can come back empty, and trying one builds nothing.
    const bool isSearch = FullTypeName(handle).starts_with("Ref<");
    return !isSearch || binding->instance.has_value() || binding->provide(_consumer).has_value();
  }

 private:
  Container& _container;
  SceneObject* _consumer;
  AskerName _asker;
};

void Container::Inject(Component& component) {
  const auto& injections = component.GetType().injections;
  if (injections.empty()) return;
  Request request(*this, &component.object(), [&component] { return component.Label(); });
  size_t supplied = 0;
  for (const auto& inject : injections) {
    Guarded({}, [&] {
      inject(static_cast<Object*>(&component), request);
      // Reached only when the injection did not throw, so a single failure leaves the count short.
      ++supplied;
    });
  }
  // Using an empty service is a crash, where using a dead reference to the component is only an error.
  if (supplied < injections.size()) DestroyNow(component);
}

void Container::Inject(void* service, const TypeInfo& type) {
  // There is no consumer object here, so sibling and parent searches find nothing. Errors pass to
  // the caller.
  Request request(*this, nullptr, [&type] { return type.fullName; });
  for (const auto& inject : type.injections) inject(service, request);
}

void Container::FinishInstalling() {
  // The list is emptied first, so a step that queues another cannot upset the loop.
  for (const auto& step : std::exchange(_afterInstalling, {})) Guarded(_scene, step);
}

void Container::Dispose() {
  // Ticks end before the first service is disposed.
  _tick.Clear();
  _dispose.Fire();
  _dispose.Clear();
}

void Container::Bind(const std::type_info& handle, Sharing sharing, Provider provide) {
  _bindings.insert_or_assign(handle, Binding{sharing, std::move(provide)});
}

Container::Binding* Container::FindBinding(const std::type_info& handle) {
  if (const auto found = _bindings.find(handle); found != _bindings.end()) return &found->second;
  // A service bound in the parent is also built there, so its dependencies do not see this
  // container's bindings.
  return _parent ? _parent->FindBinding(handle) : nullptr;
}

std::any Container::Resolve(const std::type_info& handle, SceneObject* consumer, const AskerName& asker) {
  const auto fail = [&](std::string_view problem) {
    return InjectionError(fmt::format("{} asks for {}, {}", asker(), TargetName(handle), problem));
  };
  Binding* binding = FindBinding(handle);
  if (!binding) throw fail("which no installer binds");
  if (binding->instance.has_value()) return binding->instance;
  // If A needs B and B needs A, the second request for A finds the flag set and throws. The catch
  // below clears it on the way out, so a later request can try again.
  if (std::exchange(binding->building, true)) throw fail("which in turn needs it");

  std::any provided;
  try {
    provided = binding->provide(consumer);
  } catch (...) {
    binding->building = false;
    throw;
  }
  binding->building = false;
  if (!provided.has_value()) throw fail("but there is none where its binding looks");
  // Reached only with a value, so a search that found nothing runs again next time.
  if (binding->sharing == Sharing::Single) binding->instance = provided;
  return provided;
}

void Container::Start(const std::shared_ptr<ServiceHooks>& service) {
  // Both hooks hold the service and are in place before `Initialize`, so `Dispose` reaches it even
  // if that throws.
  _tick.Add(_scene, [service] { service->Tick(); });
  _dispose.Add(_scene, [service] { service->Dispose(); });
  service->Initialize();
}

}  // namespace Piecemeal
