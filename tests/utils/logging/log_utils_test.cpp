/*
 * Exercises logging that hands the logged item back, so that it can sit inside an expression, and
 * logging that gathers pieces under a key until the key is finished. Failures in either show up as
 * logged errors, not as exceptions.
 */
#include "support/engine_test.h"
#include "utils/logging/concat_logger.h"

namespace Piecemeal {
namespace {

using namespace LogUtils::ConcatLogger;
using testing::ElementsAre;
using testing::SizeIs;

using LogUtilsTest = EngineTest;

TEST_F(LogUtilsTest, FillsTheFormatWithTheItemAndItsGettersAndHandsTheItemBack) {
  const auto twice = [](int value) { return 2 * value; };
  const auto none = [](int) { return std::optional<int>(); };
  EXPECT_EQ(LogUtils::Log(5), 5);
  // Item 5 fills {0}, twice gives 10 for {1}, and the empty optional leaves {2} blank.
  LogUtils::Log(5, "{1} is {{twice}} {0}{2}", twice, none);
  EXPECT_THAT(log, ElementsAre("5", "10 is {twice} 5"));

  // A place without a getter and an unclosed brace each cost one error, yet the item still comes
  // back.
  EXPECT_EQ(LogUtils::Log(5, "{1}"), 5);
  EXPECT_EQ(LogUtils::Log(5, "{"), 5);
  EXPECT_THAT(TakeErrors(), SizeIs(2));
}

TEST_F(LogUtilsTest, OnlyALiveObjectBecomesTheContextOfItsLine) {
  std::vector<bool> hadContext;
  const Lifetime listening;
  Log::Listen(listening, [&](const LogLine& line) { hadContext.push_back(bool(line.context)); });
  const Ref<SceneObject> object = SceneObject::Create("Gate");
  // The object is destroyed after its first line, so the second call gets a reference to a dead
  // one.
  DestroyNow(LogUtils::Log(object));
  LogUtils::Log(object);
  EXPECT_THAT(hadContext, ElementsAre(true, false));
}

TEST_F(LogUtilsTest, KeysGatherApartAndStartAfreshOnceFinished) {
  LogConcat(1, "odd");
  LogConcat(2, "even");
  LogConcat(3, "odd");
  EXPECT_EQ(FinishConcatLog(5, "odd"), 5);
  FinishConcatLog("even");
  FinishConcatLog(7, "odd");
  EXPECT_THAT(log, ElementsAre("1 : 3 : 5", "2 : ", "7"));
}

TEST_F(LogUtilsTest, AFailingPieceLeavesItsKeyAsItWas) {
  const auto fail = [](int) -> int { throw Error("jammed"); };
  LogConcat(1, "key");
  EXPECT_EQ(LogConcat(2, "key", "{0}{1}", fail), 2);
  // The failed finish neither adds 3 nor closes the key, so the later finish still finds the first
  // piece.
  FinishConcatLog(3, "key", "{0}{1}", fail);
  FinishConcatLog("unknown");
  EXPECT_THAT(TakeErrors(), SizeIs(3));
  FinishConcatLog("key");
  EXPECT_EQ(log.back(), "1 : ");
}

}  // namespace
}  // namespace Piecemeal
