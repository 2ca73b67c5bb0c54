#include "engine/physics/simulation/layer_table.h"

#include <fmt/core.h>

namespace Piecemeal {

LayerTable::LayerTable() {
  _touches.fill(Layers::kAll);
  const std::optional<ContentValue> lists = Config::Find("layerContacts");
  if (!lists) return;
  for (const auto& [name, list] : lists->Members()) {
    const int layer = LayerFromContent(name, list);
    uint32_t listed = 0;
    for (const ContentValue& item : list.Items())
      listed |= Layers::Mask(LayerFromContent(item.AsText(), item));
    _touches[static_cast<size_t>(layer)] &= listed;
    for (int other = 0; other < Layers::kCount; ++other) {
      if (!(listed & Layers::Mask(other))) _touches[static_cast<size_t>(other)] &= ~Layers::Mask(layer);
    }
  }
}

int LayerFromContent(std::string_view name, const ContentValue& place) {
  const std::optional<int> layer = Layers::Find(name);
  if (!layer) place.Fail(fmt::format("there is no layer \"{}\"", name));
  return *layer;
}

}  // namespace Piecemeal
