/*
 * Builds the process's single packet cipher from a key and IV pair, passes text through it, and
 * draws random decimal digits for local ids. The constructor and the registered reset both go
 * through clear(), so the environment is read again at each reset; a pair given to configure()
 * lasts until then. encrypt() and decrypt() share that one cipher, while the digit functions touch
 * no instance state.
 */
#include "logic/util/util_crypt.h"

#include <cstdlib>
#include <fstream>

#include "logic/network/CryptoCode.h"
#include "platform/core/clock.h"
#include "platform/core/reset_registry.h"
#include "platform/core/trace.h"

namespace vesk::logic::util {

namespace {

// An unset or empty variable yields the default silently. An unusable one does so with a warning,
// which names the variable but never its value.
std::string env_or(const char* in_name, const char* in_default) {
  const char* v = std::getenv(in_name);
  if (v && util_crypt::is_valid_key_text(v)) return v;
  if (v && *v)
    platform::trace_warning("util_crypt", std::string(in_name) + " ignored: not 16 printable ASCII characters");
  return in_default;
}

// The cryptographic source (the seeded source of a seeded run), else the kernel's.
bool fill_random(unsigned char* out_bytes, int in_len) {
  if (platform::random_id_bytes(out_bytes, static_cast<std::size_t>(in_len))) return true;
  std::ifstream dev("/dev/urandom", std::ios::binary);
  dev.read(reinterpret_cast<char*>(out_bytes), in_len);
  return dev.gcount() == in_len;
}

}  // namespace

util_crypt& util_crypt::getInstance() {
  static util_crypt instance;
  // The static initialiser makes the join run once, on the first call.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

util_crypt::util_crypt() { clear(); }

void util_crypt::clear() {
  code_ =
      std::make_unique<network::CryptoCode>(env_or("VESK_CRYPTO_KEY", CRYPTO_KEY), env_or("VESK_CRYPTO_IV", CRYPTO_IV));
}

bool util_crypt::is_valid_key_text(std::string_view in_text) {
  if (in_text.size() != 16) return false;
  for (char c : in_text)
    if (c < 0x20 || c > 0x7e) return false;
  return true;
}

bool util_crypt::configure(const std::string& in_key, const std::string& in_iv) {
  if (!is_valid_key_text(in_key) || !is_valid_key_text(in_iv)) return false;
  code_ = std::make_unique<network::CryptoCode>(in_key, in_iv);
  return true;
}

std::string util_crypt::encrypt(std::string_view in_text) const {
  if (in_text.empty()) return {};
  return code_->encrypt(in_text);
}

std::string util_crypt::decrypt(std::string_view in_text) const {
  if (in_text.empty()) return {};
  return code_->decrypt(in_text);
}

std::string util_crypt::random_digits(int in_count) {
  std::string out;
  out.reserve(in_count > 0 ? in_count : 0);
  unsigned char buf[32];
  // Bytes are drawn 32 at a time and each accepted one gives a digit: 137 gives '7'. A count of
  // zero or less returns empty text without drawing.
  while (static_cast<int>(out.size()) < in_count) {
    if (!fill_random(buf, sizeof buf)) break;
    for (unsigned char b : buf) {
      // 250 = 25 * 10: rejecting 250..255 keeps every digit equally likely.
      if (b >= 250) continue;
      out.push_back(static_cast<char>('0' + b % 10));
      if (static_cast<int>(out.size()) == in_count) break;
    }
  }
  return out;
}

std::string util_crypt::make_local_uid() { return "t" + random_digits(16); }

}  // namespace vesk::logic::util
