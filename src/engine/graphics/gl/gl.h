#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/maths.h"

/// Thin owners of OpenGL objects. Each touches OpenGL only when it is first filled or used, which must be
/// while drawing, and may be destroyed at any time.
namespace Piecemeal::Gl {

/// The name of one OpenGL object, which it deletes.
class Name {
 public:
  using Deleter = void (*)(uint32_t);

  Name() = default;
  Name(uint32_t id, Deleter deleter) : _id(id), _deleter(deleter) {}
  Name(Name&& other) noexcept { *this = std::move(other); }
  Name& operator=(Name&& other) noexcept;
  ~Name();

  operator uint32_t() const { return _id; }

 private:
  uint32_t _id = 0;
  Deleter _deleter = nullptr;
};

class Program {
 public:
  /// Compiles `source` once with VERTEX and once with FRAGMENT defined; raises an `Error` when it is bad.
  explicit Program(std::string_view source);

  void Use() const;
  /// These set a uniform of the program in use, and do nothing when it has none of that name.
  void Set(std::string_view name, int value);
  void Set(std::string_view name, float value);
  void Set(std::string_view name, const Vector2& value);
  void Set(std::string_view name, const Vector3& value);
  void Set(std::string_view name, const Vector4& value);
  void Set(std::string_view name, const Color& value);
  void Set(std::string_view name, const Matrix& value);
  const std::vector<std::string>& Uniforms() const { return _uniforms; }

 private:
  int Location(std::string_view name) const;

  Name _name;
  std::vector<std::string> _uniforms;
  std::vector<int> _locations;
};

enum class PixelFormat { Rgba, Red, RedGreen, Depth };
enum class Mipmaps { No, Yes };

/// Filtered smoothly and clamped at its edges. The first row of its pixels lies at v = 0.
class Texture {
 public:
  /// Null `pixels` leave it undefined.
  void Upload(Vector2Int size, PixelFormat format, const uint8_t* pixels, Mipmaps mipmaps = Mipmaps::No);
  /// Replaces a rectangle of a texture that has no mipmaps.
  void UploadPart(Vector2Int corner, Vector2Int size, PixelFormat format, const uint8_t* pixels);
  void Bind(int unit = 0) const;

  bool IsEmpty() const { return _name == 0; }
  uint32_t Id() const { return _name; }

 private:
  Name _name;
};

enum class Numbers { Floats, Bytes };

/// One input of a vertex shader. Bytes arrive there as 0..1.
struct Attribute {
  int count;
  Numbers numbers;
  size_t offset;
};

enum class Primitive { Triangles, Lines };

/// Vertices, with optional indices and instances. Attributes take the locations from 0 in the order given,
/// those of the instances after those of the vertices.
class Geometry {
 public:
  template <class Vertex>
  void SetVertices(std::span<const Vertex> vertices, std::initializer_list<Attribute> layout) {
    _vertexAttributes = Fill(_vertices, std::as_bytes(vertices), sizeof(Vertex), layout, false);
  }
  template <class Instance>
  void SetInstances(std::span<const Instance> instances, std::initializer_list<Attribute> layout) {
    Fill(_instances, std::as_bytes(instances), sizeof(Instance), layout, true);
  }
  void SetIndices(std::span<const uint16_t> indices);

  /// Draws `count` indices from `first`, or vertices when it has no indices. Counts as one draw call.
  void Draw(size_t first, size_t count, size_t instances = 1, Primitive primitive = Primitive::Triangles);

  bool IsEmpty() const { return _array == 0; }

 private:
  void Bind();
  uint32_t Fill(Name& buffer, std::span<const std::byte> data, size_t stride,
                std::initializer_list<Attribute> layout, bool perInstance);

  Name _array;
  Name _vertices;
  Name _indices;
  Name _instances;
  uint32_t _vertexAttributes = 0;
};

/// The corners of the square from -1 to 1, as two clockwise triangles.
inline constexpr std::array<Vector2, 6> kSquareCorners{
    {{-1, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, 1}, {1, -1}}};
/// Draws that square with the program in use, each vertex a `vec2` at location 0.
void CoverTarget();

/// Colours are premultiplied.
enum class Blend { Off, Over };
enum class Depth { Off, Test, TestAndWrite };
enum class Faces { Front, Both };

void SetState(Blend blend, Depth depth, Faces faces);
/// Limits drawing to a rectangle of pixels counted from the bottom left, until `Unclip`.
void Clip(Vector2Int corner, Vector2Int size);
void Unclip();
/// In a multisampled picture, a fragment then covers a share of a pixel's samples as large as its opacity,
/// and leaves their opacity alone.
void CoverByOpacity(bool on);

/// Hands work over in the middle of a frame, so that a software renderer's threads fill pixels while it is
/// still being given triangles. It would slow a phone's tiled renderer down.
void FlushEarly(bool early);
/// Marks a good moment for that, after draws that cover many pixels.
void HandOver();

/// The draw calls since it was last asked.
int TakeDrawCalls();

}  // namespace Piecemeal::Gl
