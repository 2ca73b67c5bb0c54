#pragma once

#include <deque>
#include <string>

#include "engine/scene/component.h"

namespace Piecemeal {

class Text;
struct LogLine;

/// Shows the latest lines that were logged while it ran. A line that is still in view is counted, not
/// repeated.
class LogView final : public Component {
 public:
  static void Describe(Type<LogView>& type);

  Ref<Text> text;
  int lines = 6;

 private:
  struct Entry {
    std::string line;
    int count = 1;
  };

  void OnEnabled() override;
  void Hear(const LogLine& line);
  void Show() const;

  std::deque<Entry> _entries;
};

}  // namespace Piecemeal
