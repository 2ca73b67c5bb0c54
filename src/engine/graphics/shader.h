#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/graphics/gl/gl.h"

namespace Piecemeal {

/// A GLSL ES 3 file in "shaders" that holds both stages, under `#ifdef VERTEX` and `#ifdef FRAGMENT`, with
/// no version line. `#include "name"` brings in another file of that folder.
class Shader : public Asset {
 public:
  static constexpr AssetFiles kFiles{"shaders", ".glsl"};

  /// False when the display cannot compile it; true while there is no display.
  bool IsSupported() const;
  /// Makes it the program in use, compiled with the lines of `defines` before it. Null, after one error
  /// line, when it does not compile. Only while drawing.
  Gl::Program* Use(std::string_view defines = {}) const;

 private:
  void LoadFile(const std::filesystem::path& file) override;

  std::string _source;
  mutable std::map<std::string, std::optional<Gl::Program>, std::less<>> _variants;
};

}  // namespace Piecemeal
