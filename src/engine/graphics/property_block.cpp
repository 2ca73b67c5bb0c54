#include "engine/graphics/property_block.h"

#include "engine/core/fields/type.h"

namespace Piecemeal {

PropertyBlock PropertyBlock::FromContent(const ContentValue& value) {
  PropertyBlock block;
  for (const auto& [name, member] : value.Members()) {
    if (member.IsNumber()) {
      block.SetFloat(name, member.AsFloat());
    } else if (member.AsText().starts_with('#')) {
      block.SetColor(name, Read<Color>(member));
    } else {
      block.SetTexture(name, Read<Ref<Sprite>>(member));
    }
  }
  return block;
}

void PropertyBlock::ApplyTo(Gl::Program& program) const {
  for (const std::string& name : program.Uniforms()) {
    const Value* value = Find(name);
    if (const float* number = std::get_if<float>(value)) program.Set(name, *number);
    if (const Color* color = std::get_if<Color>(value)) program.Set(name, *color);
  }
}

const PropertyBlock::Value* PropertyBlock::Find(PropertyId id) const {
  for (const auto& [known, value] : _values) {
    if (known == id) return &value;
  }
  return nullptr;
}

void PropertyBlock::Set(PropertyId id, const Value& value) {
  for (auto& [known, old] : _values) {
    if (known != id) continue;
    old = value;
    return;
  }
  _values.emplace_back(id, value);
}

}  // namespace Piecemeal
