/*
 * Starts with every layer touching every other, then narrows the masks by the lists in the
 * configuration.
 */
#include "engine/physics/simulation/layer_table.h"

#include <fmt/core.h>

namespace Piecemeal {

LayerTable::LayerTable() {
  _touches.fill(Layers::kAll);
  const std::optional<ContentValue> lists = Config::Find("layerContacts");
  if (!lists) return;
  for (const auto& [name, list] : lists->Members()) {
    const int layer = Layers::Named(name, list);
    uint32_t listed = 0;
    for (const ContentValue& item : list.Items()) listed |= Layers::Mask(Layers::Named(item.AsText(), item));
    _touches[static_cast<size_t>(layer)] &= listed;
    for (int other = 0; other < Layers::kCount; ++other) {
      // Ruling out works both ways: if the list of A omits B, B loses A even without a list of its
      // own.
      if (!(listed & Layers::Mask(other))) _touches[static_cast<size_t>(other)] &= ~Layers::Mask(layer);
    }
  }
}

}  // namespace Piecemeal
