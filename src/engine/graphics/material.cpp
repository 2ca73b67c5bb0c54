/*
 * Describes a material's fields to content, where a shader is required, and creates materials in
 * code.
 */
#include "engine/graphics/material.h"

#include "engine/scene/assets.h"

namespace Piecemeal {

void Material::Describe(Type<Material>& type) {
  type.Required("shader", &Material::shader).Field("properties", &Material::properties);
}

Ref<Material> Material::Create(Ref<Shader> shader) {
  // The asset takes its shader's name, so the shader must be set.
  const Ref<Material> material = Assets::Create<Material>(shader->Name());
  material->shader = shader;
  return material;
}

}  // namespace Piecemeal
