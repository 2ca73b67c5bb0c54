/*
 * Splits an Ogg file into the packets of its first Theora stream and decodes them on demand into
 * three textures. The constructor does the splitting, feeds the header packets to the decoder and
 * refuses what cannot be shown, so the other methods rely on a decoder and at least one picture.
 * `BindPicture` then moves the decoder forward to the picture due and has `UploadPicture` copy its
 * planes. `_decoded` counts the pictures decoded so far and never falls.
 */
#include "engine/graphics/effects/video_file.h"

#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include <algorithm>
#include <optional>

#include "engine/core/errors.h"

namespace Piecemeal {
namespace {

using Packet = std::vector<unsigned char>;

constexpr size_t kHeaderPackets = 3;
constexpr uint32_t kLongestSide = 4096;

bool BeginsTheora(const ogg_page& page) {
  const std::string_view body(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
  return ogg_page_bos(&page) && body.starts_with("\x80theora");
}

// The file is handed over in one piece, so the page loop needs no refill. `ogg_stream_pagein`
// refuses a page with another serial number, which skips streams such as sound. An empty result
// means that no Theora stream was found.
std::vector<Packet> ReadTheoraPackets(const std::string& bytes) {
  ogg_sync_state sync;
  ogg_sync_init(&sync);
  if (char* buffer = ogg_sync_buffer(&sync, std::ssize(bytes))) {
    std::ranges::copy(bytes, buffer);
    ogg_sync_wrote(&sync, std::ssize(bytes));
  }
  std::vector<Packet> packets;
  std::optional<ogg_stream_state> stream;
  for (ogg_page page; ogg_sync_pageout(&sync, &page) == 1;) {
    if (!stream && BeginsTheora(page)) ogg_stream_init(&stream.emplace(), ogg_page_serialno(&page));
    if (!stream || ogg_stream_pagein(&*stream, &page) != 0) continue;
    for (ogg_packet packet; ogg_stream_packetout(&*stream, &packet) == 1;) {
      // Copied, because libogg owns the packet's memory and reuses it as further pages arrive.
      packets.emplace_back(packet.packet, packet.packet + packet.bytes);
    }
  }
  if (stream) ogg_stream_clear(&*stream);
  ogg_sync_clear(&sync);
  return packets;
}

}  // namespace

struct VideoFile::Stream {
  Stream() {
    th_info_init(&info);
    th_comment_init(&comment);
  }
  // It owns raw decoder handles, which a copy would free a second time.
  Stream(const Stream&) = delete;
  ~Stream() {
    th_decode_free(decoder);
    th_setup_free(setup);
    th_comment_clear(&comment);
    th_info_clear(&info);
  }

  // The result points into `packets` and owns nothing. The decoder wants the first header marked
  // as the beginning of the stream; a position of -1 means unknown.
  ogg_packet PacketAt(size_t index) {
    return {.packet = packets[index].data(),
            .bytes = std::ssize(packets[index]),
            .b_o_s = index == 0,
            .granulepos = -1};
  }
  // Needs at least three packets, or the subtraction wraps; the constructor throws before that can
  // matter. 303 packets give 300 pictures, or 10 seconds at 30 per second.
  size_t PictureCount() const { return packets.size() - kHeaderPackets; }
  double PicturesPerSecond() const { return static_cast<double>(info.fps_numerator) / info.fps_denominator; }

  std::vector<Packet> packets;
  th_info info;
  th_comment comment;
  th_setup_info* setup = nullptr;
  th_dec_ctx* decoder = nullptr;
};

VideoFile::VideoFile(const std::string& bytes) : _stream(std::make_unique<Stream>()) {
  Stream& stream = *_stream;
  stream.packets = ReadTheoraPackets(bytes);
  bool sound = stream.packets.size() > kHeaderPackets;
  for (size_t i = 0; sound && i < kHeaderPackets; ++i) {
    ogg_packet header = stream.PacketAt(i);
    sound = th_decode_headerin(&stream.info, &stream.comment, &stream.setup, &header) > 0;
  }
  if (sound && std::max(stream.info.frame_width, stream.info.frame_height) <= kLongestSide) {
    stream.decoder = th_decode_alloc(&stream.info, stream.setup);
  }
  // `decoder` is still null after a failure in any step above, so one check covers them. A side
  // below 2 would leave a halved chroma plane without pixels.
  if (!stream.decoder || std::min(Size().x, Size().y) < 2) throw FormatError("it holds no Theora video");
}

// Defined here, where `Stream` is complete, as `unique_ptr` needs in order to delete it.
VideoFile::~VideoFile() = default;

double VideoFile::Seconds() const {
  return static_cast<double>(_stream->PictureCount()) / _stream->PicturesPerSecond();
}

Vector2 VideoFile::Size() const { return {_stream->info.pic_width, _stream->info.pic_height}; }

void VideoFile::BindPicture(double time) {
  // The picture at time 0 needs one decoded, hence the 1 added: at 30 per second, 0.5 s wants 16.
  // Past the end, the last picture stays.
  const size_t wanted =
      std::min(static_cast<size_t>(time * _stream->PicturesPerSecond()) + 1, _stream->PictureCount());
  if (_decoded < wanted) {
    // Pictures build on earlier ones, so none may be skipped, though just the last is uploaded.
    for (; _decoded < wanted; ++_decoded) {
      const ogg_packet packet = _stream->PacketAt(kHeaderPackets + _decoded);
      th_decode_packetin(_stream->decoder, &packet, nullptr);
    }
    UploadPicture();
  }
  for (size_t unit = 0; unit < _planes.size(); ++unit) _planes[unit].Bind(static_cast<int>(unit));
}

void VideoFile::UploadPicture() {
  th_ycbcr_buffer picture{};
  th_decode_ycbcr_out(_stream->decoder, picture);
  const th_info& info = _stream->info;
  for (size_t i = 0; i < _planes.size(); ++i) {
    const th_img_plane& plane = picture[i];
    if (!plane.data) return;
    // How many luma pixels a plane's pixel spans. For a 640x368 frame with a 320x184 chroma plane
    // it is 2x2, so a 640x360 picture takes 320x180 from it.
    const Vector2Int step =
        Vector2Int(info.frame_width, info.frame_height) / Vector2Int(plane.width, plane.height);
    const Vector2Int corner = Vector2Int(info.pic_x, info.pic_y) / step;
    const Vector2Int size = Vector2Int(Size()) / step;
    _pixels.clear();
    // Rows lie `stride` bytes apart, while `Upload` expects them without gaps.
    for (ptrdiff_t row = corner.y; row < corner.y + size.y; ++row) {
      const unsigned char* start = plane.data + row * plane.stride + corner.x;
      _pixels.insert(_pixels.end(), start, start + size.x);
    }
    _planes[i].Upload(size, Gl::PixelFormat::Red, _pixels.data());
  }
}

}  // namespace Piecemeal
