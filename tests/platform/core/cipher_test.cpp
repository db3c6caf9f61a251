/*
 * Checks the AES-128-CBC, Base64 and hex helpers with fixed vectors, round trips and malformed
 * input. The AES tests share one key and one iv, which are themselves decoded from hex before the
 * tests run. Encryption reports bad arguments with an empty string, while the decoding functions
 * return nullopt, so an empty result remains a valid answer for them.
 */
#include "platform/core/cipher.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vesk::platform {
namespace {

// For well-formed literals only: value() throws when the hex is refused.
std::string unhex(std::string_view in_hex) { return hex_decode(in_hex).value(); }

const std::string key = unhex("2b7e151628aed2a6abf7158809cf4f3c");
const std::string iv = unhex("000102030405060708090a0b0c0d0e0f");

TEST(CipherTest, AesMatchesPublishedCbcVectors) {
  // NIST SP 800-38A, F.2.1 CBC-AES128.Encrypt, first two blocks.
  const std::string plain = unhex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
  const std::string expected = "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2";
  EXPECT_EQ(hex_encode(aes128_cbc_encrypt(plain, key, iv)), expected);
  EXPECT_EQ(aes128_cbc_decrypt(unhex(expected), key, iv), plain);
}

TEST(CipherTest, AesZeroFillsToWholeBlocksAndStripsTheFill) {
  // The lengths lie on and around the block edges at 0, 16 and 32.
  for (std::size_t len : {0u, 1u, 15u, 16u, 17u, 33u}) {
    SCOPED_TRACE(len);
    std::string plain;
    for (std::size_t i = 0; i < len; ++i) plain += static_cast<char>('a' + i % 26);
    const std::string sealed = aes128_cbc_encrypt(plain, key, iv);
    // Rounds up to whole blocks: 1 gives 16, 17 gives 32, while 0 and 16 stay as they are, so a
    // full block gets no extra one.
    EXPECT_EQ(sealed.size(), (len + 15) / 16 * 16);
    // Text that already ends in the zero fill seals to the same bytes. Decryption cannot tell the
    // two apart, so zero bytes at the end of a plain text do not survive a round trip.
    EXPECT_EQ(sealed, aes128_cbc_encrypt(plain + std::string(sealed.size() - len, '\0'), key, iv));
    EXPECT_EQ(aes128_cbc_decrypt(sealed, key, iv), plain);
  }
  const std::string korean = "{\"name\":\"베스크\"}";
  EXPECT_EQ(aes128_cbc_decrypt(aes128_cbc_encrypt(korean, key, iv), key, iv), korean);
}

TEST(CipherTest, AesRefusesBadLengths) {
  const std::string block(16, 'x');
  EXPECT_EQ(aes128_cbc_encrypt("abc", key.substr(0, 15), iv), "");
  EXPECT_EQ(aes128_cbc_encrypt("abc", key, iv + "x"), "");
  EXPECT_EQ(aes128_cbc_decrypt(block, key + "x", iv), std::nullopt);
  EXPECT_EQ(aes128_cbc_decrypt(block, key, iv.substr(0, 8)), std::nullopt);
  EXPECT_EQ(aes128_cbc_decrypt(block.substr(0, 15), key, iv), std::nullopt);
  EXPECT_EQ(aes128_cbc_decrypt(block + "x", key, iv), std::nullopt);
}

TEST(CipherTest, Base64MatchesStandardVectors) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {"\xff\xfe\xfd", "//79"},
  };
  for (const auto& [plain, text] : cases) {
    EXPECT_EQ(base64_encode(plain), text);
    EXPECT_EQ(base64_decode(text), plain);
  }
  std::string every;
  for (int i = 0; i < 256; ++i) every += static_cast<char>(i);
  EXPECT_EQ(base64_decode(base64_encode(every)), every);
}

TEST(CipherTest, Base64SkipsWhitespaceButRefusesJunk) {
  EXPECT_EQ(base64_decode("Zm9v\nYmFy\r\n"), "foobar");
  EXPECT_EQ(base64_decode(" Zm 9v\tYg= =\n"), "foob");
  // Covers missing or misplaced padding, data after the padding, the URL-safe alphabet and a
  // control byte.
  for (const char* bad : {"Zm9", "Zg=", "Zm=v", "Z===", "=Zg=", "Zm9v!", "Zg==Zg==", "Zm9v-_8=", "Zm9v\x01"}) {
    EXPECT_EQ(base64_decode(bad), std::nullopt) << bad;
  }
}

TEST(CipherTest, HexRoundTripsAndRefusesJunk) {
  // The length is given because the literal starts with a zero byte, which would otherwise end it.
  EXPECT_EQ(hex_encode(std::string("\x00\x0f\xab\xff", 4)), "000fabff");
  EXPECT_EQ(hex_decode("000FabFF"), std::string("\x00\x0f\xab\xff", 4));
  EXPECT_EQ(hex_decode(""), "");
  for (const char* bad : {"abc", "zz", "0g", " 00", "0x00"}) EXPECT_EQ(hex_decode(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace vesk::platform
