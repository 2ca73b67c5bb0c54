/*
 * Tells whether things are alive by comparing a handle's generation with that of its slot.
 * Releasing a slot raises the generation, which kills old handles at once and lets the slot be
 * reused.
 */
#include "engine/core/lifetime.h"

#include <vector>

#include "engine/core/object.h"
#include "engine/core/per_run.h"

namespace Piecemeal {
namespace Detail {
namespace {

// Slot 0 is set aside at the start and never handed out, so it can mean "no parent".
struct SlotTable {
  std::vector<Slot> all{1};
  std::vector<uint32_t> free;
};

// The table outlives every engine, so a handle kept from an earlier run reads as dead, never as another.
SlotTable& Table() {
  static auto* table = new SlotTable;
  return *table;
}

constinit Slot emptySlot;

}  // namespace

// Lets handles be tested before the table exists.
constinit Slot* slots = &emptySlot;

Handle AcquireSlot(Handle parent, Object* object) {
  SlotTable& table = Table();
  if (table.free.empty()) {
    table.free.push_back(static_cast<uint32_t>(table.all.size()));
    table.all.emplace_back();
    // Growth may move the slots, so the shared pointer is renewed.
    slots = table.all.data();
  }
  const uint32_t index = table.free.back();
  table.free.pop_back();
  slots[index].parent = parent;
  slots[index].object = object;
  return {index, slots[index].generation};
}

void ReleaseSlot(Handle handle) {
  // A second release would list the slot as free twice and give it to two holders.
  if (!IsCurrent(handle)) return;
  ++slots[handle.slot].generation;
  Table().free.push_back(handle.slot);
}

}  // namespace Detail

Owner::Owner(const Object* object) : _handle(object ? object->GetHandle() : Detail::Handle{}) {}

Object* Owner::FindObject() const {
  for (Detail::Handle link = _handle; Detail::IsCurrent(link); link = Detail::slots[link.slot].parent) {
    // Slots of plain lifetimes have no object, so the search climbs to the parent.
    if (Object* object = Detail::slots[link.slot].object) return object;
  }
  return nullptr;
}

Owner WholeRun() {
  struct Run {
    Lifetime lifetime;
  };
  return PerRun<Run>().lifetime;
}

}  // namespace Piecemeal
