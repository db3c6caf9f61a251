#pragma once
// The packet cipher object: AES-128-CBC from a fixed IV, the last block zero-filled (no
// padding marker), the cipher bytes carried as standard Base64. The same format protects
// server request bodies and answers and the local save records, so it is a wire format.
// Owned by util_crypt; holds only the key and IV bytes.
#include <string>
#include <string_view>

namespace vesk::logic::network {

class CryptoCode {
 public:
  CryptoCode(std::string in_key, std::string in_iv);

  // Base64 of the ciphered UTF-8 bytes; empty when the key or IV is not 16 bytes.
  std::string encrypt(std::string_view in_text) const;
  // The text up to the first zero byte; empty for text that is not Base64 or not whole blocks.
  std::string decrypt(std::string_view in_base64) const;

 private:
  std::string key_;
  std::string iv_;
};

}  // namespace vesk::logic::network
