#include "logic/network/CryptoCode.h"

#include <utility>

#include "platform/core/cipher.h"

namespace vesk::logic::network {

CryptoCode::CryptoCode(std::string in_key, std::string in_iv) : key_(std::move(in_key)), iv_(std::move(in_iv)) {}

std::string CryptoCode::encrypt(std::string_view in_text) const {
  const std::string bytes = platform::aes128_cbc_encrypt(in_text, key_, iv_);
  if (bytes.empty()) return {};
  return platform::base64_encode(bytes);
}

std::string CryptoCode::decrypt(std::string_view in_base64) const {
  const auto bytes = platform::base64_decode(in_base64);
  if (!bytes || bytes->empty()) return {};
  auto plain = platform::aes128_cbc_decrypt(*bytes, key_, iv_);
  if (!plain) return {};
  // The zero fill of the last block ends the text; nothing after a zero byte is text.
  const auto nul = plain->find('\0');
  if (nul != std::string::npos) plain->resize(nul);
  return *plain;
}

}  // namespace vesk::logic::network
