/*
 * Keeps records as one-line JSON in the Store's Records table: Encode and SaveEncoded write them,
 * and Load parses the text and hands it to a reader.
 */
#include "engine/storage/records.h"

#include <fmt/core.h>

#include "engine/core/errors.h"
#include "engine/storage/json_line.h"
#include "engine/storage/store.h"

namespace Piecemeal::Records {

bool HasKey(std::string_view key) { return Store::Current().Find(StoreTable::Records, key) != nullptr; }

void Delete(std::string_view key) { Store::Current().Erase(StoreTable::Records, key); }

void SaveEncoded(std::string_view key, std::string text) {
  Store::Current().Set(StoreTable::Records, key, std::move(text));
}

std::string Detail::Encode(const std::function<void(const ContentWriter&)>& write) {
  Json json;
  write(ContentWriter(json));
  return ToJsonLine(json);
}

void Detail::Load(std::string_view key, const std::function<void(const ContentValue&)>& read) {
  const ContentSource source(fmt::format("saved record \"{}\"", key));
  const std::string* text = Store::Current().Find(StoreTable::Records, key);
  if (!text) throw KeyNotFoundError("There is no " + source.Place());
  // The parsed value has its own copy of the text, so the reader does not depend on the stored
  // row. The source's place names the record in errors.
  const Json json = ParseJson(*text, source.Place());
  read(ContentValue(json, source));
}

}  // namespace Piecemeal::Records
