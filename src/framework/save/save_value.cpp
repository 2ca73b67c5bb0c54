/*
 * Turns values into one-line JSON texts and back. Bytes and date-times are first made into plain
 * texts and then encoded as those.
 */
#include "framework/save/save_value.h"

#include "engine/core/errors.h"
#include "engine/storage/digests.h"
#include "engine/storage/json_line.h"

namespace Piecemeal::Tessavine::Lite::Utils::SaveValue {

std::string Detail::WriteJson(const std::function<void(const ContentWriter&)>& write) {
  Json json;
  bool lostNumber = false;
  write(ContentWriter(json, &lostNumber));
  // JSON has no NaN or infinity, so the writer raises this flag and the value is refused here,
  // before any text exists.
  if (lostNumber) throw ArgumentError("it holds a number that is not finite");
  if (!HasOnlyUtf8(json)) throw ArgumentError("it holds a text that is not UTF-8");
  return ToJsonLine(json);
}

void Detail::ReadJson(std::string_view text, const std::function<void(const ContentValue&)>& read) {
  const ContentSource source("A saved value");
  const Json json = ParseJson(text, source.Place());
  if (!json.is_null()) read(ContentValue(json, source));
}

std::string Encode(const char* value) { return Encode(std::string(value)); }
std::string Encode(const Bytes& value) { return Encode(Digests::ToBase64(value)); }
std::string Encode(const DateTime& value) { return Encode(value.ToIsoText()); }

template <>
std::optional<Bytes> Decode<Bytes>(std::string_view text) {
  std::optional<Bytes> bytes;
  Detail::ReadJson(text, [&](const ContentValue& value) {
    bytes = Digests::FromBase64(value.AsText());
    // Raised inside the callback because an empty result after ReadJson stands for a JSON null,
    // and bad Base64 must not pass for one.
    if (!bytes) value.Fail("expected Base64");
  });
  return bytes;
}

}  // namespace Piecemeal::Tessavine::Lite::Utils::SaveValue
