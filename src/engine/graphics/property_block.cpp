/*
 * Turns content into shader property values and hands the numbers and colours among them to a
 * program. Values sit in a flat list that `Find` walks from the front, and `Set` keeps to one
 * entry per id. Textures are held and compared here but never sent to the program.
 */
#include "engine/graphics/property_block.h"

#include <algorithm>
#include <array>

#include "engine/core/fields/type.h"
#include "engine/graphics/sprite.h"

namespace Piecemeal {

PropertyBlock PropertyBlock::FromContent(const ContentValue& value) {
  PropertyBlock block;
  for (const auto& [name, member] : value.Members()) {
    if (member.IsNumber()) {
      block.SetFloat(name, member.AsFloat());
    } else if (member.AsText().starts_with('#')) {
      // Text that opens with '#' is a colour; other text names a sprite, whose pixels start being
      // drawn now rather than at first use.
      block.SetColor(name, Read<Color>(member));
    } else {
      const Ref<Sprite> texture = Read<Ref<Sprite>>(member);
      if (texture) texture->PrepareTexture();
      block.SetTexture(name, texture);
    }
  }
  return block;
}

bool PropertyBlock::HasUniformsOf(const PropertyBlock& other) const {
  constexpr std::array kStandard{kMainColor,   kHighlightColor, kShadowColor,
                                 kMainTexture, kOutlineColor,   kOutlineWidth};
  // Containment is tested both ways because entries keep the order they were set in, and either
  // block may hold more than the other.
  const auto isWithin = [&](const PropertyBlock& part, const PropertyBlock& whole) {
    return std::ranges::all_of(part._values, [&](const auto& entry) {
      const Value* value = whole.Find(entry.first);
      return std::ranges::count(kStandard, entry.first) > 0 || (value && *value == entry.second);
    });
  };
  return isWithin(*this, other) && isWithin(other, *this);
}

void PropertyBlock::ApplyTo(Gl::Program& program) const {
  for (const std::string& name : program.Uniforms()) {
    const Value* value = Find(name);
    // `get_if` gives null for a null `value`, so a uniform that this block lacks is left as it is.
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
