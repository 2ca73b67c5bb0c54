#include "framework/common/show_fps.h"

#include <limits>

#include "engine/core/fields/type.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"

namespace Piecemeal::Tessavine::GameName {

void ShowFps::Describe(Type<ShowFps>& type) {
  type.Required("fpsText", &ShowFps::_fpsText)
      .Field("granularity", &ShowFps::_granularity, 1, std::numeric_limits<int>::max());
}

void ShowFps::Update() {
  if (_counter >= _granularity) {
    // While the game is paused, no time passes and there is no rate.
    _fpsText->SetText(ToText(_batchSeconds > 0 ? ToInt(_counter / _batchSeconds) : 0));
    _batchSeconds = 0;
    _counter = 0;
  }
  _batchSeconds += Time::Delta();
  ++_counter;
}

}  // namespace Piecemeal::Tessavine::GameName
