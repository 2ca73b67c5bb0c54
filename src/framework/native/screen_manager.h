#pragma once

#include <memory>

#include "framework/native/screen_native.h"

namespace Piecemeal::Tessavine::Native {

/// The device's screen: its scale factor, and its size in pixels.
class ScreenManager {
 public:
  int GetScreenScaleFactor() const { return _screenNative->GetScreenScaleFactor(); }
  int GetScreenWidth() const { return _screenNative->GetScreenWidth(); }
  int GetScreenHeight() const { return _screenNative->GetScreenHeight(); }

 private:
  std::unique_ptr<IScreenNative> _screenNative = std::make_unique<ScreenAndroid>();
};

}  // namespace Piecemeal::Tessavine::Native
