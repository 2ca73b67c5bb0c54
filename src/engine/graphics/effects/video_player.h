#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace Piecemeal {

class VideoFile;

/// Plays a silent Theora video in real time, cropped to fill the screen, over the world and under the UI.
/// The last picture stays. One that is missing or broken gets a warning and ends at once.
class VideoPlayer : public Component {
 public:
  static void Describe(Type<VideoPlayer>& type);

  std::string video;  ///< Its path in "videos" without the extension.
  Event<Ref<VideoPlayer>> onEndReached;

  /// Starts from the beginning, unless it is playing.
  void Play();
  bool IsPlaying() const { return _playing; }

  /// Only the engine calls it.
  void Draw() const;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void Update() override;

  std::shared_ptr<VideoFile> _file;
  double _time = 0;
  bool _playing = false;
};

}  // namespace Piecemeal
