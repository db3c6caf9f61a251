#include "contents/event/logic/message_data.h"

#include <cmath>

#include "contents/equipment/api/equipment_screens.h"
#include "logic/user/util/answer_reader.h"
#include "obj/reward/logic/reward_enum.h"

namespace vesk::contents::event::logic {

using obj::reward::logic::reward_enum;
using reader = vesk::logic::user::util::answer_reader;

bool message_data::is_valid_reward(int32_t in_type, int32_t in_index, double in_value) {
  if (!std::isfinite(in_value) || in_value < 1 || in_value > MAX_VALUE || in_index < 0) return false;
  switch (in_type) {
    case reward_enum::TYPE_STAR_STONE:
    case reward_enum::TYPE_GOLD:
    case reward_enum::TYPE_RUBY:
    case reward_enum::TYPE_STAR_ADD_ITEM:
    case reward_enum::TYPE_SOUL_STONE:
    case reward_enum::TYPE_EVENT_NEW_YEAR:
    case reward_enum::TYPE_EVENT_RECORD_BOAST:
    case reward_enum::TYPE_EVENT_10000:
    case reward_enum::TYPE_EVENT_STORY:
    case reward_enum::TYPE_EVENT_ART:
    case reward_enum::TYPE_EVENT_TOP:
      return in_index == 0;
    case reward_enum::TYPE_REWARD_BOX:
      return in_index <= 1;
    case reward_enum::TYPE_PET_FREE:
      return in_index <= 2;
    case reward_enum::TYPE_EQUIPMENT_CARD:
      return in_index <= 14;
    case reward_enum::TYPE_EQUIPMENT:
      return contents::equipment::api::screens().get_base_index(in_index) >= 0;
    default:
      return false;
  }
}

std::vector<message_data> message_data::read_answer(const std::vector<std::string>& in_answer) {
  std::vector<message_data> out;
  for (std::size_t at = 1; at + 3 < in_answer.size() && out.size() < MAX_COUNT; at += 4) {
    auto no = reader::int_at(in_answer, at);
    auto type = reader::int_at(in_answer, at + 1);
    auto index = reader::int_at(in_answer, at + 2);
    auto value = reader::num_at(in_answer, at + 3);
    if (!no || !type || !index || !value || *no < 0) continue;
    if (!is_valid_reward(*type, *index, *value)) continue;
    out.emplace_back(*no, *type, *index, *value);
  }
  return out;
}

}  // namespace vesk::contents::event::logic
