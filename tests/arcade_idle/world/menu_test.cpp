/*
 * Creates an asset through each listed menu path and checks its class, its name and that a second
 * use gives a different object. Paths that name no entry must throw.
 */
#include "engine/scene/assets.h"
#include "support/game_test.h"

namespace Piecemeal {
namespace {

class MenuTest : public GameTest {};

TEST_F(MenuTest, EachEntryMakesAFreshAssetOfItsOwnClass) {
  const std::pair<const char*, const char*> cases[] = {
      {"Marvesk/Game Economy/Cost Calculator/Exponential", "CostCalculatorExponential"},
      {"Marvesk/Game Economy/Cost Calculator/Soft", "CostCalculatorSoftStart"},
      {"Marvesk/Game Economy/Cost Calculator/Relative Linear", "CostCalculatorRelativeLinear"},
      {"Marvesk/Game Economy/Cost Calculator/Relative Hyper", "CostCalculatorRelativeHyper"},
      {"Marvesk/Game Economy/Cost Calculator/Round", "CostCalculateRound"},
      {"Marvesk/Game Economy/New Cost Data", "CostData"},
      {"Zuvel/Stats/New Stat", "Stat"},
      {"Zuvel/CurrencyProvider", "CurrencyProviderData"},
      {"ArcadeIdle/ResourceData/Plant", "PlantResourceData"},
      {"Zuvel/Items/Item Data", "ItemData"},
  };
  for (const auto& [entry, kind] : cases) {
    const Ref<Asset> made = Assets::CreateFromMenu(entry);
    EXPECT_EQ(made->GetType().name, kind) << entry;
    // The name is the text after the last slash, not the class: "Zuvel/CurrencyProvider" gives
    // "CurrencyProvider", although the class is CurrencyProviderData.
    EXPECT_EQ(made->Name(), std::string_view(entry).substr(std::string_view(entry).rfind('/') + 1));
    EXPECT_NE(made, Assets::CreateFromMenu(entry)) << "each use makes another";
  }
  // This is the submenu that holds "New Stat", so a path that is merely the beginning of an entry
  // is refused, as is an empty one.
  EXPECT_THROW(Assets::CreateFromMenu("Zuvel/Stats"), ArgumentError);
  EXPECT_THROW(Assets::CreateFromMenu(""), ArgumentError);
}

}  // namespace
}  // namespace Piecemeal
