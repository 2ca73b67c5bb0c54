/*
 * Wraps OpenSSL's one-shot hash functions and its block coder for Base64, with results in vectors
 * and strings.
 */
#include "engine/storage/digests.h"

#include <fmt/format.h>
#include <openssl/hmac.h>
#include <openssl/md5.h>
#include <openssl/sha.h>

#include "engine/core/errors.h"

namespace Piecemeal::Digests {
namespace {

// An empty view may hold a null pointer; this pairs its zero size with a valid one.
const uint8_t* BytesOf(std::string_view text) {
  return reinterpret_cast<const uint8_t*>(text.empty() ? "" : text.data());
}

}  // namespace

std::vector<uint8_t> HmacMd5(std::string_view key, std::string_view bytes) {
  std::vector<uint8_t> digest(MD5_DIGEST_LENGTH);
  const int keySize = static_cast<int>(key.size());
  if (!HMAC(EVP_md5(), BytesOf(key), keySize, BytesOf(bytes), bytes.size(), digest.data(), nullptr)) {
    throw InvalidOperationError("HMAC-MD5 is not available");
  }
  return digest;
}

std::vector<uint8_t> Sha256(std::string_view bytes) {
  std::vector<uint8_t> digest(SHA256_DIGEST_LENGTH);
  if (!SHA256(BytesOf(bytes), bytes.size(), digest.data())) {
    throw InvalidOperationError("SHA-256 is not available");
  }
  return digest;
}

std::string ToHex(std::span<const uint8_t> bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

std::string ToBase64(std::span<const uint8_t> bytes) {
  // Four characters for each started group of three bytes, plus the terminating zero that the
  // encoder writes. For 4 bytes that is 2 * 4 + 1 = 9, of which the returned length counts 8.
  std::vector<uint8_t> text((bytes.size() + 2) / 3 * 4 + 1);
  const int length = EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()));
  return {text.begin(), text.begin() + length};
}

std::optional<std::vector<uint8_t>> FromBase64(std::string_view text) {
  std::vector<uint8_t> bytes(text.size());
  const int length = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const uint8_t*>(text.data()),
                                     static_cast<int>(text.size()));
  // The decoder counts each padding mark as a zero byte.
  const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  // The decoder returns -1 for malformed text, which is below any padding count. "TQ==" decodes to
  // a length of 3, less 2 for padding, which leaves 1 byte.
  if (length < padding) return std::nullopt;
  bytes.resize(static_cast<size_t>(length - padding));
  return bytes;
}

}  // namespace Piecemeal::Digests
