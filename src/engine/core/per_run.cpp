#include "engine/core/per_run.h"

#include <vector>

namespace Piecemeal::Detail {
namespace {

std::vector<void (*)()>& Destroyers() {
  static auto* destroyers = new std::vector<void (*)()>;
  return *destroyers;
}

}  // namespace

void AtEndOfRun(void (*destroy)()) { Destroyers().push_back(destroy); }

void EndRun() {
  while (!Destroyers().empty()) {
    const auto destroy = Destroyers().back();
    Destroyers().pop_back();
    destroy();
  }
}

}  // namespace Piecemeal::Detail
