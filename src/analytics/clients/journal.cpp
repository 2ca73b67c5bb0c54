/*
 * Turns each client call into one line of JSON and appends it to the journal file. Before writing,
 * `Append` removes an unfinished last line, and then trims the file if the new line would take it
 * past the limit. `Record` catches runtime errors, so its callers carry on without the line.
 */
#include "analytics/clients/journal.h"

#include <fstream>

#include "engine/core/fields/content_value.h"
#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "engine/storage/files.h"
#include "engine/storage/json_line.h"

namespace Piecemeal::AnalyticsClients::Journal {
namespace {

struct Trouble {
  bool reported = false;
};

std::string LineFor(std::string_view service, std::string_view call,
                    std::initializer_list<Argument> arguments) {
  Json line = {{"service", service}, {"call", call}, {"args", Json::array()}};
  for (const Argument& argument : arguments) {
    const ContentWriter writer = ContentWriter(line["args"]).Append();
    std::visit(
        [&]<class T>(const T& value) {
          if constexpr (!std::is_null_pointer_v<T>) writer.Set(value);
        },
        argument);
  }
  return ToJsonLine(line) + '\n';
}

void DropOlderHalf(const std::filesystem::path& path) {
  const std::string text = Files::ReadAll(path);
  // The cut falls on a line end. With 262,000 bytes the search starts at 130,928; if the next
  // newline is at 131,000, the text from 131,001 on is kept. If no newline follows, the file is
  // emptied.
  const size_t lastDropped = text.find('\n', text.size() - std::min(text.size(), kMostBytes / 2));
  Files::Replace(path, lastDropped == std::string::npos ? "" : text.substr(lastDropped + 1));
}

/// As after a write that filled the disk.
bool EndsInMidLine(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  // Seeking fails on a missing or empty file, which gives false.
  return file.seekg(-1, std::ios::end) && file.get() != '\n';
}

void DropUnfinishedLine(const std::filesystem::path& path) {
  // With no newline at all, `rfind` gives `npos`, and adding 1 wraps to 0, which empties the file.
  std::filesystem::resize_file(path, Files::ReadAll(path).rfind('\n') + 1);
}

void Append(const std::string& line) {
  const std::filesystem::path path = Application::Current().dataFolder / "analytics.jsonl";
  if (EndsInMidLine(path)) DropUnfinishedLine(path);
  if (std::filesystem::exists(path) && std::filesystem::file_size(path) + line.size() > kMostBytes) {
    DropOlderHalf(path);
  }
  std::ofstream file(path, std::ios::binary | std::ios::app);
  if (!(file << line << std::flush)) throw FileError("Cannot write " + path.string());
}

}  // namespace

void Record(std::string_view service, std::string_view call, std::initializer_list<Argument> arguments) {
  try {
    Append(LineFor(service, call, arguments));
  } catch (const std::runtime_error& error) {
    // `exchange` returns the old value: false at the first failure, which is logged, and true at
    // later ones.
    if (std::exchange(PerRun<Trouble>().reported, true)) return;
    Log::Warning("Analytics calls are not being recorded: {}", error.what());
  }
}

}  // namespace Piecemeal::AnalyticsClients::Journal
