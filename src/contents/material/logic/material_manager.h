#pragma once
// The boss materials' front: table lookups, the picture path, a name-with-count text,
// and the two signals of the boss dungeon's reward slots. Process-wide, made on first use.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/event_dispatcher.h"

namespace vesk::contents::material::logic {

namespace data {
class material_data;
}

// The payload of "slot_count_add": in_count more of a material are on their way.
struct material_slot_count_data {
  int32_t index = 0;
  int32_t count = 0;
};

class material_manager : public platform::event_dispatcher {
 public:
  static constexpr const char* EVENT_SLOT_SHAKE = "slot_shake";          // payload: the index (int32_t)
  static constexpr const char* EVENT_SLOT_COUNT_ADD = "slot_count_add";  // payload: material_slot_count_data

  static material_manager& getInstance();

  std::shared_ptr<data::material_data> get_data(int32_t in_index) const;
  std::string get_pic_path(int32_t in_index) const;
  // MATERIAL_VALUE with the name and the count; empty for a negative count or no record.
  std::string str_name_count(int32_t in_index, int32_t in_count) const;
  bool shake(int32_t in_index);
  bool dispatch_slot_count_add(int32_t in_index, int32_t in_count);

 private:
  material_manager() = default;
};

}  // namespace vesk::contents::material::logic
