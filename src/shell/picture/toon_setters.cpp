/*
 * Overrides toon shader values for one material slot through a property block, leaving the shared
 * material untouched. Values travel two ways: GetPropertiesFromShader copies them from the
 * material into the fields, and SetPropertyBlock writes the fields to the renderer. Both go
 * through a virtual step that the outline variant extends with its own two values. Each write
 * first reads the renderer's current block into _propBlock.
 */
#include "shell/picture/toon_setters.h"

#include "engine/scene/scene_object.h"

namespace Piecemeal::Zuvel {

void Toon_Mobile_MbpSetter::Describe(Type<Toon_Mobile_MbpSetter>& type) {
  using Self = Toon_Mobile_MbpSetter;
  type.Field("materialIndex", &Self::materialIndex)
      .Field("color", &Self::color)
      .Field("highlightColor", &Self::highlightColor)
      .Field("shadowColor", &Self::shadowColor)
      .Field("mainTexture", &Self::mainTexture)
      .Required("targetRenderer", &Self::_targetRenderer)
      .Operation("GetPropertiesFromShader", &Self::GetPropertiesFromShader)
      .Operation("SetPropertyBlock", &Self::SetPropertyBlock)
      .Operation("SetColor", &Self::SetColor);
}

void Toon_Mobile_MbpSetter::GetPropertiesFromShader() { InitializeVariables(*_targetRenderer); }

void Toon_Mobile_MbpSetter::SetPropertyBlock() {
  // The block handed back replaces the slot's whole block, so it is read first; starting from an
  // empty one would drop overrides set by other code.
  ReadBlock();
  InitializePropertyBlock();
  _targetRenderer->SetPropertyBlock(_propBlock, materialIndex);
}

void Toon_Mobile_MbpSetter::SetColor(const Color& mainColor) {
  ReadBlock();
  // Only the block changes; the color field keeps its value, so a later SetPropertyBlock puts that
  // field's colour back.
  _propBlock.SetColor(kMainColor, mainColor);
  _targetRenderer->SetPropertyBlock(_propBlock, materialIndex);
}

void Toon_Mobile_MbpSetter::InitializePropertyBlock() {
  _propBlock.SetColor(kMainColor, color);
  _propBlock.SetColor(kHighlightColor, highlightColor);
  _propBlock.SetColor(kShadowColor, shadowColor);
  if (mainTexture) _propBlock.SetTexture(kMainTexture, mainTexture);
}

void Toon_Mobile_MbpSetter::InitializeVariables(const MeshRenderer& renderer) {
  const PropertyBlock& shared = renderer.SharedMaterial(materialIndex)->properties;
  // The second argument is the fallback, here the field's present value.
  color = shared.GetColor(kMainColor, color);
  highlightColor = shared.GetColor(kHighlightColor, highlightColor);
  shadowColor = shared.GetColor(kShadowColor, shadowColor);
  mainTexture = shared.GetTexture(kMainTexture);
}

void Toon_Mobile_MbpSetter::Validate() { _targetRenderer = object().GetComponent<MeshRenderer>(); }

void Toon_Mobile_MbpSetter::ReadBlock() {
  _propBlock = _targetRenderer->GetPropertyBlock(materialIndex);
  // A slot's block hides the one for all slots, whose values would otherwise be lost.
  if (_propBlock.IsEmpty()) _propBlock = _targetRenderer->GetPropertyBlock();
}

void Toon_MobileOutline_MbpSetter::Describe(Type<Toon_MobileOutline_MbpSetter>& type) {
  type.Base<Toon_Mobile_MbpSetter>()
      .Field("outlineColor", &Toon_MobileOutline_MbpSetter::outlineColor)
      .Field("outlineWidth", &Toon_MobileOutline_MbpSetter::outlineWidth);
}

void Toon_MobileOutline_MbpSetter::InitializePropertyBlock() {
  // The base fills the shared toon values in the same block, which SetPropertyBlock sends once
  // afterwards.
  Toon_Mobile_MbpSetter::InitializePropertyBlock();
  PropBlock().SetColor(kOutlineColor, outlineColor);
  PropBlock().SetFloat(kOutlineWidth, outlineWidth);
}

void Toon_MobileOutline_MbpSetter::InitializeVariables(const MeshRenderer& renderer) {
  Toon_Mobile_MbpSetter::InitializeVariables(renderer);
  const PropertyBlock& shared = renderer.SharedMaterial(materialIndex)->properties;
  outlineColor = shared.GetColor(kOutlineColor, outlineColor);
  outlineWidth = shared.GetFloat(kOutlineWidth, outlineWidth);
}

}  // namespace Piecemeal::Zuvel
