#include "engine/graphics/effects/video_player.h"

#include "engine/core/fields/type.h"

namespace Piecemeal {

void VideoPlayer::Describe(Type<VideoPlayer>& type) {
  type.Field("video", &VideoPlayer::video).Operation("Play", &VideoPlayer::Play);
}

void VideoPlayer::Play() { _playing = true; }

void VideoPlayer::Update() {
  if (std::exchange(_playing, false)) onEndReached.Fire(this);
}

}  // namespace Piecemeal
