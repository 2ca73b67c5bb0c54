#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/name_hash.h"
#include "engine/core/ref.h"
#include "engine/graphics/sprite.h"

namespace Piecemeal {

class ContentValue;

/// Stands for a shader property's name, and is cheap to compare. "_BaseColor" is another name for "_Color".
class PropertyId {
 public:
  constexpr PropertyId() = default;
  constexpr PropertyId(std::string_view name) : _hash(NameHash(name == "_BaseColor" ? "_Color" : name)) {}
  constexpr PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
  constexpr PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

  bool operator==(const PropertyId&) const = default;

 private:
  uint64_t _hash = NameHash("");
};

/// The properties of the standard shaders, which may differ for each renderer at no cost.
inline constexpr PropertyId kMainColor = "_Color";
inline constexpr PropertyId kHighlightColor = "_HColor";
inline constexpr PropertyId kShadowColor = "_SColor";
inline constexpr PropertyId kMainTexture = "_MainTex";
inline constexpr PropertyId kOutlineColor = "_OutlineColor";
inline constexpr PropertyId kOutlineWidth = "_Outline";

/// Values of shader properties: a material's own, or those that one renderer lays over its material's.
/// In content: `{"_Color": "#ff8800", "_Outline": 1, "_MainTex": "icons/coin"}`.
class PropertyBlock {
 public:
  static PropertyBlock FromContent(const ContentValue& value);

  void SetColor(PropertyId id, const Color& color) { Set(id, color); }
  void SetFloat(PropertyId id, float number) { Set(id, number); }
  void SetTexture(PropertyId id, Ref<Sprite> texture) { Set(id, texture); }

  /// These give `otherwise` when it holds no such value.
  Color GetColor(PropertyId id, const Color& otherwise = kClear) const { return Get(id, otherwise); }
  float GetFloat(PropertyId id, float otherwise = 0) const { return Get(id, otherwise); }
  Ref<Sprite> GetTexture(PropertyId id, Ref<Sprite> otherwise = {}) const { return Get(id, otherwise); }

  bool Has(PropertyId id) const { return Find(id); }
  bool IsEmpty() const { return _values.empty(); }
  void Clear() { _values.clear(); }

  /// Whether the two hold the same values, leaving the standard properties aside.
  bool HasUniformsOf(const PropertyBlock& other) const;
  /// Gives the program in use its numbers and colours as the uniforms of the same names.
  void ApplyTo(Gl::Program& program) const;

 private:
  using Value = std::variant<float, Color, Ref<Sprite>>;

  const Value* Find(PropertyId id) const;
  void Set(PropertyId id, const Value& value);

  template <class T>
  T Get(PropertyId id, const T& otherwise) const {
    const T* found = std::get_if<T>(Find(id));
    return found ? *found : otherwise;
  }

  std::vector<std::pair<PropertyId, Value>> _values;
};

}  // namespace Piecemeal
