#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace Piecemeal {

using Json = nlohmann::ordered_json;

class ContentValue;

/// What a reference in content has to lead to.
struct WantedType {
  const std::type_info& id;
  bool (*accepts)(Object&);
  const TypeInfo* assetType;  ///< Set when an asset is wanted.
};

/// Where values come from: it names the place in errors and follows references.
class ContentSource {
 public:
  explicit ContentSource(std::string place) : _place(std::move(place)) {}
  virtual ~ContentSource() = default;

  virtual std::string Place() const { return _place; }
  /// The object that `value` names. A plain source has no references and fails.
  virtual Object& Follow(const ContentValue& value, const WantedType& wanted) const;
  /// The component or asset of the class called `typeName` that `path` names.
  virtual Object& FollowTo(const ContentValue& at, std::string_view path, std::string_view typeName) const;

 private:
  std::string _place;
};

/// One JSON value being read, and where it stands. A read of the wrong kind raises a `ContentError`
/// that names the file, the object and the field. It only views the JSON and the source.
class ContentValue {
 public:
  ContentValue(const Json& json, const ContentSource& source, std::string field = {})
      : _json(&json), _source(&source), _field(std::move(field)) {}

  bool IsNull() const;
  bool IsNumber() const;
  bool IsText() const;
  bool IsList() const;
  bool IsRecord() const;

  bool AsBool() const;
  int AsInt() const;
  float AsFloat() const;
  const std::string& AsText() const;
  /// The index in `names` of this text.
  size_t AsChoice(std::span<const std::string_view> names) const;

  size_t Size() const;
  ContentValue Item(size_t index) const;
  std::vector<ContentValue> Items() const;

  std::optional<ContentValue> Find(std::string_view name) const;
  ContentValue Member(std::string_view name) const;
  std::vector<std::pair<std::string, ContentValue>> Members() const;
  /// Fails when the record has a member that is not among `names`.
  void AllowOnly(std::initializer_list<std::string_view> names) const;

  [[noreturn]] void Fail(std::string_view problem) const;

  const Json& GetJson() const { return *_json; }
  const ContentSource& Source() const { return *_source; }

 private:
  ContentValue Child(const Json& json, std::string_view name) const;

  const Json* _json;
  const ContentSource* _source;
  std::string _field;
};

/// Fills one JSON value, without the caller needing the JSON library's header.
class ContentWriter {
 public:
  /// A number that JSON cannot hold, NaN or an infinity, is written as null; `lostNumber`, if given, is
  /// then set.
  explicit ContentWriter(Json& json, bool* lostNumber = nullptr) : _json(&json), _lostNumber(lostNumber) {}

  void Set(bool value) const;
  void Set(int value) const;
  void Set(float value) const;
  void Set(const std::string& value) const;
  void BeginList() const;
  void BeginRecord() const;
  /// The writer that either returns is good until the next call on this one.
  ContentWriter Append() const;
  ContentWriter Member(const std::string& name) const;

 private:
  Json* _json;
  bool* _lostNumber;
};

/// Parses a JSON text; raises a `ContentError` that names `place` when it is malformed or absurdly deep.
Json ParseJson(std::string_view text, std::string_view place);

}  // namespace Piecemeal
