#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/graphics/gl/gl.h"

namespace Piecemeal {

/// The Theora stream of an Ogg file. Pictures are decoded only when they are asked for.
class VideoFile {
 public:
  /// Takes the file's bytes; raises a `FormatError` when they hold no video.
  explicit VideoFile(const std::string& bytes);
  ~VideoFile();

  double Seconds() const;
  Vector2 Size() const;
  /// Binds the picture at `time`, which never goes back: luma, blue and red chroma on units 0 to 2.
  void BindPicture(double time);

 private:
  struct Stream;

  void UploadPicture();

  std::unique_ptr<Stream> _stream;
  size_t _decoded = 0;
  std::vector<uint8_t> _pixels;
  std::array<Gl::Texture, 3> _planes;
};

}  // namespace Piecemeal
