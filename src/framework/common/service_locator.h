#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/per_run.h"

namespace Piecemeal::Tessavine::Lite::AntiPattern {

/// Services by type, for code that no container can reach.
class ServiceLocator {
 public:
  static ServiceLocator& Instance() { return PerRun<ServiceLocator>(); }

  /// A second service of one type is refused with a warning.
  template <class T>
  void RegisterService(std::shared_ptr<T> service) {
    Register(typeid(T), std::move(service));
  }

  /// When there is none it warns, and empties `service`.
  template <class T>
  bool TryGetService(std::shared_ptr<T>& service) const {
    service = std::static_pointer_cast<T>(Find(typeid(T)));
    return service != nullptr;
  }

  /// Keeps `instance` alive until it is removed again or the run ends.
  void AddToIndestructible(std::shared_ptr<void> instance);
  void RemoveFromNonDestroyable(const std::shared_ptr<void>& instance);

 private:
  void Register(const std::type_info& type, std::shared_ptr<void> service);
  std::shared_ptr<void> Find(const std::type_info& type) const;

  std::unordered_map<std::type_index, std::shared_ptr<void>> _registeredServices;
  std::vector<std::shared_ptr<void>> _indestructibleInstances;
};

}  // namespace Piecemeal::Tessavine::Lite::AntiPattern
