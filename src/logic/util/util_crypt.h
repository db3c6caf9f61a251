#pragma once
// Process-wide holder of the one packet cipher, shared by the server transport and the
// local save records. The key and IV are settings: they start from the build defaults
// below (or VESK_CRYPTO_KEY / VESK_CRYPTO_IV in the environment) and the operator may
// replace them with configure(); the game server must use the same pair. Key material is
// never written to traces. Also the source of local account ids, drawn from the
// operating system's cryptographic random source.
#include <memory>
#include <string>
#include <string_view>

namespace vesk::logic::network {
class CryptoCode;
}

namespace vesk::logic::util {

class util_crypt {
 public:
  // Build defaults: 16 printable ASCII characters each.
  static constexpr const char* CRYPTO_KEY = "vesk-default-key";
  static constexpr const char* CRYPTO_IV = "vesk-default-iv0";

  static util_crypt& getInstance();

  std::string encrypt(std::string_view in_text) const;
  std::string decrypt(std::string_view in_text) const;

  // Replaces the key and IV; false (nothing changes) unless both are 16 printable ASCII.
  [[nodiscard]] bool configure(const std::string& in_key, const std::string& in_iv);
  static bool is_valid_key_text(std::string_view in_text);

  // in_count random decimal digits from the cryptographic random source.
  static std::string random_digits(int in_count);
  // A new local account id: "t" followed by 16 random decimal digits.
  static std::string make_local_uid();

  // Back to the defaults (and the environment), for tests.
  void clear();

 private:
  util_crypt();
  std::unique_ptr<network::CryptoCode> code_;
};

}  // namespace vesk::logic::util
