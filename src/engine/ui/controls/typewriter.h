#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/scene_object.h"

namespace Piecemeal {

class Text;

/// Reveals a text character by character, in real time.
class Typewriter : public Component {
 public:
  static void Describe(Type<Typewriter>& type);

  Ref<Text> text;  ///< By default the first on or below its object.

  /// Starts afresh; the end callback of a text that was still being typed is dropped, and so is one whose
  /// `owner` has ended. With no characters or no speed it ends in the next frame.
  void Write(std::string_view content, float charactersPerSecond, Owner owner, std::function<void()> onEnd);
  /// Shows the whole text and runs the end callback, if it is typing.
  void Skip();
  bool IsTyping() const { return _typing; }

 private:
  void Validate() override;
  void Update() override;

  Event<> _onEnd;
  float _speed = 0;
  float _typed = 0;
  bool _typing = false;
};

}  // namespace Piecemeal
