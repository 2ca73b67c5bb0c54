/*
 * Draws a station's requirement in two ways, as a count on a moving panel and as a remainder over
 * a filling image. Both record their resting pose or scale on waking, and `Focus` and `Unfocus`
 * tween between that and the focused state. The station pushes new amounts through `UpdateView`;
 * the views keep no copy of them.
 */
#include "arcade_idle/exchange/stations/resource_trigger_views.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Piecemeal::ArcadeIdle::Trigger {

using Resource::ResourceData;

void ResourceCountView::Describe(Type<ResourceCountView>& type) {
  type.Required("ui", &ResourceCountView::ui)
      .Required("currentText", &ResourceCountView::currentText)
      .Required("requiredText", &ResourceCountView::requiredText)
      .Required("previewImg", &ResourceCountView::previewImg)
      .Field("uiTransitionTime", &ResourceCountView::uiTransitionTime)
      .Field("zoomAmount", &ResourceCountView::zoomAmount);
}

void ResourceCountView::OnWake() {
  _camera = Camera::Main();
  // Kept in local space, so `Unfocus` brings the panel back to its place on the station however
  // far a focus had got.
  _zoomOutLocalPos = ui->LocalPosition();
  _zoomOutLocalRot = ui->LocalRotation();
}

void ResourceCountView::UpdateView(Ref<ResourceData> requiredResource, float currentRequiredAmount,
                                   float totalRequiredAmount) {
  // The same limit as `ResourceTriggerBase::Satisfies`: 0.5 remaining is already paid.
  if (currentRequiredAmount < 1) {
    Log::Info("currentRequiredAmount is less than 1");
    Hide();
    _showsPaid = true;
    return;
  }
  // An upgrade's part payment can look paid in full until the price of its level is known.
  if (std::exchange(_showsPaid, false)) ui->object().SetActive(true);
  // Shows what was taken: with a total of 50 and 20 remaining, 30.
  currentText->SetText(ToText(RoundToInt(totalRequiredAmount - currentRequiredAmount)));
  requiredText->SetText("/" + ToText(totalRequiredAmount));
  previewImg->sprite = requiredResource->unitPreviewSprite;
}

void ResourceCountView::Focus() {
  // The main camera may not have existed yet when this view woke.
  if (!_camera) _camera = Camera::Main();
  const Vector3 toCamera = Normalized(_camera->transform().Position() - ui->Position());
  Tweens::Rotate(ui, LookRotation(-toCamera), uiTransitionTime);
  // Measured from the station and not from the panel, so focusing twice does not add the distance
  // twice.
  Tweens::Move(ui, transform().Position() + toCamera * zoomAmount, uiTransitionTime);
}

void ResourceCountView::Unfocus() {
  Tweens::LocalMove(ui, _zoomOutLocalPos, uiTransitionTime);
  Tweens::LocalRotate(ui, _zoomOutLocalRot, uiTransitionTime);
}

void ResourceCountView::Hide() { ui->object().SetActive(false); }

void ResourceFillerView::Describe(Type<ResourceFillerView>& type) {
  type.Required("ui", &ResourceFillerView::ui)
      .Required("requiredText", &ResourceFillerView::requiredText)
      .Required("fillImg", &ResourceFillerView::fillImg)
      .Required("previewImg", &ResourceFillerView::previewImg)
      .Field("focusedScale", &ResourceFillerView::focusedScale);
}

void ResourceFillerView::OnWake() {
  _startScale = ui->transform().LocalScale();
  _largeScale = _startScale * focusedScale;
}

void ResourceFillerView::UpdateView(Ref<ResourceData> requiredResource, float currentRequiredAmount,
                                    float totalRequiredAmount) {
  // Rounded up, so a remainder of 7.2 reads 8 and the text does not promise too little.
  requiredText->SetText(ToText(CeilToInt(currentRequiredAmount)));
  previewImg->sprite = requiredResource->unitPreviewSprite;
  // With 20 of 50 remaining the image is filled to 0.6. A total of 0 counts as full, which also
  // avoids dividing by it.
  fillImg->SetFillAmount(totalRequiredAmount > 0 ? 1 - currentRequiredAmount / totalRequiredAmount : 1);
}

void ResourceFillerView::Hide() { ui->SetActive(false); }

void ResourceFillerView::ScaleTo(const Vector3& scale) {
  constexpr float kFocusSeconds = 0.25f;
  // Stepping in and out within the quarter second would otherwise leave two tweens pulling at the
  // same scale.
  _tween.Kill();
  _tween = Tweens::Scale(ui->transform(), scale, kFocusSeconds).SetEase(Ease::InSine);
}

}  // namespace Piecemeal::ArcadeIdle::Trigger
