#pragma once

#include "engine/device/plug_in.h"

namespace Piecemeal::Tessavine::Native {

/// A platform's way of measuring the screen. Lengths are pixels.
class IScreenNative {
 public:
  virtual ~IScreenNative() = default;

  virtual int GetScreenScaleFactor() const = 0;
  virtual int GetScreenWidth() const = 0;
  virtual int GetScreenHeight() const = 0;
};

/// Asks the device's plug-in.
class ScreenAndroid final : public IScreenNative {
 public:
  ScreenAndroid();

  /// Rounded, with halves going to the even neighbour.
  int GetScreenScaleFactor() const override;
  int GetScreenWidth() const override;
  int GetScreenHeight() const override;

 private:
  PlugInObject _plugIn;
};

/// The back end for running without a device: the engine's own screen, at a scale of 1.
class ScreenEditor final : public IScreenNative {
 public:
  int GetScreenScaleFactor() const override { return 1; }
  int GetScreenWidth() const override;
  int GetScreenHeight() const override;
};

}  // namespace Piecemeal::Tessavine::Native
