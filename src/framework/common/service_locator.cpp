/*
 * Stores services as untyped pointers keyed by type, beside a separate list that only keeps
 * objects alive. The key is the exact `T` used to register, so a service registered as its
 * interface is not found by its concrete class.
 */
#include "framework/common/service_locator.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace Piecemeal::Tessavine::Lite::AntiPattern {

void ServiceLocator::AddToIndestructible(std::shared_ptr<void> instance) {
  // Compares pointers, not contents, so adding an object twice still needs just one removal.
  if (std::ranges::count(_indestructibleInstances, instance) > 0) return;
  _indestructibleInstances.push_back(std::move(instance));
}

void ServiceLocator::RemoveFromNonDestroyable(const std::shared_ptr<void>& instance) {
  std::erase(_indestructibleInstances, instance);
}

void ServiceLocator::Register(const std::type_info& type, std::shared_ptr<void> service) {
  // `try_emplace` leaves an existing entry alone, so the first service stays.
  if (_registeredServices.try_emplace(type, std::move(service)).second) return;
  Log::Warning("Service of type {} already registered!", FullTypeName(type));
}

std::shared_ptr<void> ServiceLocator::Find(const std::type_info& type) const {
  const auto found = _registeredServices.find(type);
  if (found != _registeredServices.end()) return found->second;
  Log::Warning("Service of type {} not found!", FullTypeName(type));
  return nullptr;
}

}  // namespace Piecemeal::Tessavine::Lite::AntiPattern
