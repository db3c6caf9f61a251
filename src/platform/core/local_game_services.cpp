/*
 * Answers the calls of one extension id with a player id held in the local store. A login call
 * only queues a timeout; when that runs, the id is read or made, and the result goes out as a
 * status through the context. The id counts only if the store gives it back, so a failed write
 * ends in the fail status.
 */
#include "platform/core/local_game_services.h"

#include <any>
#include <array>
#include <memory>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/event_loop.h"
#include "platform/core/native_extension.h"
#include "platform/core/storage.h"
#include "platform/core/trace.h"

namespace vesk::platform {

namespace {

constexpr std::size_t ID_BYTES = 16;

// A kept id is the prefix and 32 lowercase hex digits; anything else is made anew.
bool is_valid_id(const std::string& in_id) {
  const std::string prefix = local_game_services::ID_PREFIX;
  // The length is checked first: 6 characters of prefix plus 16 * 2 digits make 38. The loop below
  // then needs to look only at the digits.
  if (in_id.size() != prefix.size() + ID_BYTES * 2 || in_id.compare(0, prefix.size(), prefix) != 0) return false;
  for (std::size_t i = prefix.size(); i < in_id.size(); ++i) {
    const char c = in_id[i];
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

std::optional<std::string> make_id() {
  std::array<unsigned char, ID_BYTES> bytes{};
  if (!random_id_bytes(bytes.data(), bytes.size())) return std::nullopt;
  static constexpr char HEX[] = "0123456789abcdef";
  std::string id = local_game_services::ID_PREFIX;
  for (unsigned char b : bytes) {
    // High half first: the byte 0xa7 adds "a", then "7", so each byte gives exactly two digits,
    // leading zeros included.
    id += HEX[b >> 4];
    id += HEX[b & 0x0f];
  }
  return id;
}

}  // namespace

std::optional<std::string> local_game_services::player_id() {
  auto& store = local_storage::getInstance();
  // A malformed stored value is treated like a missing one and is overwritten below.
  if (auto kept = store.get(STORE_NAME); kept && is_valid_id(*kept)) return kept;
  auto id = make_id();
  if (!id) return std::nullopt;
  // Signed in only with an id the store took: read back what it holds.
  if (!store.set(STORE_NAME, *id)) {
    trace("game_services", "the local player id cannot be kept: " + store.last_error());
    return std::nullopt;
  }
  auto kept = store.get(STORE_NAME);
  if (!kept || *kept != *id) return std::nullopt;
  return kept;
}

void local_game_services::install(const std::string& in_extension_id) {
  extension_registry::getInstance().set_handler(
      in_extension_id, [](extension_context& in_context, const std::string& in_name, const std::vector<std::any>&) {
        if (in_name == CALL_HAS_BOARDS) return std::any(false);
        if (in_name != "login") return std::any();
        // The queued call holds the context weakly, so a context dropped before the next pass is
        // not kept alive just to be answered. This needs a context owned by a shared_ptr, as the
        // registry makes them.
        std::weak_ptr<extension_context> weak = in_context.weak_from_this();
        event_loop::getInstance().set_timeout(
            [weak] {
              auto self = weak.lock();
              if (!self) return;
              const auto id = player_id();
              self->send_status(STATUS_LOGIN, id ? "ok|" + *id + "|" : std::string("fail|unavailable"));
            },
            0);
        return std::any();
      });
}

}  // namespace vesk::platform
