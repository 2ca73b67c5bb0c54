/*
 * Checks the unboxing, text and dictionary helpers by their results alone. `Unboxed` pairs the
 * returned flag with the output value, so that a refusal also shows the fallback left behind. The
 * later tests turn boxed sequences and dictionaries into text.
 */
#include "utils/values/cast_extensions.h"

#include <gmock/gmock.h>

#include <map>

#include "engine/core/time.h"

namespace Piecemeal::Tessavine::Utils::CastExtensions {
namespace {

using testing::ElementsAre;
using testing::Pair;

template <class T>
std::pair<bool, T> Unboxed(bool (*unbox)(const std::any&, T&), const std::any& boxed) {
  T value{};
  const bool taken = unbox(boxed, value);
  return {taken, value};
}

TEST(CastExtensionsTest, UnboxingAcceptsOnlyItsOwnKindsAndOtherwiseGivesTheFallback) {
  // 4'294'967'297 is 2^32 + 1, so only its low 32 bits, worth 1, come through: a wide integer is
  // cut, not refused.
  EXPECT_THAT(Unboxed(TryUnboxToInt, int64_t{4'294'967'297}), Pair(true, 1));
  EXPECT_THAT(Unboxed(TryUnboxToInt, Box(Clock::Real)), Pair(true, 1));
  for (const std::any& other : {std::any(), Box(3.f), Box(int16_t{3}), Box("3")}) {
    EXPECT_THAT(Unboxed(TryUnboxToInt, other), Pair(false, -1));
  }
  EXPECT_THAT(Unboxed(TryUnboxToFloat, 0.1), Pair(true, 0.1f));
  EXPECT_THAT(Unboxed(TryUnboxToFloat, 3), Pair(false, -1));
  EXPECT_THAT(Unboxed(TryUnboxToBoolean, true), Pair(true, true));
  EXPECT_THAT(Unboxed(TryUnboxToBoolean, 1), Pair(false, false));
  EXPECT_THAT(Unboxed(TryCastToString, "text"), Pair(true, "text"));
  // An empty box counts as a string that is none and is accepted, while a null `const char*` is
  // refused.
  EXPECT_THAT(Unboxed(TryCastToString, {}), Pair(true, std::nullopt));
  EXPECT_THAT(Unboxed(TryCastToString, 3), Pair(false, ""));
  EXPECT_THAT(Unboxed(TryCastToString, Box<const char*>(nullptr)), Pair(false, ""));
}

TEST(CastExtensionsTest, TextsKeepTheirOrderAndSpellOutNone) {
  const std::vector<std::any> boxes{1, std::any(), true, 0.5f};
  EXPECT_THAT(ToIEnumerable(ToStringIEnumerable(boxes)), ElementsAre("1", "null", "True", "0.5"));

  // The map runs 2, 10; sorting by text would put "10" first, so this tells kept order from
  // sorted.
  const std::map<int, std::optional<int>> dictionary{{2, std::nullopt}, {10, 7}};
  EXPECT_THAT(ToStringDictionary(ToDictionary(dictionary)), ElementsAre(Pair("2", "null"), Pair("10", "7")));
}

TEST(CastExtensionsTest, TwoKeysWithOneTextAreRefused) {
  const std::vector<std::pair<std::any, int>> dictionary{{1, 0}, {std::string("1"), 0}};
  EXPECT_THROW(ToStringDictionary(dictionary), ArgumentError);
}

}  // namespace
}  // namespace Piecemeal::Tessavine::Utils::CastExtensions
