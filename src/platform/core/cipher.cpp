/*
 * Wraps OpenSSL's EVP calls for AES-128-CBC and does Base64 and hex decoding by hand, character by
 * character. Encryption has a path of its own that zero-fills the last block, while decryption
 * runs the shared CBC pass and then cuts zero bytes off the end. Nothing is kept between calls;
 * the one shared table is built at compile time. The decoders and decryption report failure as
 * nullopt, whereas encryption returns an empty string, which is also its result for empty input.
 */
#include "platform/core/cipher.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <memory>

namespace vesk::platform {

namespace {

constexpr std::size_t block = 16;

// Lets a unique_ptr own the context, so the early returns below free it too.
struct ctx_deleter {
  void operator()(EVP_CIPHER_CTX* in_ctx) const { EVP_CIPHER_CTX_free(in_ctx); }
};

// One pass of AES-128-CBC with padding off over whole blocks.
std::optional<std::string> run_cbc(std::string_view in_data, std::string_view in_key, std::string_view in_iv,
                                   bool in_encrypt) {
  // EVP reads 16 bytes through the key and iv pointers without being told their length, so the
  // sizes have to be checked before the pointers are handed over.
  if (in_key.size() != block || in_iv.size() != block || in_data.size() % block != 0) return std::nullopt;
  std::string out(in_data.size(), '\0');
  // Empty input succeeds with an empty result and never reaches OpenSSL.
  if (in_data.empty()) return out;
  std::unique_ptr<EVP_CIPHER_CTX, ctx_deleter> ctx(EVP_CIPHER_CTX_new());
  if (!ctx) return std::nullopt;
  auto key = reinterpret_cast<const unsigned char*>(in_key.data());
  auto iv = reinterpret_cast<const unsigned char*>(in_iv.data());
  if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key, iv, in_encrypt ? 1 : 0) != 1) return std::nullopt;
  // EVP pads by default. Left on, encryption would add a block that out has no room for, and
  // decryption would hold back the last block, so the count check in the loop would fail.
  EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
  auto dst = reinterpret_cast<unsigned char*>(out.data());
  auto src = reinterpret_cast<const unsigned char*>(in_data.data());
  std::size_t done = 0;
  // EVP takes int lengths; feed large inputs in block-aligned pieces.
  constexpr std::size_t piece = std::size_t{1} << 30;
  while (done < in_data.size()) {
    std::size_t n = std::min(piece, in_data.size() - done);
    int written = 0;
    if (EVP_CipherUpdate(ctx.get(), dst + done, &written, src + done, static_cast<int>(n)) != 1) return std::nullopt;
    done += static_cast<std::size_t>(written);
    // With whole blocks and no padding an update writes as many bytes as it reads, which is why
    // one offset serves both src and dst.
    if (static_cast<std::size_t>(written) != n) return std::nullopt;
  }
  int tail = 0;
  // The final call has nothing left to write here; a nonzero tail would mean the output does not
  // match the size of out.
  if (EVP_CipherFinal_ex(ctx.get(), dst + done, &tail) != 1 || tail != 0) return std::nullopt;
  return out;
}

constexpr char b64_alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverts the alphabet: 'A' gives 0, 'a' gives 26, '/' gives 63, and bytes outside it stay -1.
// That includes '=', which the decoder has to handle before it looks here.
constexpr std::array<int8_t, 256> b64_table() {
  std::array<int8_t, 256> t{};
  for (auto& v : t) v = -1;
  for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(b64_alphabet[i])] = static_cast<int8_t>(i);
  return t;
}
constexpr auto b64_values = b64_table();

bool is_space(char in_c) {
  return in_c == ' ' || in_c == '\n' || in_c == '\r' || in_c == '\t' || in_c == '\f' || in_c == '\v';
}

int hex_value(char in_c) {
  if (in_c >= '0' && in_c <= '9') return in_c - '0';
  if (in_c >= 'a' && in_c <= 'f') return in_c - 'a' + 10;
  if (in_c >= 'A' && in_c <= 'F') return in_c - 'A' + 10;
  return -1;
}

}  // namespace

std::string aes128_cbc_encrypt(std::string_view in_plain, std::string_view in_key16, std::string_view in_iv16) {
  if (in_key16.size() != block || in_iv16.size() != block) return {};
  // Whole blocks are ciphered straight from the input; only the last, partial block is
  // copied into a zero-filled block of its own.
  const std::size_t whole = in_plain.size() / block * block;
  const std::size_t rest = in_plain.size() - whole;
  // 20 bytes give whole = 16 and rest = 4, so out holds 32; exactly 16 bytes give rest = 0 and no
  // extra block.
  std::string out(whole + (rest ? block : 0), '\0');
  if (out.empty()) return out;
  std::unique_ptr<EVP_CIPHER_CTX, ctx_deleter> ctx(EVP_CIPHER_CTX_new());
  if (!ctx) return {};
  auto key = reinterpret_cast<const unsigned char*>(in_key16.data());
  auto iv = reinterpret_cast<const unsigned char*>(in_iv16.data());
  if (EVP_EncryptInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key, iv) != 1) return {};
  EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
  auto dst = reinterpret_cast<unsigned char*>(out.data());
  auto src = reinterpret_cast<const unsigned char*>(in_plain.data());
  std::size_t done = 0;
  constexpr std::size_t piece = std::size_t{1} << 30;  // EVP takes int lengths
  while (done < whole) {
    const std::size_t n = std::min(piece, whole - done);
    int written = 0;
    if (EVP_EncryptUpdate(ctx.get(), dst + done, &written, src + done, static_cast<int>(n)) != 1 ||
        static_cast<std::size_t>(written) != n)
      return {};
    done += n;
  }
  if (rest) {
    // The braces zero the array, so the bytes after the copied rest are the zero fill.
    std::array<unsigned char, block> last{};
    std::copy(src + whole, src + in_plain.size(), last.begin());
    int written = 0;
    if (EVP_EncryptUpdate(ctx.get(), dst + done, &written, last.data(), static_cast<int>(block)) != 1 ||
        written != static_cast<int>(block))
      return {};
  }
  int tail = 0;
  if (EVP_EncryptFinal_ex(ctx.get(), dst + out.size(), &tail) != 1 || tail != 0) return {};
  return out;
}

std::optional<std::string> aes128_cbc_decrypt(std::string_view in_cipher, std::string_view in_key16,
                                              std::string_view in_iv16) {
  auto out = run_cbc(in_cipher, in_key16, in_iv16, false);
  if (!out) return std::nullopt;
  // Zero bytes that ended the plain text itself go along with the fill, as the length is not
  // stored anywhere. A result of nothing but zeros finds no last byte and becomes empty.
  std::size_t end = out->find_last_not_of('\0');
  out->resize(end == std::string::npos ? 0 : end + 1);
  return out;
}

std::string base64_encode(std::string_view in_bytes) {
  // Rounds up to whole groups of three: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
  std::string out((in_bytes.size() + 2) / 3 * 4, '\0');
  auto dst = reinterpret_cast<unsigned char*>(out.data());
  auto src = reinterpret_cast<const unsigned char*>(in_bytes.data());
  // EVP_EncodeBlock writes no line breaks, pads with "=" and ends with a zero byte,
  // which lands on the string's own terminator or is overwritten by the next piece.
  constexpr std::size_t piece = std::size_t{3} << 28;  // a multiple of 3 below INT_MAX
  // Since a full piece is a multiple of 3, "=" can appear only at the end of the last piece, and
  // the joined pieces read as one encoding.
  for (std::size_t done = 0; done < in_bytes.size();) {
    const std::size_t n = std::min(piece, in_bytes.size() - done);
    // The returned length leaves out the zero byte, so the next piece starts right behind the last
    // character.
    dst += EVP_EncodeBlock(dst, src + done, static_cast<int>(n));
    done += n;
  }
  return out;
}

std::optional<std::string> base64_decode(std::string_view in_text) {
  std::string out;
  out.reserve(in_text.size() / 4 * 3);
  unsigned quad[4];
  int have = 0;
  int pad = 0;
  for (char c : in_text) {
    if (is_space(c)) continue;
    if (c == '=') {
      // Padding only in the last two places of a quad, and nothing but padding after it.
      if (have < 2) return std::nullopt;
      // Padding adds zero bits, so a padded quad goes through the same shifts as a full one; pad
      // decides how many bytes are kept.
      quad[have++] = 0;
      ++pad;
    } else {
      // The cast keeps characters above 127 from becoming negative indexes where char is signed.
      int v = b64_values[static_cast<unsigned char>(c)];
      if (v < 0 || pad > 0) return std::nullopt;
      quad[have++] = static_cast<unsigned>(v);
    }
    if (have == 4) {
      // For "TWE=" the values 19, 22, 4, 0 join to 0x4D6100; with pad = 1 the first two bytes,
      // "Ma", are kept.
      unsigned v = quad[0] << 18 | quad[1] << 12 | quad[2] << 6 | quad[3];
      out += static_cast<char>(v >> 16);
      if (pad < 2) out += static_cast<char>((v >> 8) & 0xff);
      if (pad < 1) out += static_cast<char>(v & 0xff);
      have = 0;
      if (pad > 0) pad = 3;  // any further symbol after a padded quad is junk
    }
  }
  // Leftover symbols mean the text stopped inside a quad, so Base64 written without its "=" is
  // refused. Empty text passes and gives an empty string.
  if (have != 0) return std::nullopt;
  return out;
}

std::string hex_encode(std::string_view in_bytes) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string out;
  out.reserve(in_bytes.size() * 2);
  for (char c : in_bytes) {
    // Shifting a negative char would give a negative index into digits; as unsigned, 0xAF gives 10
    // and 15, so "af".
    auto b = static_cast<unsigned char>(c);
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

std::optional<std::string> hex_decode(std::string_view in_text) {
  // Whitespace is not skipped here, unlike in base64_decode; it fails as a non-hex character.
  if (in_text.size() % 2 != 0) return std::nullopt;
  std::string out;
  out.reserve(in_text.size() / 2);
  for (std::size_t i = 0; i < in_text.size(); i += 2) {
    int hi = hex_value(in_text[i]);
    int lo = hex_value(in_text[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out += static_cast<char>(hi << 4 | lo);
  }
  return out;
}

}  // namespace vesk::platform
