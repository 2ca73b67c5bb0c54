#include "engine/core/text.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace Piecemeal {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

std::string ToText(bool value) { return value ? "True" : "False"; }
std::string ToText(int value) { return std::to_string(value); }

std::string ToText(float value) {
  if (std::isnan(value)) return "NaN";
  return fmt::format("{}", value == 0 ? 0.f : value);
}

std::string ToText(const Vector2& value) { return fmt::format("({}, {})", ToText(value.x), ToText(value.y)); }

std::string ToText(const Vector3& value) {
  return fmt::format("({}, {}, {})", ToText(value.x), ToText(value.y), ToText(value.z));
}

std::string ToText(const Vector2Int& value) { return fmt::format("({}, {})", value.x, value.y); }
std::string ToText(const Vector3Int& value) { return fmt::format("({}, {}, {})", value.x, value.y, value.z); }

std::string ToText(const Color& value) {
  return fmt::format("RGBA({}, {}, {}, {})", value.r, value.g, value.b, value.a);
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.push_back(text);
  return pieces;
}

std::string FullTypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  std::string name = readable ? readable.get() : type.name();
  ReplaceAll(name, "Piecemeal::", "");
  ReplaceAll(name, "(anonymous namespace)::", "");
  ReplaceAll(name, "::", ".");
  return name;
}

std::string SimpleTypeName(const std::type_info& type) {
  const std::string name = FullTypeName(type);
  return name.substr(name.rfind('.', name.find('<')) + 1);
}

std::string_view Detail::EnumeratorIn(std::string_view signature) {
  signature.remove_suffix(1);
  const size_t cut = signature.find_last_of(":) ");
  return signature[cut] == ')' ? std::string_view() : signature.substr(cut + 1);
}

}  // namespace Piecemeal
