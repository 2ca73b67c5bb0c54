/*
 * Drives the debug panel by taps and keys, as a tester would, and checks the effects of its
 * options on the log, the analytics streams and the save file. Most tests open the panel with F12
 * and then click an option by its object name. The last one calls the options directly, without
 * the panel or the services that it supplies.
 */
#include "samples/debug/debug_options.h"

#include "analytics/analytics_manager.h"
#include "engine/debug/debug_panel.h"
#include "engine/ui/ui.h"
#include "framework/common/service_locator.h"
#include "support/game_test.h"

namespace Piecemeal {
namespace {

using testing::ElementsAre;

class DebugOptionsTest : public GameTest {
 protected:
  void Click(std::string_view name) { Tap(Ui::FindVisible(name).value().Middle()); }
};

TEST_F(DebugOptionsTest, OnlyThreeQuickTapsInTheCornerOpenThePanel) {
  const Vector2 corner(10, 950);
  // Four of these five taps hit the corner, but the one in the middle breaks them into two pairs,
  // so the panel must stay shut.
  for (const Vector2& point : {corner, corner, Vector2(270, 950), corner, corner}) Tap(point);
  // The pause has to spoil the last pair, or the next tap in the corner would be a third.
  Wait(1);
  Tap(corner);
  Tap(corner);
  EXPECT_FALSE(Find<DebugPanel>()->IsOpen());
  Tap(corner);
  EXPECT_TRUE(Find<DebugPanel>()->IsOpen());

  TapKey(Key::F12);
  // A closed panel keeps no children, so its contents are built again when it opens.
  EXPECT_EQ(Find<DebugPanel>()->transform().ChildCount(), 0);
}

TEST_F(DebugOptionsTest, OptionsStandByCategoryAndSortValue) {
  TapKey(Key::F12);
  std::vector<std::string> texts = Ui::VisibleTexts();
  // Only the first nine texts are compared, so options can be added further down. A shorter list
  // is filled up with empty texts and fails.
  texts.resize(9);
  EXPECT_THAT(texts,
              ElementsAre("DEBUG", "Framework Lite Utils", "Version Number", Device::ApplicationVersion(),
                          "Build Number", ToText(DebugOptions::BuildNumber()), "Remove All Saved Data",
                          "Analytics Utils", "Send Game Start Event"));
}

TEST_F(DebugOptionsTest, OnlyTheCompletedEventCarriesAScore) {
  const auto hub = Service<DebugOptions::Hub>();
  hub->Initialize(true, "user");
  std::vector<std::tuple<std::string, bool, std::optional<float>>> sent;
  hub->GetStreams().gameFinished.Add(WholeRun(),
                                     [&](const std::string& level, bool won, std::optional<float> score) {
                                       sent.emplace_back(level, won, score);
                                     });
  TapKey(Key::F12);
  Click("SendGameCompletedEvent");
  Click("SendGameFailedEvent");
  EXPECT_THAT(sent,
              ElementsAre(testing::FieldsAre("0", true, 100), testing::FieldsAre("0", false, std::nullopt)));
}

TEST_F(DebugOptionsTest, RemovingTheSavedDataEmptiesTheFile) {
  Service<DebugOptions::SaveSystem>()->SetValue("Key", 1, Tessavine::Lite::Utils::SaveMode::Force);
  TapKey(Key::F12);
  Click("RemoveAllSavedData");
  // After a restart the save system has to read its file again, so a key that was removed from
  // memory alone would come back.
  Restart();
  EXPECT_FALSE(Service<DebugOptions::SaveSystem>()->HasKey("Key"));
}

TEST_F(DebugOptionsTest, WithNothingHandedOverTheyWarnOrAskTheLocator) {
  // The warnings must be provoked before the save system is registered, because from then on the
  // locator has an answer and the same call clears the data.
  DebugOptions options;
  options.SendCustomEvent();
  options.RemoveAllSavedData();
  EXPECT_EQ(CountLogged("Analytics manager not found"), 1);
  EXPECT_EQ(CountLogged("Save system not found"), 1);

  const auto saveSystem = Service<DebugOptions::SaveSystem>();
  saveSystem->SetValue("Key", 1);
  Tessavine::Lite::AntiPattern::ServiceLocator::Instance().RegisterService(saveSystem);
  options.RemoveAllSavedData();
  EXPECT_FALSE(saveSystem->HasKey("Key"));
}

}  // namespace
}  // namespace Piecemeal
