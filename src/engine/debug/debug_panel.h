#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/component.h"

namespace Piecemeal {

class Button;
struct Finger;

/// A line of the debug panel: a button, or a value that is read each time the panel opens.
struct DebugOption {
  struct Action {
    std::function<void()> run;
  };
  struct Value {
    std::function<std::string()> read;
  };

  std::string name;  ///< "BuildNumber" is shown as "Build Number".
  std::string category;
  int sort = 0;  ///< Lower ones come first, and a category stands where its lowest does.
  std::variant<Action, Value> kind;
};

/// Lists options over the running game. F12, or three quick taps in the top left corner, opens and closes it.
/// Its interface exists only while it is open.
class DebugPanel final : public Component {
 public:
  static void Describe(Type<DebugPanel>& type);

  // Templates. A row's texts are found by their order: its name, then its value.
  Ref<SceneObject> sheet;  ///< Holds an object "Options" for the rows, and a button "CloseDebugPanel".
  Ref<SceneObject> headingRow;
  Ref<Button> buttonRow;
  Ref<SceneObject> valueRow;

  /// The option shows from the next opening on.
  void Add(DebugOption option);

  void Open();
  void Close();
  bool IsOpen() const { return static_cast<bool>(_openSheet); }

 private:
  void Validate() override;
  void Update() override;
  /// Whether this finger makes the last of three taps.
  bool CountTap(const Finger& finger);
  void AddRow(const DebugOption& option, Transform& list);

  std::vector<DebugOption> _options;  ///< By sort value.
  Ref<SceneObject> _openSheet;
  int _taps = 0;
  double _lastTapTime = 0;
};

}  // namespace Piecemeal
