#pragma once

#include "arcade_idle/exchange/wallet/resource_data.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Piecemeal {
class Camera;
class Image;
class Text;
}  // namespace Piecemeal

namespace Piecemeal::ArcadeIdle::Trigger {

/// The display of a station's requirement; it stands on the station's object.
class IResourceTriggerView {
 public:
  virtual void UpdateView(Ref<Resource::ResourceData> requiredResource, float currentRequiredAmount,
                          float totalRequiredAmount) = 0;
  /// The player has stepped in, or out.
  virtual void Focus() = 0;
  virtual void Unfocus() = 0;
  virtual void Hide() = 0;

 protected:
  ~IResourceTriggerView() = default;
};

/// Shows "taken/total" on a panel that swings towards the camera when focused.
class ResourceCountView : public Component, public IResourceTriggerView {
 public:
  static void Describe(Type<ResourceCountView>& type);

  Ref<Transform> ui;
  Ref<Text> currentText;
  Ref<Text> requiredText;
  Ref<Image> previewImg;
  float uiTransitionTime = 1;
  float zoomAmount = 25;  ///< How far towards the camera the focused panel stands.

  void UpdateView(Ref<Resource::ResourceData> requiredResource, float currentRequiredAmount,
                  float totalRequiredAmount) override;
  void Focus() override;
  void Unfocus() override;
  void Hide() override;

 private:
  void OnWake() override;

  Vector3 _zoomOutLocalPos = kZero;
  Quaternion _zoomOutLocalRot = kNoRotation;
  Ref<Camera> _camera;
  bool _showsPaid = false;
};

/// Shows what remains over an image that fills up, and swells when focused.
class ResourceFillerView : public Component, public IResourceTriggerView {
 public:
  static void Describe(Type<ResourceFillerView>& type);

  Ref<SceneObject> ui;
  Ref<Text> requiredText;
  Ref<Image> fillImg;
  Ref<Image> previewImg;
  float focusedScale = 1.2f;

  void UpdateView(Ref<Resource::ResourceData> requiredResource, float currentRequiredAmount,
                  float totalRequiredAmount) override;
  void Focus() override { ScaleTo(_largeScale); }
  void Unfocus() override { ScaleTo(_startScale); }
  void Hide() override;

 private:
  void OnWake() override;
  void ScaleTo(const Vector3& scale);

  Tween _tween;
  Vector3 _startScale = kOne;
  Vector3 _largeScale = kOne;
};

}  // namespace Piecemeal::ArcadeIdle::Trigger
