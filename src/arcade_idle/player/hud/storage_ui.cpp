/*
 * Mirrors the wallet's contents in a panel of rows. Each wallet update hands over the whole map;
 * kinds that already have a row get a new amount, and the others get a row made from the prefab.
 * Rows are kept for reuse and stay in the order in which their kinds first appeared.
 */
#include "arcade_idle/player/hud/storage_ui.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/helpers/arcade_idle_helper.h"

namespace Piecemeal::ArcadeIdle::Player {

void ResourcePanelUI::Describe(Type<ResourcePanelUI>& type) {
  type.Required("previewImg", &ResourcePanelUI::previewImg)
      .Required("amountText", &ResourcePanelUI::amountText);
}

void ResourcePanelUI::SetAmount(int amount) {
  _amount = amount;
  amountText->SetText(Zuvel::ArcadeIdleHelper::ToFormattedTextValue(amount));
}

void ResourcePanelUI::Initialization(Ref<Resource::ResourceData> resourceData, int amount) {
  _resourceData = resourceData;
  SetAmount(amount);
  // The data is dereferenced here, so a row can't be set up with a null kind.
  previewImg->sprite = resourceData->unitPreviewSprite;
}

void StorageUIBase::Describe(Type<StorageUIBase>& type) {
  type.Required("resourcesPanel", &StorageUIBase::resourcesPanel)
      .Required("resourcePanelUIPrefab", &StorageUIBase::resourcePanelUIPrefab)
      .Inject(&StorageUIBase::_storage);
}

void StorageUIBase::OnEnabled() {
  _storage->OnResourceUpdated.Add(WhileEnabled(),
                                  [this](const Resource::ResourceMap& held) { UpdateResources(held); });
}

void StorageUIBase::UpdateResources(const Resource::ResourceMap& resources) {
  resourcesPanel->object().SetActive(!resources.Entries().empty());
  for (const auto& [kind, amount] : resources.Entries()) {
    // A row is recognised by the resource data it was initialised with, which keeps one row per
    // kind.
    const auto row = std::ranges::find(_resourcePanels, kind, &ResourcePanelUI::GetResourceData);
    if (row != _resourcePanels.end()) {
      (*row)->SetAmount(FloorToInt(amount));
    } else {
      _resourcePanels.push_back(Instantiate(resourcePanelUIPrefab, {resourcesPanel}));
      // Amounts are rounded down, so 2.7 shows as 2.
      _resourcePanels.back()->Initialization(kind, FloorToInt(amount));
    }
  }
}

}  // namespace Piecemeal::ArcadeIdle::Player
