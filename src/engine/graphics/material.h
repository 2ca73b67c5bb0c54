#pragma once

#include "engine/graphics/property_block.h"
#include "engine/graphics/shader.h"

namespace Piecemeal {

/// A shader with the values of its properties. `Assets::Copy` makes a private one.
class Material : public Asset {
 public:
  static constexpr AssetFiles kFiles{"assets/materials", ".json"};
  static void Describe(Type<Material>& type);

  /// A new material with no properties, which lasts until it is destroyed or the run ends.
  static Ref<Material> Create(Ref<Shader> shader);

  Ref<Shader> shader;
  PropertyBlock properties;

  /// A mesh whose main colour is not fully opaque is drawn translucent.
  Color MainColor() const { return properties.GetColor(kMainColor, kWhite); }
  void SetMainColor(const Color& color) { properties.SetColor(kMainColor, color); }
  Ref<Sprite> MainTexture() const { return properties.GetTexture(kMainTexture); }
  void SetMainTexture(Ref<Sprite> texture) { properties.SetTexture(kMainTexture, texture); }

  /// True when the two differ only in their standard properties.
  bool SharesDrawCallWith(const Material& other) const {
    return this == &other || (shader == other.shader && properties.HasUniformsOf(other.properties));
  }
};

}  // namespace Piecemeal
