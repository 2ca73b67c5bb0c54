/*
 * Reads a shader's source with its includes spliced in, and compiles one program per distinct
 * `defines` on first use. The results stay in `_variants`, failures among them.
 */
#include "engine/graphics/shader.h"

#include <fstream>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/graphics/display.h"
#include "engine/scene/assets.h"

namespace Piecemeal {

bool Shader::IsSupported() const { return !Display::Current() || Use(); }

Gl::Program* Shader::Use(std::string_view defines) const {
  auto variant = _variants.find(defines);
  if (variant == _variants.end()) {
    // The empty entry goes in before compiling, so a failure is remembered and neither compiled
    // nor logged again.
    variant = _variants.emplace(defines, std::nullopt).first;
    try {
      // Nothing is put between the two, so `defines` must bring its own final line break.
      variant->second.emplace(std::string(defines) + _source);
    } catch (const Error& error) {
      Log::Error("shaders/{}.glsl: {}", Name(), error.what());
    }
  }
  if (!variant->second) return nullptr;
  variant->second->Use();
  return &*variant->second;
}

void Shader::LoadFile(const std::filesystem::path& file) {
  constexpr std::string_view kInclude = "#include \"";
  std::ifstream stream(file);
  std::string source;
  for (std::string line; std::getline(stream, line);) {
    if (line.starts_with(kInclude)) {
      line = Assets::Load<Shader>(line.substr(kInclude.size(), line.rfind('"') - kInclude.size()))->_source;
    }
    source += line + '\n';
  }
  _source = std::move(source);
}

}  // namespace Piecemeal
