#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Piecemeal::Digests {

/// 16 bytes.
std::vector<uint8_t> HmacMd5(std::string_view key, std::string_view bytes);
/// 32 bytes.
std::vector<uint8_t> Sha256(std::string_view bytes);

/// Two lower-case digits for each byte.
std::string ToHex(std::span<const uint8_t> bytes);
std::string ToBase64(std::span<const uint8_t> bytes);
/// None when the text is not padded Base64.
std::optional<std::vector<uint8_t>> FromBase64(std::string_view text);

}  // namespace Piecemeal::Digests
