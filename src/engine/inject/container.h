#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/inject/pool.h"
#include "engine/inject/service_hooks.h"
#include "engine/inject/signal_bus.h"
#include "engine/scene/scene.h"

namespace Piecemeal {

/// Supplies the services of one scene, and through its parent those of the whole process.
/// Components and assets travel as `Ref<T>`, plain services as `std::shared_ptr<T>`. Bindings resolve on
/// first use; a later binding of a type replaces an earlier one.
class Container {
 public:
  Container(Scene& scene, Container* parent) : _scene(scene), _parent(parent) {}

  /// A fixed instance.
  template <class T>
  void BindInstance(std::type_identity_t<Ref<T>> instance) {
    Bind(typeid(Ref<T>), Sharing::Single, [instance](SceneObject*) { return instance; });
  }

  template <class T>
  void BindInstance(std::type_identity_t<std::shared_ptr<T>> instance) {
    Bind(typeid(std::shared_ptr<T>), Sharing::Single, [instance](SceneObject*) { return instance; });
  }

  /// One `Concrete` for the whole container, made with a service for each of `Dependencies` as its
  /// constructor's arguments.
  template <class T, class Concrete = T, class... Dependencies>
  void BindSingle() {
    BindBuilt<T, Concrete, Dependencies...>(Sharing::Single);
  }

  /// The same, made anew for every consumer.
  template <class T, class Concrete = T, class... Dependencies>
  void BindTransient() {
    BindBuilt<T, Concrete, Dependencies...>(Sharing::Transient);
  }

  /// A single service that is made at once, and started, stepped and disposed with the container.
  template <std::derived_from<ServiceHooks> T>
  void BindWithHooks() {
    BindSingle<T>();
    _afterInstalling.emplace_back([this] { Start(Resolve<std::shared_ptr<T>>()); });
  }

  /// The scene's first component of that class or interface, inactive objects included.
  template <class T>
  void BindFromHierarchy() {
    Bind(typeid(Ref<T>), Sharing::Single,
         [this](SceneObject*) { return Found(_scene.Find<T>(Inactive::Include)); });
  }

  /// The component on each consumer's own object.
  template <class T>
  void BindFromSibling() {
    Bind(typeid(Ref<T>), Sharing::Transient,
         [](SceneObject* consumer) { return Found(consumer ? consumer->GetComponent<T>() : nullptr); });
  }

  /// The component on each consumer's own object or the nearest one above it.
  template <class T>
  void BindFromParents() {
    Bind(typeid(Ref<T>), Sharing::Transient, [](SceneObject* consumer) {
      return Found(consumer ? consumer->GetComponentInParents<T>() : nullptr);
    });
  }

  /// An `ObjectPool<T>` of copies of `original`.
  template <class T>
  void BindPool(Ref<T> original) {
    BindInstance<ObjectPool<T>>(std::make_shared<ObjectPool<T>>(original));
  }

  /// A `Factory` class `T` whose products `create` makes.
  template <class T, class Create>
  void BindFactory(Create create) {
    BindInstance<T>(std::make_shared<T>(std::move(create)));
  }

  void InstallSignalBus() { BindSingle<SignalBus>(); }

  /// Allows the signals on the bus for as long as this container's scene is open.
  template <class... Signals>
  void DeclareSignals() {
    (Resolve<std::shared_ptr<SignalBus>>()->Declare<Signals>(_scene), ...);
  }

  /// Has a service that the installer made itself injected once all installers have run.
  template <class T>
  void QueueForInjection(std::shared_ptr<T> service) {
    _afterInstalling.emplace_back([this, service] { InjectService(*service); });
  }

  /// `Handle` is a `Ref` or a `std::shared_ptr`. Raises `InjectionError` when nothing supplies it.
  template <class Handle>
  Handle Resolve() {
    return std::any_cast<Handle>(
        Resolve(typeid(Handle), nullptr, [] { return std::string("an installer"); }));
  }

  /// Fills what the component describes as injected; what is missing is logged, and ends the component.
  void Inject(Component& component);

  /// The scene calls these.
  void FinishInstalling();
  void Tick() { _tick.Fire(); }
  void Dispose();

 private:
  enum class Sharing { Single, Transient };
  using Provider = std::function<std::any(SceneObject* consumer)>;
  using AskerName = std::function<std::string()>;
  class Request;

  struct Binding {
    Sharing sharing;
    Provider provide;
    std::any instance = {};
    bool building = false;
  };

  template <class T>
  static std::any Found(Ref<T> component) {
    return component ? std::any(component) : std::any();
  }

  template <class T, class Concrete, class... Dependencies>
  void BindBuilt(Sharing sharing) {
    Bind(typeid(std::shared_ptr<T>), sharing, [this](SceneObject*) {
      [[maybe_unused]] const AskerName asker = [] { return FullTypeName(typeid(Concrete)); };
      const auto service = std::make_shared<Concrete>(
          std::any_cast<Dependencies>(Resolve(typeid(Dependencies), nullptr, asker))...);
      InjectService(*service);
      return std::shared_ptr<T>(service);
    });
  }

  template <class T>
  void InjectService(T& service) {
    if constexpr (Detail::Described<T>) Inject(&service, TypeOf<T>());
  }

  void Bind(const std::type_info& handle, Sharing sharing, Provider provide);
  Binding* FindBinding(const std::type_info& handle);
  std::any Resolve(const std::type_info& handle, SceneObject* consumer, const AskerName& asker);
  void Inject(void* service, const TypeInfo& type);
  void Start(const std::shared_ptr<ServiceHooks>& service);

  Scene& _scene;
  Container* _parent;
  std::unordered_map<std::type_index, Binding> _bindings;
  std::vector<std::function<void()>> _afterInstalling;
  Event<> _tick;
  Event<> _dispose;
};

}  // namespace Piecemeal
