/*
 * Wraps an OpenGL framebuffer whose attachments are either textures, which can be sampled later,
 * or multisampled renderbuffers, which have to be copied out. A target without a framebuffer of
 * its own stands for the window. Shape builds the framebuffer and leaves it bound, and the
 * attaching helpers rely on that binding. Clear, CopyTo and ReadPixels bind what they need
 * themselves, so each of them changes the current framebuffer and viewport.
 */
#include "engine/graphics/gl/render_target.h"

#include <GLES3/gl3.h>

namespace Piecemeal::Gl {
namespace {

/// Every OpenGL ES 3 device offers this many.
constexpr int kSamples = 4;

// Attaches to whichever framebuffer is bound, so Bind has to come first. The returned Name carries
// the function that deletes the renderbuffer.
Name AttachSamples(GLenum attachment, GLenum format, Vector2Int size) {
  GLuint id = 0;
  glGenRenderbuffers(1, &id);
  glBindRenderbuffer(GL_RENDERBUFFER, id);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, id);
  return {id, [](GLuint name) { glDeleteRenderbuffers(1, &name); }};
}

void AttachTexture(GLenum attachment, Texture& texture, PixelFormat format, Vector2Int size) {
  texture.Upload(size, format, nullptr);
  glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture.Id(), 0);
}

}  // namespace

RenderTarget RenderTarget::Window(Vector2Int size) {
  RenderTarget window;
  window._size = size;
  return window;
}

void RenderTarget::Shape(Vector2Int size, Kind kind) {
  // The window has no framebuffer, so its first shaping goes through even when size and kind
  // already match.
  if (_framebuffer && size == _size && kind == _kind) return;
  GLuint id = 0;
  glGenFramebuffers(1, &id);
  _framebuffer = Name(id, [](GLuint name) { glDeleteFramebuffers(1, &name); });
  _size = size;
  _kind = kind;
  Bind();
  if (kind == Kind::Multisampled) {
    _colorSamples = AttachSamples(GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
    _depthSamples = AttachSamples(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size);
    return;
  }
  AttachTexture(GL_COLOR_ATTACHMENT0, _color, PixelFormat::Rgba, size);
  if (kind == Kind::Deep) AttachTexture(GL_DEPTH_ATTACHMENT, _depth, PixelFormat::Depth, size);
}

void RenderTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glViewport(0, 0, _size.x, _size.y);
}

void RenderTarget::Clear(const Color& color) const {
  Bind();
  // glClear obeys the depth mask: after a draw that turned depth writing off, the old depth would
  // stay.
  glDepthMask(GL_TRUE);
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void RenderTarget::CopyTo(const RenderTarget& target) const {
  target.Bind();
  // Bind sets both the drawing and the reading framebuffer, so the source must be bound after it.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
  glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y,
                    GL_COLOR_BUFFER_BIT | (target._kind == Kind::Deep ? GL_DEPTH_BUFFER_BIT : 0), GL_NEAREST);
}

std::vector<uint8_t> RenderTarget::ReadPixels() const {
  // Four bytes a pixel: 2 by 3 pixels take 24.
  std::vector<uint8_t> pixels(static_cast<size_t>(_size.x) * static_cast<size_t>(_size.y) * 4);
  Bind();
  glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

}  // namespace Piecemeal::Gl
