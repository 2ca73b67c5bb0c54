#include "engine/debug/log_view.h"

#include <algorithm>

#include "engine/core/fields/type.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"

namespace Piecemeal {
namespace {

constexpr int kMostLines = 100;

}  // namespace

void LogView::Describe(Type<LogView>& type) {
  type.Required("text", &LogView::text).Field("lines", &LogView::lines, 1, kMostLines);
}

void LogView::OnEnabled() {
  Log::Listen(WhileEnabled(), [this](const LogLine& line) { Hear(line); });
}

void LogView::Hear(const LogLine& line) {
  std::string shown = line.level == LogLevel::Info ? line.text : Log::Format(line);
  const auto known = std::ranges::find(_entries, shown, &Entry::line);
  if (known != _entries.end()) {
    ++known->count;
  } else {
    _entries.push_back({std::move(shown)});
    if (std::ssize(_entries) > lines) _entries.pop_front();
  }
  if (text) Show();
}

void LogView::Show() const {
  std::string all;
  for (const auto& [line, count] : _entries) {
    if (!all.empty()) all += '\n';
    all += count > 1 ? fmt::format("{}  ×{}", line, count) : line;
  }
  text->SetText(all);
}

}  // namespace Piecemeal
