/*
 * Reads, stores and evaluates keyed values. AddKey keeps the times sorted and unique, which the
 * binary search in Evaluate depends on.
 */
#include "engine/core/curve.h"

#include <algorithm>

#include "engine/core/fields/codec.h"

namespace Piecemeal {

template <class T>
Keyed<T> Keyed<T>::FromContent(const ContentValue& value) {
  Keyed keyed;
  const std::vector<ContentValue> items = value.Items();
  // Three bare values give 2 gaps and land at 0, 0.5 and 1. The minimum of 2 items keeps a lone
  // value from dividing by zero and puts it at 0.
  const auto gaps = static_cast<float>(std::max<size_t>(items.size(), 2) - 1);
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].IsList() && items[i].Size() == 2) {
      keyed.AddKey(items[i].Item(0).AsFloat(), Read<T>(items[i].Item(1)));
    } else {
      keyed.AddKey(static_cast<float>(i) / gaps, Read<T>(items[i]));
    }
  }
  return keyed;
}

template <class T>
void Keyed<T>::AddKey(float time, const T& value) {
  const auto place = std::ranges::lower_bound(_keys, time, {}, &Key::time);
  if (place != _keys.end() && place->time == time) {
    place->value = value;
  } else {
    _keys.insert(place, {time, value});
  }
}

template <class T>
T Keyed<T>::Evaluate(float time) const {
  if (_keys.empty()) return T{};
  const auto next = std::ranges::lower_bound(_keys, time, {}, &Key::time);
  if (next == _keys.end()) return _keys.back().value;
  // From here on there is a key on either side, so the step back is valid.
  if (next == _keys.begin() || next->time == time) return next->value;
  const Key& previous = *(next - 1);
  return Lerp(previous.value, next->value, InverseLerp(previous.time, next->time, time));
}

// The templates are defined in this source file, so other value types need a line here to link.
template class Keyed<float>;
template class Keyed<Color>;

}  // namespace Piecemeal
