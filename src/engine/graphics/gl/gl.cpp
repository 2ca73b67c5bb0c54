/*
 * Wraps OpenGL ES 3 objects and state. Programs, textures and geometry hold their objects through
 * `Name`, which deletes them; textures and geometry create theirs on first use. Draws go through
 * `Geometry::Draw`, which reports to `CountDraw`, and that calls `HandOver` once enough vertices
 * have gathered. The counters and the square of `CoverTarget` are shared through `PerRun`.
 * Bindings and state stay in the context after a call, so the order of binding and filling
 * matters.
 */
#include "engine/graphics/gl/gl.h"

#include <GLES3/gl3.h>
#include <SDL_video.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/errors.h"
#include "engine/core/per_run.h"

namespace Piecemeal::Gl {
namespace {

struct Shared {
  Geometry square;
  int drawCalls = 0;
  bool flushesEarly = false;
  size_t unflushedVertices = 0;
};

// Three draws of 4000 vertices reach 12000 at the third, which hands over and starts again from
// zero.
void CountDraw(size_t vertices) {
  // Smaller hand-overs cost more wake-ups of the renderer's threads, but they start filling sooner, and the
  // slowest frames wait less at their end.
  constexpr size_t kVerticesPerFlush = 10000;
  Shared& shared = PerRun<Shared>();
  ++shared.drawCalls;
  shared.unflushedVertices += vertices;
  if (shared.unflushedVertices >= kVerticesPerFlush) HandOver();
}

// `stored` is the format inside the texture; `channels` and `numbers` describe the pixels passed
// in. Depth is filtered by nearest, since ES 3 does not filter plain depth values linearly.
struct PixelLayout {
  GLint stored;
  GLenum channels;
  GLenum numbers;
  GLint filter;
};

/// In the order of `PixelFormat`.
constexpr std::array<PixelLayout, 4> kPixelLayouts{{
    {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, GL_LINEAR},
    {GL_R8, GL_RED, GL_UNSIGNED_BYTE, GL_LINEAR},
    {GL_RG8, GL_RG, GL_UNSIGNED_BYTE, GL_LINEAR},
    {GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, GL_NEAREST},
}};

// Shader and program logs are read by functions of the same signature, so one helper serves both.
// The message is the log's first line, or the whole text if it has no line break.
[[noreturn]] void FailWithLog(GLuint id, decltype(glGetShaderInfoLog)* readLog) {
  std::array<char, 512> log{};
  readLog(id, log.size(), nullptr, log.data());
  const std::string_view text(log.data());
  throw Error(std::string(text.substr(0, text.find('\n'))));
}

Name Compile(GLenum stage, std::string_view source) {
  const std::string text = fmt::format("#version 300 es\n#define {}\nprecision highp float;\n#line 1\n{}",
                                       stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT", source);
  Name shader(glCreateShader(stage), glDeleteShader);
  const char* start = text.c_str();
  glShaderSource(shader, 1, &start, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) FailWithLog(shader, glGetShaderInfoLog);
  return shader;
}

// `glBufferData` replaces the whole store, so the size may differ from one call to the next.
void FillBuffer(GLenum target, Name& buffer, std::span<const std::byte> data) {
  if (!buffer) {
    GLuint id = 0;
    glGenBuffers(1, &id);
    buffer = Name(id, [](GLuint name) { glDeleteBuffers(1, &name); });
  }
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(data.size()), data.data(), GL_DYNAMIC_DRAW);
}

const void* BufferOffset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): OpenGL's own form.
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace

// The swap leaves this object's old name with `other`, whose destructor deletes it. When
// constructing, `other` is left empty.
Name& Name::operator=(Name&& other) noexcept {
  std::swap(_id, other._id);
  std::swap(_deleter, other._deleter);
  return *this;
}

Name::~Name() {
  // A context that has closed took its objects with it.
  if (_id && SDL_GL_GetCurrentContext()) _deleter(_id);
}

Program::Program(std::string_view source) : _name(glCreateProgram(), glDeleteProgram) {
  // The temporary `Name` marks the shader for deletion at once, but OpenGL keeps it for as long as
  // it is attached to the program.
  glAttachShader(_name, Compile(GL_VERTEX_SHADER, source));
  glAttachShader(_name, Compile(GL_FRAGMENT_SHADER, source));
  glLinkProgram(_name);
  GLint linked = 0;
  glGetProgramiv(_name, GL_LINK_STATUS, &linked);
  if (!linked) FailWithLog(_name, glGetProgramInfoLog);

  GLint count = 0;
  glGetProgramiv(_name, GL_ACTIVE_UNIFORMS, &count);
  // `_uniforms` and `_locations` run in parallel, which `Location` depends on. OpenGL lists an
  // array as its name with `[0]`, and `Set` finds it just by that spelling.
  for (GLint index = 0; index < count; ++index) {
    std::array<char, 128> name{};
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(_name, static_cast<GLuint>(index), name.size(), nullptr, &size, &type, name.data());
    _uniforms.emplace_back(name.data());
    _locations.push_back(glGetUniformLocation(_name, name.data()));
  }
}

void Program::Use() const { glUseProgram(_name); }

void Program::Set(std::string_view name, int value) { glUniform1i(Location(name), value); }
void Program::Set(std::string_view name, float value) { glUniform1f(Location(name), value); }
void Program::Set(std::string_view name, const Vector2& value) { glUniform2fv(Location(name), 1, &value.x); }
void Program::Set(std::string_view name, const Vector3& value) { glUniform3fv(Location(name), 1, &value.x); }
void Program::Set(std::string_view name, const Vector4& value) { glUniform4fv(Location(name), 1, &value.x); }
void Program::Set(std::string_view name, const Color& value) { glUniform4fv(Location(name), 1, &value.r); }

void Program::Set(std::string_view name, const Matrix& value) {
  // Reads 16 floats in a row from the first vector, column by column, as nothing is transposed.
  glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
}

int Program::Location(std::string_view name) const {
  const auto found = std::ranges::find(_uniforms, name);
  // OpenGL silently ignores a uniform set at location -1.
  return found == _uniforms.end() ? -1 : _locations[static_cast<size_t>(found - _uniforms.begin())];
}

void Texture::Upload(Vector2Int size, PixelFormat format, const uint8_t* pixels, Mipmaps mipmaps) {
  if (!_name) {
    GLuint id = 0;
    glGenTextures(1, &id);
    _name = Name(id, [](GLuint name) { glDeleteTextures(1, &name); });
  }
  Bind();
  const PixelLayout& layout = kPixelLayouts[static_cast<size_t>(format)];
  // Rows come without padding. Under the default alignment of 4, a `Red` row 5 pixels wide would
  // be read as 8 bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, layout.stored, size.x, size.y, 0, layout.channels, layout.numbers, pixels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, layout.filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  mipmaps == Mipmaps::Yes ? GL_LINEAR_MIPMAP_LINEAR : layout.filter);
  // Comes after the upload, because the smaller levels are computed from the level just filled.
  if (mipmaps == Mipmaps::Yes) glGenerateMipmap(GL_TEXTURE_2D);
}

// Needs an earlier `Upload`, which creates the storage and sets the row alignment used here.
// `format` must suit the one given then.
void Texture::UploadPart(Vector2Int corner, Vector2Int size, PixelFormat format, const uint8_t* pixels) {
  Bind();
  const PixelLayout& layout = kPixelLayouts[static_cast<size_t>(format)];
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, layout.channels, layout.numbers,
                  pixels);
}

// Leaves `unit` active. The uploads bind to unit 0 and so replace the texture bound there.
void Texture::Bind(int unit) const {
  glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
  glBindTexture(GL_TEXTURE_2D, _name);
}

void Geometry::SetIndices(std::span<const uint16_t> indices) {
  // The index buffer's binding belongs to the vertex array in force, so this geometry's own must
  // be bound first.
  Bind();
  FillBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices, std::as_bytes(indices));
}

void Geometry::Draw(size_t first, size_t count, size_t instances, Primitive primitive) {
  Bind();
  const GLenum mode = primitive == Primitive::Lines ? GL_LINES : GL_TRIANGLES;
  constexpr float kLinePixels = 3;
  if (mode == GL_LINES) glLineWidth(kLinePixels);
  if (_indices) {
    // The offset is in bytes: a `first` of 6 becomes 12.
    glDrawElementsInstanced(mode, static_cast<GLsizei>(count), GL_UNSIGNED_SHORT,
                            BufferOffset(first * sizeof(uint16_t)), static_cast<GLsizei>(instances));
  } else {
    glDrawArraysInstanced(mode, static_cast<GLint>(first), static_cast<GLsizei>(count),
                          static_cast<GLsizei>(instances));
  }
  // 36 indices in 300 instances count as 10800 vertices, enough for a hand-over by themselves.
  CountDraw(count * instances);
}

void Geometry::Bind() {
  if (!_array) {
    GLuint id = 0;
    glGenVertexArrays(1, &id);
    _array = Name(id, [](GLuint name) { glDeleteVertexArrays(1, &name); });
  }
  glBindVertexArray(_array);
}

// Returns the location after the last one used. `SetVertices` keeps it and `SetInstances` starts
// there, so the vertices must be set first: with three vertex attributes, those of the instances
// begin at 3.
uint32_t Geometry::Fill(Name& buffer, std::span<const std::byte> data, size_t stride,
                        std::initializer_list<Attribute> layout, bool perInstance) {
  Bind();
  FillBuffer(GL_ARRAY_BUFFER, buffer, data);
  GLuint location = perInstance ? _vertexAttributes : 0;
  for (const Attribute& attribute : layout) {
    const bool bytes = attribute.numbers == Numbers::Bytes;
    glEnableVertexAttribArray(location);
    // Remembers the buffer bound to `GL_ARRAY_BUFFER`, which `FillBuffer` has just bound. The
    // `bytes` flag also asks for normalizing, so 255 arrives as 1.
    glVertexAttribPointer(location, attribute.count, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes,
                          static_cast<GLsizei>(stride), BufferOffset(attribute.offset));
    // A divisor of 1 moves the attribute on once per instance, and 0 once per vertex.
    glVertexAttribDivisor(location++, perInstance);
  }
  return location;
}

void CoverTarget() {
  Geometry& square = PerRun<Shared>().square;
  if (square.IsEmpty()) square.SetVertices<Vector2>(kSquareCorners, {{2, Numbers::Floats, 0}});
  square.Draw(0, kSquareCorners.size());
}

// Sets its whole group of state on each call, so the result does not depend on earlier calls.
// Equal depths pass the test, which lets the same surface be drawn again over itself. Clockwise
// triangles face front, as those of `kSquareCorners` do.
void SetState(Blend blend, Depth depth, Faces faces) {
  Switch(GL_BLEND, blend != Blend::Off);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  Switch(GL_DEPTH_TEST, depth != Depth::Off);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(depth == Depth::TestAndWrite);
  Switch(GL_CULL_FACE, faces == Faces::Front);
  glFrontFace(GL_CW);
}

void Clip(Vector2Int corner, Vector2Int size) {
  glEnable(GL_SCISSOR_TEST);
  // OpenGL rejects a negative size and would keep the previous rectangle; zero lets nothing
  // through.
  glScissor(corner.x, corner.y, std::max(size.x, 0), std::max(size.y, 0));
}

void Unclip() { glDisable(GL_SCISSOR_TEST); }

// Opacity stays unwritten, for clears as well, until this is called with false.
void CoverByOpacity(bool on) {
  Switch(GL_SAMPLE_ALPHA_TO_COVERAGE, on);
  // The opacity is spent on the cover, and the picture stays as opaque as it was.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, on ? GL_FALSE : GL_TRUE);
}

void FlushEarly(bool early) { PerRun<Shared>().flushesEarly = early; }

void HandOver() {
  Shared& shared = PerRun<Shared>();
  // Reset even when no flush follows, so a hand-over asked for by a caller also restarts the count
  // in `CountDraw`.
  shared.unflushedVertices = 0;
  if (shared.flushesEarly) glFlush();
}

// Reading resets the count, so two callers would split the draws between them.
int TakeDrawCalls() { return std::exchange(PerRun<Shared>().drawCalls, 0); }

}  // namespace Piecemeal::Gl
