/*
 * Shows short-lived texts that are reused through a pool. The installer binds the pool, which is
 * injected into the spawner; the spawner takes a text, fills it and hands it a callback that
 * returns it when the rise ends.
 */
#include "arcade_idle/player/floating/floating_image_text.h"

#include "engine/inject/container.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Piecemeal::UI::Floating {

void FloatingImageText::Describe(Type<FloatingImageText>& type) {
  type.Base<FloatingItem>()
      .Required("targetTextMesh", &FloatingImageText::targetTextMesh)
      .Required("targetImage", &FloatingImageText::targetImage);
}

void FloatingImageText::Initialization(const Vector3& startPos, float time, std::function<void()> onComplete,
                                       std::string_view value, Ref<Sprite> sprite) {
  InitFloating(startPos, time, std::move(onComplete));
  targetTextMesh->SetText(value);
  // A reused text may still have its icon on or off from the last showing, so the state is set
  // each time, and no sprite means no icon.
  targetImage->object().SetActive(static_cast<bool>(sprite));
  targetImage->sprite = sprite;
}

void FloatingImageText::Update() {
  // The base turns the element first, so the hook for subclasses works on this frame's alignment.
  FloatingItem::Update();
  UpdateFloatingText();
}

void FloatingImageTextSpawner::Describe(Type<FloatingImageTextSpawner>& type) {
  type.Field("time", &FloatingImageTextSpawner::time)
      .Inject(&FloatingImageTextSpawner::_floatingImageTextPool);
}

void FloatingImageTextSpawner::Spawn(const Vector3& position, std::string_view content, Ref<Sprite> sprite) {
  const Ref<FloatingImageText> text = _floatingImageTextPool->Take();
  // Captures the pool and the text rather than the spawner, so the return does not depend on the
  // spawner still being there.
  const auto giveBack = [pool = _floatingImageTextPool, text] { pool->Return(text); };
  text->Initialization(position, time, giveBack, content, sprite);
}

void FloatingImageTextInstaller::Describe(Type<FloatingImageTextInstaller>& type) {
  type.Required("floatingImageTextPrefab", &FloatingImageTextInstaller::floatingImageTextPrefab);
}

void FloatingImageTextInstaller::InstallBindings(Container& container) {
  container.BindFromHierarchy<FloatingImageTextSpawner>();
  container.BindPool(floatingImageTextPrefab);
}

}  // namespace Piecemeal::UI::Floating
