#pragma once

#include "utils/logging/log_utils.h"

/// Gathers pieces under a key across several calls, and writes them as one line when the key is finished.
namespace Piecemeal::LogUtils::ConcatLogger {

void AppendPiece(const std::string& key, std::string_view piece);

/// Writes what has gathered and forgets the key; a key with nothing under it gets an exception entry.
void FinishConcatLog(const std::string& key);

/// Adds a piece and writes nothing.
template <class T, class... Getters>
T LogConcat(T item, const std::string& key,
            std::string_view format = "{0} : ", const Getters&... valueGetters) {
  Guarded({}, [&] { AppendPiece(key, BuildPiece(item, format, valueGetters...)); });
  return item;
}

/// Adds a last piece and writes the line. When the piece fails, the key stays as it was.
template <class T, class... Getters>
T FinishConcatLog(T item, const std::string& key, std::string_view format = "{0}",
                  const Getters&... valueGetters) {
  Guarded({}, [&] {
    AppendPiece(key, BuildPiece(item, format, valueGetters...));
    FinishConcatLog(key);
  });
  return item;
}

}  // namespace Piecemeal::LogUtils::ConcatLogger
