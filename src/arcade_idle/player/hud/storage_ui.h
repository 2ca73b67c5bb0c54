#pragma once

#include <vector>

#include "arcade_idle/exchange/wallet/resource_storage_base.h"

namespace Piecemeal {
class Image;
class Text;
}  // namespace Piecemeal

namespace Piecemeal::ArcadeIdle::Player {

/// One row of the wallet's panel: a kind's icon and its amount in short.
class ResourcePanelUI : public Component {
 public:
  static void Describe(Type<ResourcePanelUI>& type);

  Ref<Image> previewImg;
  Ref<Text> amountText;

  Ref<Resource::ResourceData> GetResourceData() const { return _resourceData; }
  int Amount() const { return _amount; }
  void SetAmount(int amount);
  void Initialization(Ref<Resource::ResourceData> resourceData, int amount);
  void UpdateResource(int toAmount) { SetAmount(toAmount); }

 private:
  Ref<Resource::ResourceData> _resourceData;
  int _amount = 0;
};

/// Shows a row for each kind that the wallet has ever held, and nothing while it is empty.
class StorageUIBase : public Component {
 public:
  static void Describe(Type<StorageUIBase>& type);

  Ref<Transform> resourcesPanel;  ///< Takes the rows; it is switched off, so it must not carry this.
  Ref<ResourcePanelUI> resourcePanelUIPrefab;

  void UpdateResources(const Resource::ResourceMap& resources);

 private:
  void OnEnabled() override;

  Ref<Resource::ResourceStorageBase> _storage;
  std::vector<Ref<ResourcePanelUI>> _resourcePanels;
};

}  // namespace Piecemeal::ArcadeIdle::Player
