/*
 * Measures the screen either through a plug-in object, fetched once at construction and kept, or
 * from the engine's current screen, looked up anew at each call.
 */
#include "framework/native/screen_native.h"

#include "engine/device/screen.h"

namespace Piecemeal::Tessavine::Native {
namespace {

constexpr std::string_view kScreenClass = "com.tessavine.tessavinenative.ScreenPropertiesActivity";

}  // namespace

ScreenAndroid::ScreenAndroid() : _plugIn(PlugInClass(kScreenClass).CallStatic("Instance")) {}

int ScreenAndroid::GetScreenScaleFactor() const {
  // The plug-in gives a float: 2.5 comes back as 2, 3.5 as 4.
  return RoundToInt(_plugIn.Call<float>("getScreenScaleFactor"));
}
int ScreenAndroid::GetScreenWidth() const { return _plugIn.Call<int>("getScreenWidth"); }
int ScreenAndroid::GetScreenHeight() const { return _plugIn.Call<int>("getScreenHeight"); }

int ScreenEditor::GetScreenWidth() const { return Screen::Current().size.x; }
int ScreenEditor::GetScreenHeight() const { return Screen::Current().size.y; }

}  // namespace Piecemeal::Tessavine::Native
