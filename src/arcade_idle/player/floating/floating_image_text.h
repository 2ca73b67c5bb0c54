#pragma once

#include <memory>
#include <string_view>

#include "arcade_idle/player/floating/floating_item.h"
#include "engine/inject/installer.h"
#include "engine/inject/pool.h"

namespace Piecemeal {
class Image;
class Sprite;
class Text;
}  // namespace Piecemeal

namespace Piecemeal::UI::Floating {

/// A floating text such as "+5", with an optional icon.
class FloatingImageText : public FloatingItem {
 public:
  using Pool = ObjectPool<FloatingImageText>;

  static void Describe(Type<FloatingImageText>& type);

  Ref<Text> targetTextMesh;
  Ref<Image> targetImage;

  virtual void Initialization(const Vector3& startPos, float time, std::function<void()> onComplete,
                              std::string_view value, Ref<Sprite> sprite);

 protected:
  void Update() override;
  virtual void UpdateFloatingText() {}
};

/// Shows floating texts from the level's pool.
class FloatingImageTextSpawner : public Component {
 public:
  static void Describe(Type<FloatingImageTextSpawner>& type);

  float time = 1;  ///< The life of each text, in seconds.

  void Spawn(const Vector3& position, std::string_view content, Ref<Sprite> sprite);

 private:
  std::shared_ptr<FloatingImageText::Pool> _floatingImageTextPool;
};

/// Binds the scene's spawner and its pool.
class FloatingImageTextInstaller : public InstallerAsset {
 public:
  static void Describe(Type<FloatingImageTextInstaller>& type);

  Ref<FloatingImageText> floatingImageTextPrefab;

  void InstallBindings(Container& container) override;
};

}  // namespace Piecemeal::UI::Floating
