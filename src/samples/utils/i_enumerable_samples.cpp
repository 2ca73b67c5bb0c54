#include "samples/utils/i_enumerable_samples.h"

#include "engine/core/log.h"
#include "utils/sequences/eager_functions.h"
#include "utils/sequences/lazy_functions.h"
#include "utils/sequences/linq_extensions.h"

namespace Piecemeal::Tessavine::Utils::Samples {

using namespace IEnumerableExtensions;

namespace {

using Item = std::optional<int>;

constexpr std::string_view kIEnumPrefix = "IEnumerable Sample: ";

void Report(std::string_view label, const auto& value) {
  Log::Info("{}{}: {}", kIEnumPrefix, label, TextOf(value));
}

}  // namespace

void IEnumerableSamples::Start() {
  const auto reportItem = [](const Item& item) { Report("For each for test collection, item", item); };
  Sequence<Item> items = RandomOrder(Apply(std::vector<Item>{5, 12, std::nullopt, 3}, reportItem));
  Report("Randomized order collection", ToJoinedString(items));

  items = ConcatOne(ConcatOne(items, 15), 18);
  Report("Added 15 & 18 to the collection", ToJoinedString(items));

  items = RandomOrder(SelectNotNull(items, [](const Item& item) { return item > 5 ? item : std::nullopt; }));
  Report("Removed nulls and numbers under six + new random order", ToJoinedString(items));

  const auto isTwelve = [](const Item& item) { return item == 12; };
  Report("Index of 12", IndexOf(items, 12));
  Report("Previous element of 12", PreviousFrom(items, isTwelve));
  Report("Next element of 12", NextFrom(items, isTwelve));
  Report("Random element", GetRandomElement(items));
  Report("Is value 12 in the list", LinqExtensions::In(Item(12), items));
  Report("Result of let", LinqExtensions::Let(12, [](int value) { return value * value; }));
}

}  // namespace Piecemeal::Tessavine::Utils::Samples
