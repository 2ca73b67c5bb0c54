/*
 * Wraps parsed JSON in typed reads that throw a `ContentError` naming the place and field, and
 * fills JSON through small writers. `ParseJson` bounds the nesting before it hands the tree on.
 * Each step into a list or record yields a new `ContentValue` with a longer field path, while the
 * JSON and the source are only pointed to and must outlive it. Writers likewise point into the
 * tree they fill and pass one lost-number flag down to their children.
 */
#include "engine/core/fields/content_value.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/errors.h"
#include "engine/core/text.h"

namespace Piecemeal {
namespace {

constexpr int kDeepestJson = 100;

// Copying and printing JSON recurse, so depth has to be bounded before anything else touches it.
bool IsDeeperThan(const Json& json, int levels) {
  if (!json.is_structured()) return false;
  // Each container uses up one level, so with 100 levels the 101st nested container is refused.
  // Stopping there also bounds this recursion.
  return levels == 0 || std::any_of(json.begin(), json.end(),
                                    [&](const Json& child) { return IsDeeperThan(child, levels - 1); });
}

}  // namespace

Object& ContentSource::Follow(const ContentValue& value, const WantedType&) const {
  value.Fail("a reference cannot stand here");
}

Object& ContentSource::FollowTo(const ContentValue& at, std::string_view, std::string_view) const {
  at.Fail("a reference cannot stand here");
}

bool ContentValue::IsNull() const { return _json->is_null(); }
bool ContentValue::IsNumber() const { return _json->is_number(); }
bool ContentValue::IsText() const { return _json->is_string(); }
bool ContentValue::IsList() const { return _json->is_array(); }
bool ContentValue::IsRecord() const { return _json->is_object(); }

bool ContentValue::AsBool() const {
  if (!_json->is_boolean()) Fail("expected true or false");
  return _json->get<bool>();
}

int ContentValue::AsInt() const {
  if (!IsNumber()) Fail("expected a whole number");
  const auto number = _json->get<double>();
  // Going through a double lets 3.0 pass as 3, while 2.5 equals no int and fails.
  if (ToInt(number) != number) Fail("expected a whole number in the 32-bit range");
  return ToInt(number);
}

float ContentValue::AsFloat() const {
  if (!IsNumber()) Fail("expected a number");
  const auto number = _json->get<double>();
  // Written as a negation so that NaN fails too. A value such as 1e39 fits a double but not a
  // float.
  if (!(std::abs(number) <= std::numeric_limits<float>::max())) Fail("the number is too large");
  return static_cast<float>(number);
}

const std::string& ContentValue::AsText() const {
  if (!IsText()) Fail("expected a text");
  return _json->get_ref<const std::string&>();
}

size_t ContentValue::AsChoice(std::span<const std::string_view> names) const {
  // An empty entry in `names` marks an index that content cannot choose, so empty text is never
  // looked up and the message below skips such entries. They still count towards the index, which
  // `ReadInto` casts to the enumeration.
  if (IsText() && !AsText().empty()) {
    const auto found = std::ranges::find(names, AsText());
    if (found != names.end()) return static_cast<size_t>(found - names.begin());
  }
  std::string choices;
  for (const std::string_view name : names) {
    if (!name.empty()) choices += fmt::format("{}{}", choices.empty() ? "" : ", ", name);
  }
  Fail("expected one of " + choices);
}

size_t ContentValue::Size() const {
  if (!IsList()) Fail("expected a list");
  return _json->size();
}

ContentValue ContentValue::Item(size_t index) const {
  if (index >= Size()) Fail("the list is too short");
  return {(*_json)[index], *_source, fmt::format("{}[{}]", _field, index)};
}

std::vector<ContentValue> ContentValue::Items() const {
  std::vector<ContentValue> items;
  // `Size` also refuses anything but a list, before the loop starts.
  items.reserve(Size());
  for (size_t i = 0; i < Size(); ++i) items.push_back(Item(i));
  return items;
}

std::optional<ContentValue> ContentValue::Find(std::string_view name) const {
  if (!IsRecord()) Fail("expected a record in braces");
  const auto found = _json->find(name);
  // Only an absent member gives nullopt; one that is present but null comes back as a value.
  if (found == _json->end()) return std::nullopt;
  return Child(*found, name);
}

ContentValue ContentValue::Member(std::string_view name) const {
  std::optional<ContentValue> member = Find(name);
  // The error is raised on the record, since the missing member has no value of its own to report
  // from.
  if (!member) Fail(fmt::format("\"{}\" is missing", name));
  return std::move(*member);
}

std::vector<std::pair<std::string, ContentValue>> ContentValue::Members() const {
  if (!IsRecord()) Fail("expected a record in braces");
  std::vector<std::pair<std::string, ContentValue>> members;
  for (auto it = _json->begin(); it != _json->end(); ++it)
    members.emplace_back(it.key(), Child(*it, it.key()));
  return members;
}

void ContentValue::AllowOnly(std::initializer_list<std::string_view> names) const {
  for (const auto& [name, value] : Members()) {
    // Failing on the member, not the record, puts the unknown name into the reported path.
    if (std::ranges::find(names, name) == names.end()) value.Fail("unknown field");
  }
}

void ContentValue::Fail(std::string_view problem) const {
  const std::string field = _field.empty() ? "" : fmt::format(", field \"{}\"", _field);
  // With the place `a.json`, item 2 of `items` and its member `speed`, this gives: a.json, field
  // "items[2].speed": expected a number.
  throw ContentError(fmt::format("{}{}: {}", _source->Place(), field, problem));
}

ContentValue ContentValue::Child(const Json& json, std::string_view name) const {
  return {json, *_source, _field.empty() ? std::string(name) : fmt::format("{}.{}", _field, name)};
}

void ContentWriter::Set(bool value) const { *_json = value; }
void ContentWriter::Set(int value) const { *_json = value; }
void ContentWriter::Set(const std::string& value) const { *_json = value; }

void ContentWriter::Set(float value) const {
  // Widening by way of the shortest text writes 0.1 and not 0.10000000149.
  if (std::isfinite(value)) {
    *_json = Json::parse(ToText(value));
    return;
  }
  *_json = Json();
  // The flag is only ever set here, never cleared, so one flag can serve a whole tree of writers.
  if (_lostNumber) *_lostNumber = true;
}

// Starting from an empty array makes a list without items come out as [] and not null.
void ContentWriter::BeginList() const { *_json = Json::array(); }
void ContentWriter::BeginRecord() const { *_json = Json::object(); }
ContentWriter ContentWriter::Append() const { return ContentWriter(_json->emplace_back(), _lostNumber); }
ContentWriter ContentWriter::Member(const std::string& name) const {
  return ContentWriter((*_json)[name], _lostNumber);
}

Json ParseJson(std::string_view text, std::string_view place) {
  try {
    Json json = Json::parse(text);
    // `ContentError` is not a `Json::exception`, so the handler below does not catch it.
    if (IsDeeperThan(json, kDeepestJson)) throw ContentError(fmt::format("{}: nested too deeply", place));
    return json;
  } catch (const Json::exception& error) {
    // The excerpt that follows may be binary, or a secret key; the line and column say enough.
    std::string_view what = error.what();
    what = what.substr(0, what.find("; last read:"));
    // Drops the library's bracketed tag, which ends at the first space. Without a space, `find`
    // gives npos, adding 1 wraps to 0, and the whole text is kept.
    throw ContentError(fmt::format("{}: {}", place, what.substr(what.find(' ') + 1)));
  }
}

}  // namespace Piecemeal
