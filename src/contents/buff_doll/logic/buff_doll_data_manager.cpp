#include "contents/buff_doll/logic/buff_doll_data_manager.h"

#include "contents/buff_doll/logic/buff_doll_enum.h"
#include "logic/lang/lang_manager.h"

namespace vesk::contents::buff_doll::logic {

namespace {
using range = vesk::logic::ability::ability_stat_minmax_data;
// Always applies: probability 1, no cooldown, no duration; only the ratio varies.
range make_range(int32_t in_index, double in_min, double in_max) {
  return {in_index, in_min, in_max, 1, 1, -1, -1, -1, -1};
}
std::string name_of(const char* in_key) {
  return vesk::logic::lang::lang_manager::getInstance().get_text_using_str(in_key);
}
}  // namespace

const range* buff_doll_data::get_ability(int32_t in_index) const {
  if (in_index < 0) return nullptr;
  for (const auto& r : ability_vec_)
    if (r.index() == in_index) return &r;
  return nullptr;
}

buff_doll_data_manager& buff_doll_data_manager::getInstance() {
  static buff_doll_data_manager instance;
  return instance;
}

buff_doll_data_manager::buff_doll_data_manager() {
  items_.emplace(buff_doll_enum::TYPE_GOLD,
                 buff_doll_data(buff_doll_enum::TYPE_GOLD, name_of("BUFF_DOLL_GOLD"), {make_range(0, 0.1, 0.2)}));
  // The magic doll's boss damage is the global form of the ability (120), the one the
  // global buff store takes; the dragon damage has no global form, so it is not offered.
  items_.emplace(buff_doll_enum::TYPE_MAGIC,
                 buff_doll_data(buff_doll_enum::TYPE_MAGIC, name_of("BUFF_DOLL_MAGIC"),
                                {make_range(120, 0.1, 0.2), make_range(194, 0.3, 0.5), make_range(201, 0.1, 0.2)}));
  items_.emplace(buff_doll_enum::TYPE_KNIGHT, buff_doll_data(buff_doll_enum::TYPE_KNIGHT, name_of("BUFF_DOLL_KNIGHT"),
                                                             {make_range(40, 0.1, 0.2), make_range(36, 0.1, 0.2),
                                                              make_range(246, 0.1, 0.2), make_range(247, 0.1, 0.2)}));
  items_.emplace(buff_doll_enum::TYPE_PERIOD, buff_doll_data(buff_doll_enum::TYPE_PERIOD, "", {}));
}

const buff_doll_data* buff_doll_data_manager::get_item(int32_t in_type) const {
  auto it = items_.find(in_type);
  return it == items_.end() ? nullptr : &it->second;
}

}  // namespace vesk::contents::buff_doll::logic
