#pragma once

#include "engine/graphics/mesh_renderer.h"

namespace Piecemeal::Zuvel {

/// Gives the renderer on its object its own toon colours for one material slot, without copying the material.
class Toon_Mobile_MbpSetter : public Component {
 public:
  static void Describe(Type<Toon_Mobile_MbpSetter>& type);

  int materialIndex = 0;
  Color color = kWhite;
  Color highlightColor = kWhite;
  Color shadowColor{0.5f, 0.5f, 0.5f, 1};
  Ref<Sprite> mainTexture;  ///< Without one, the renderer keeps the texture that it has.

  /// Takes its fields from the renderer's shared material.
  void GetPropertiesFromShader();
  /// Lays its fields over what the renderer already has of its own.
  void SetPropertyBlock();
  /// Changes the renderer's main colour and nothing else.
  void SetColor(const Color& mainColor);

 protected:
  /// Writes the fields into `PropBlock()`.
  virtual void InitializePropertyBlock();
  /// A field whose property the material lacks keeps its value.
  virtual void InitializeVariables(const MeshRenderer& renderer);

  PropertyBlock& PropBlock() { return _propBlock; }

 private:
  void Validate() override;
  void ReadBlock();

  PropertyBlock _propBlock;
  Ref<MeshRenderer> _targetRenderer;
};

/// The same with the outline's colour and width.
class Toon_MobileOutline_MbpSetter : public Toon_Mobile_MbpSetter {
 public:
  static void Describe(Type<Toon_MobileOutline_MbpSetter>& type);

  Color outlineColor = kClear;
  float outlineWidth = 0;

 private:
  void InitializePropertyBlock() override;
  void InitializeVariables(const MeshRenderer& renderer) override;
};

}  // namespace Piecemeal::Zuvel
