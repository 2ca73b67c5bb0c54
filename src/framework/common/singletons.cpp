/*
 * Records each waking object by name in a map that lasts the run; when `try_emplace` finds the
 * name taken, the newcomer is destroyed.
 */
#include "framework/common/singletons.h"

#include <map>
#include <string>

namespace Piecemeal::Tessavine::Lite::AntiPattern {
namespace {

struct SavedInstances {
  std::map<std::string, Ref<SceneObject>> byName;
};

}  // namespace

void OnlyOneInstanceOfThisObject::OnWake() {
  const bool isFirst = PerRun<SavedInstances>().byName.try_emplace(Name(), object()).second;
  if (!isFirst) Destroy(object());
}

}  // namespace Piecemeal::Tessavine::Lite::AntiPattern
