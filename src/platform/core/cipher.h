#pragma once
// AES-128-CBC with padding off (the plain text is zero-filled to whole 16-byte blocks),
// standard Base64 with "=" padding, and lower-case hex. Bad input gives nullopt.
#include <optional>
#include <string>
#include <string_view>

namespace vesk::platform {

// Empty result when the key or the iv is not 16 bytes.
std::string aes128_cbc_encrypt(std::string_view in_plain, std::string_view in_key16, std::string_view in_iv16);
// The decrypted bytes with the trailing zero fill stripped; nullopt when the length is
// not a whole number of blocks or the key/iv is not 16 bytes.
std::optional<std::string> aes128_cbc_decrypt(std::string_view in_cipher, std::string_view in_key16,
                                              std::string_view in_iv16);

std::string base64_encode(std::string_view in_bytes);
// Skips whitespace and newlines; any other character outside the alphabet, misplaced
// "=" or a bad length gives nullopt.
std::optional<std::string> base64_decode(std::string_view in_text);

std::string hex_encode(std::string_view in_bytes);
// Either case; odd length or a non-hex character gives nullopt.
std::optional<std::string> hex_decode(std::string_view in_text);

}  // namespace vesk::platform
