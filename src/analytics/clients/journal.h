#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

/// Where the stand-in clients record their calls: "analytics.jsonl" in the data folder, one JSON object a
/// line. Nothing leaves the machine.
namespace Piecemeal::AnalyticsClients::Journal {

using Argument = std::variant<std::nullptr_t, bool, int, float, std::string>;

/// Stands in the journal where a call was given a key.
inline constexpr const char* kWithheld = "<withheld>";
/// A journal that would grow past this loses its older half.
inline constexpr size_t kMostBytes = size_t{256} * 1024;

/// A line that cannot be written is dropped, with one warning a run.
void Record(std::string_view service, std::string_view call, std::initializer_list<Argument> arguments = {});

}  // namespace Piecemeal::AnalyticsClients::Journal
