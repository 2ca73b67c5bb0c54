/*
 * Checks that plug-in classes named in the configuration answer by the role they are mapped to
 * there. A call lacking an argument or belonging to another role is an argument error, a result
 * asked for as the wrong type a cast error, and an unlisted class a content error.
 */
#include "engine/device/plug_in.h"
#include "support/engine_test.h"

namespace Piecemeal {
namespace {

class PlugInTest : public EngineTest {
 protected:
  PlugInTest() {
    WriteContent(
        "config.json",
        R"({"scenes": [], "process": null, "plugIns": {"a.Buzz": "Vibrator", "a.Glass": "Display"}})");
  }
};

TEST_F(PlugInTest, EachClassAnswersOnlyTheCallsOfItsRole) {
  const PlugInObject buzz = PlugInClass("a.Buzz").CallStatic("Instance");
  const PlugInObject glass = PlugInClass("a.Glass").CallStatic("Instance");
  buzz.Call("vibrate", {20, 40});
  EXPECT_THAT(device->pulses, testing::ElementsAre(Pulse{.milliseconds = 20, .amplitude = 40}));
  EXPECT_EQ(glass.Call<int>("getScreenHeight"), 960);

  EXPECT_THROW(buzz.Call("vibrate", {20}), ArgumentError);
  EXPECT_THROW(glass.Call("hapticCancel"), ArgumentError);
  EXPECT_THROW(glass.Call<int>("getScreenScaleFactor"), InvalidCastError);
  EXPECT_THROW(PlugInClass("a.Other"), ContentError);
}

}  // namespace
}  // namespace Piecemeal
