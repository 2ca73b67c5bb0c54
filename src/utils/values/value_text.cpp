/*
 * Finds the text of a box by trying a fixed list of held types in turn.
 */
#include "utils/values/value_text.h"

#include <cstdint>

namespace Piecemeal::Tessavine::Utils {
namespace {

// Peels one type off the list per call. The `if constexpr` ends the recursion, because no call can
// be made with an empty list.
template <class First, class... Others>
std::string TextOfHeld(const std::any& boxed) {
  if (const First* held = std::any_cast<First>(&boxed)) return TextOf(*held);
  if constexpr (sizeof...(Others) > 0) {
    return TextOfHeld<Others...>(boxed);
  } else {
    return FullTypeName(boxed.type());
  }
}

}  // namespace

std::string TextOfBoxed(const std::any& boxed) {
  return TextOfHeld<bool, int, int64_t, float, double, std::string, const char*>(boxed);
}

}  // namespace Piecemeal::Tessavine::Utils
