/*
 * Runs a video against the real clock and draws its current picture over the whole target. `Play`
 * opens the file, `Update` moves `_time` on and fires the event at the end, and `Draw` shows the
 * picture at `_time`. `_file` outlives the playing, so `Draw` still has a picture afterwards.
 */
#include "engine/graphics/effects/video_player.h"

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/device/screen.h"
#include "engine/graphics/effects/video_file.h"
#include "engine/graphics/shader.h"
#include "engine/scene/assets.h"
#include "engine/scene/content/content_files.h"
#include "engine/scene/running.h"

namespace Piecemeal {
namespace {

constexpr AssetFiles kVideoFiles{"videos", ".ogv"};
/// A stall, such as the first frame's loading, must not skip part of the video.
constexpr float kLongestStep = 0.1f;

}  // namespace

void VideoPlayer::Describe(Type<VideoPlayer>& type) {
  type.Field("video", &VideoPlayer::video)
      .Field("onEndReached", &VideoPlayer::onEndReached)
      .Operation("Play", &VideoPlayer::Play);
}

void VideoPlayer::Play() {
  if (std::exchange(_playing, true)) return;
  _time = 0;
  _file.reset();
  try {
    // On failure `_file` stays null while `_playing` stays true, so the next `Update` ends the
    // video and fires the event as usual.
    _file = std::make_shared<VideoFile>(
        ContentFiles::ReadAll(ContentFiles::Locate(ContentFiles::PathOf(kVideoFiles, video))));
  } catch (const Error& error) {
    Log::Warning("The video \"{}\" cannot be played: {}", video, error.what());
  }
}

void VideoPlayer::Draw() const {
  Gl::Program* program = _file ? Assets::Load<Shader>("video")->Use() : nullptr;
  if (!program) return;
  // On a 1920x1080 screen a 640x480 video stretches by (3, 2.25), which becomes (1, 0.75): its
  // full width and three quarters of its height are seen.
  const Vector2 stretch = Vector2(Screen::Current().size) / _file->Size();
  program->Set("uShown", stretch / std::max(stretch.x, stretch.y));
  program->Set("uBlue", 1);
  program->Set("uRed", 2);
  _file->BindPicture(_time);
  Gl::SetState(Gl::Blend::Off, Gl::Depth::Off, Gl::Faces::Both);
  Gl::CoverTarget();
}

void VideoPlayer::OnEnabled() { Running<VideoPlayer>::Add(*this); }
void VideoPlayer::OnDisabled() { Running<VideoPlayer>::Remove(*this); }

void VideoPlayer::Update() {
  if (!_playing) return;
  _time += std::min(Time::Delta(Clock::Real), kLongestStep);
  if (_file && _time < _file->Seconds()) return;
  // Cleared before the event, so that a listener may call `Play` again at once.
  _playing = false;
  onEndReached.Fire(this);
}

}  // namespace Piecemeal
