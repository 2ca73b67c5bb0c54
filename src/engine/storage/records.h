#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/fields/type.h"

/// The save-data store: typed records that outlast the run, kept as JSON under text keys. A record is a
/// flag, number, text, enumeration, struct with a `Describe`, or list of those. All of a frame's writes,
/// preferences included, reach the disk together when the frame ends.
namespace Piecemeal::Records {
namespace Detail {

std::string Encode(const std::function<void(const ContentWriter&)>& write);
void Load(std::string_view key, const std::function<void(const ContentValue&)>& read);

}  // namespace Detail

bool HasKey(std::string_view key);
/// Does nothing for a key that is not there.
void Delete(std::string_view key);

/// The text that a record is kept as.
template <class T>
std::string Encode(const T& record) {
  return Detail::Encode([&](const ContentWriter& writer) { WriteValue(writer, record); });
}

void SaveEncoded(std::string_view key, std::string text);

template <class T>
void Save(std::string_view key, const T& record) {
  SaveEncoded(key, Encode(record));
}

/// Raises a `KeyNotFoundError` when there is none, and a `ContentError` when it is not a `T`.
template <class T>
T Load(std::string_view key) {
  T record{};
  Detail::Load(key, [&](const ContentValue& value) { ReadInto(value, record); });
  return record;
}

}  // namespace Piecemeal::Records
