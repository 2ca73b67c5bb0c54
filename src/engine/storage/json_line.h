#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/fields/content_value.h"

namespace Piecemeal {

/// JSON as it is stored: on one line, and with bad UTF-8 replaced so that it can always be written.
/// For source files only, as it brings in the whole JSON library.
inline std::string ToJsonLine(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// Whether every text in `json` is UTF-8, so that storing it changes none of them.
inline bool HasOnlyUtf8(const Json& json) {
  try {
    static_cast<void>(json.dump());
    return true;
  } catch (const Json::type_error&) {
    return false;
  }
}

}  // namespace Piecemeal
