#pragma once
// The boss material counts: a record per material received at least once (or loaded),
// written to the "material" save group on every change. Process-wide, made on first use;
// emptied by the reset of all saved data.
#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>

#include "platform/core/event_dispatcher.h"

namespace vesk::contents::material::logic {

struct material_info {
  int32_t index = 0;
  int32_t count = 0;
  bool operator==(const material_info&) const = default;
};

// The payload of "event_refresh": the material whose count changed.
struct material_refresh_data {
  int32_t type = 0;
};

class material_info_manager : public platform::event_dispatcher {
 public:
  static constexpr const char* EVENT_REFRESH = "event_refresh";

  static material_info_manager& getInstance();

  std::optional<material_info> get_info(int32_t in_index) const;
  int32_t get_count(int32_t in_index) const;
  // Adds in_count (at least 1), making the record when absent.
  bool take_item(int32_t in_index, int32_t in_count, bool in_need_save);
  // Takes in_count (at least 1, no more than held) and saves. Test builds pay nothing.
  bool use_item(int32_t in_index, int32_t in_count);
  bool reset();
  bool save();

  nlohmann::json save_info() const;
  bool load_info(const nlohmann::json* in_obj);

  void clear() { items_.clear(); }

 private:
  material_info_manager() = default;
  bool set_count(int32_t in_index, int32_t in_count, bool in_need_save);

  std::map<int32_t, material_info> items_;
};

}  // namespace vesk::contents::material::logic
