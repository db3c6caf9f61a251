/*
 * Fetches buff table rows from local_data and sorts buff types into classes by comparing ids.
 * Nothing is kept between calls.
 */
#include "obj/buff/logic/buff_manager.h"

#include "obj/buff/logic/buff_enum.h"
#include "obj/buff/logic/data/buff_data.h"
#include "obj/buff/logic/data/local_data.h"

namespace vesk::obj::buff::logic {

buff_manager& buff_manager::getInstance() {
  static buff_manager instance;
  return instance;
}

std::shared_ptr<data::buff_data> buff_manager::get_data(int32_t in_buff_type) const {
  return data::local_data::getInstance().get_data(in_buff_type);
}

bool buff_manager::is_dps_attack(int32_t in_buff_type) {
  return in_buff_type == buff_enum::TYPE_POISON || in_buff_type == buff_enum::TYPE_SHOCK ||
         in_buff_type == buff_enum::TYPE_BLEEDING || in_buff_type == buff_enum::TYPE_PUMPKIN_CURSE;
}

// The kind must be a debuff before the type matters. Shock shows how this differs from
// is_dps_attack: it counts as damage over time, yet as a debuff its chance can still be reduced.
bool buff_manager::is_enable_prob_reduce_debuff(int32_t in_buff_kind, int32_t in_buff_type) {
  return in_buff_kind == buff_enum::BUFF_TYPE_DEFBUFF && in_buff_type != buff_enum::TYPE_POISON &&
         in_buff_type != buff_enum::TYPE_BLEEDING && in_buff_type != buff_enum::TYPE_PUMPKIN_CURSE;
}

}  // namespace vesk::obj::buff::logic
