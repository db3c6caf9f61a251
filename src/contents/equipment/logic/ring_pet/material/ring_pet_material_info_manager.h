#pragma once
// The ring pet material counts by material index (every caller uses 0), saved in
// "ring_pet_m" on every change; sends "event_refresh" {type} after each count change.
// Granted by the trial's rewards (reward type 19), spent by ring pet reinforcement.
// Process-wide.
#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/core/event_dispatcher.h"

namespace vesk::platform {
class texture;
}

namespace vesk::contents::equipment::logic::ring_pet::material {

struct ring_pet_material_enum {
  static constexpr int32_t TYPE_NORMAL = 0;
};

// The payload of "event_refresh".
struct ring_pet_material_refresh_data {
  int32_t type = 0;
};

class ring_pet_material_info_manager : public platform::event_dispatcher {
 public:
  static constexpr const char* EVENT_REFRESH = "event_refresh";

  static ring_pet_material_info_manager& getInstance();

  int32_t get_count(int32_t in_type) const;
  bool has_info(int32_t in_index) const { return counts_.contains(in_index); }
  // False for a count below 1; makes the record when missing.
  bool take_item(int32_t in_index, int32_t in_count, bool in_need_save);
  // False for a count below 1 or above the held count; saves.
  bool use_item(int32_t in_index, int32_t in_count);
  bool reset();
  bool save();

  nlohmann::json save_info() const;
  bool load_info(const nlohmann::json* in_value);

  // The material's icon ("reward_icon/ring_pet_material" of the common atlas) and name.
  std::shared_ptr<platform::texture> get_pic_tex() const;
  const std::string& str_name() const;

  void clear() { counts_.clear(); }

 private:
  ring_pet_material_info_manager() = default;
  std::map<int32_t, int32_t> counts_;
};

}  // namespace vesk::contents::equipment::logic::ring_pet::material
