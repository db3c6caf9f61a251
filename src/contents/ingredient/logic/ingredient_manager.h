#pragma once
// The ingredients' front: picture, name and colour of each type, the compose table and
// the compose operation, and the reward fly-in services of battle screens (the last
// laid-out screen position of each type's reward slot and its shake signal).
// Process-wide, made on first use; the slot positions are never cleared.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "logic/util/position.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::platform {
class texture;
}

namespace vesk::contents::ingredient::logic {

// One row of the compose table: one compose consumes need_value of the source type and
// yields result_value of the target type.
struct ingredient_compose_data {
  int32_t need_value = 0;
  int32_t result_value = 0;
  bool operator==(const ingredient_compose_data&) const = default;
};

class ingredient_manager : public platform::event_dispatcher {
 public:
  static constexpr const char* EVENT_SLOT_SHAKE = "slot_shake";  // payload: the type (int32_t)
  static constexpr const char* EVENT_REFRESH = "refresh";        // after a compose

  static ingredient_manager& getInstance();

  std::shared_ptr<platform::texture> get_slot_tex() const;
  std::shared_ptr<platform::texture> get_tex(int32_t in_type) const;
  // The name of a type's picture in the "common" atlas; empty outside 0 to 3.
  static std::string tex_name(int32_t in_type);
  std::string get_name(int32_t in_type) const;
  static uint32_t get_color(int32_t in_type);
  static std::optional<ingredient_compose_data> get_compose_data(int32_t in_source, int32_t in_target);
  // Turns one batch of the source into the target for 50 star stones.
  bool compose(int32_t in_source, int32_t in_target);

  bool set_pos_info(int32_t in_type, double in_x, double in_y);
  std::optional<vesk::logic::util::position> get_pos_info(int32_t in_type) const;
  bool shake(int32_t in_type);

  // Slot positions back to (0, 0) (tests).
  void clear() { positions_ = {}; }

 private:
  ingredient_manager() = default;
  std::array<vesk::logic::util::position, 4> positions_{};
};

}  // namespace vesk::contents::ingredient::logic
