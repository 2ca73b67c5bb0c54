#include "engine/debug/debug_panel.h"

#include <algorithm>
#include <cctype>

#include "engine/core/errors.h"
#include "engine/core/fields/type.h"
#include "engine/core/time.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"

namespace Piecemeal {
namespace {

constexpr std::string_view kListName = "Options";
constexpr std::string_view kCloseName = "CloseDebugPanel";
constexpr int kTapsToOpen = 3;
constexpr double kLongestTapGap = 0.4;
/// The corner's side, as a share of the screen's shorter one.
constexpr float kCornerShare = 0.14f;

bool IsInCorner(const Vector2& point) {
  const Vector2 screen = Screen::Current().size;
  const float side = std::min(screen.x, screen.y) * kCornerShare;
  return point.x <= side && point.y >= screen.y - side;
}

std::string InWords(std::string_view name) {
  std::string words;
  for (const char letter : name) {
    if (!words.empty() && std::isupper(static_cast<unsigned char>(letter))) words += ' ';
    words += letter;
  }
  return words;
}

void SetTexts(const SceneObject& row, const std::vector<std::string>& texts) {
  const std::vector<Ref<Text>> fields = row.GetComponentsInChildren<Text>();
  for (size_t i = 0; i < std::min(fields.size(), texts.size()); ++i) fields[i]->SetText(texts[i]);
}

Ref<Button> CloseButtonOf(const SceneObject& sheet) {
  const Ref<Transform> found = sheet.transform().Find(kCloseName);
  return found ? found->object().GetComponent<Button>() : nullptr;
}

}  // namespace

void DebugPanel::Describe(Type<DebugPanel>& type) {
  type.Required("sheet", &DebugPanel::sheet)
      .Required("headingRow", &DebugPanel::headingRow)
      .Required("buttonRow", &DebugPanel::buttonRow)
      .Required("valueRow", &DebugPanel::valueRow);
}

void DebugPanel::Add(DebugOption option) {
  const auto place = std::ranges::upper_bound(_options, option.sort, {}, &DebugOption::sort);
  _options.insert(place, std::move(option));
}

void DebugPanel::Open() {
  if (IsOpen()) return;
  _openSheet = Instantiate(sheet, {.parent = transform()});
  CloseButtonOf(*_openSheet)->onClick.Add(this, [this] { Close(); });

  Transform& list = *_openSheet->transform().Find(kListName);
  for (const DebugOption& first : _options) {
    if (&*std::ranges::find(_options, first.category, &DebugOption::category) != &first) continue;
    SetTexts(*Instantiate(headingRow, {.parent = list}), {first.category});
    for (const DebugOption& option : _options) {
      if (option.category == first.category) AddRow(option, list);
    }
  }
}

void DebugPanel::Close() { Destroy(std::exchange(_openSheet, {})); }

void DebugPanel::Validate() {
  if (!sheet || (sheet->transform().Find(kListName) && CloseButtonOf(*sheet))) return;
  throw ContentError(
      fmt::format(R"(the sheet needs an object "{}" and a button "{}")", kListName, kCloseName));
}

void DebugPanel::Update() {
  bool asked = Input::KeyWentDown(Key::F12);
  for (const Finger& finger : Input::Fingers()) asked |= finger.wentDown && CountTap(finger);
  if (asked) IsOpen() ? Close() : Open();
}

bool DebugPanel::CountTap(const Finger& finger) {
  const double now = Time::Now(Clock::Real);
  if (now - std::exchange(_lastTapTime, now) > kLongestTapGap) _taps = 0;
  // A switch may stand in the corner, and flicking it to and fro is not asking for the panel.
  const bool counts = IsInCorner(finger.position) && (IsOpen() || !Ui::IsOver(finger.position));
  _taps = counts ? _taps + 1 : 0;
  if (_taps < kTapsToOpen) return false;
  _taps = 0;
  return true;
}

void DebugPanel::AddRow(const DebugOption& option, Transform& list) {
  if (const auto* value = std::get_if<DebugOption::Value>(&option.kind)) {
    return SetTexts(*Instantiate(valueRow, {.parent = list}), {InWords(option.name), value->read()});
  }
  const Ref<Button> button = Instantiate(buttonRow, {.parent = list});
  button->object().SetName(option.name);
  button->onClick.Add(this, std::get<DebugOption::Action>(option.kind).run);
  SetTexts(button->object(), {InWords(option.name)});
}

}  // namespace Piecemeal
