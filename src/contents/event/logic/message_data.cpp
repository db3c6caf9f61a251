/*
 * Turns the flat strings of a server reply into typed messages: read_answer walks the groups,
 * reads the fields through answer_reader and lets is_valid_reward decide which rewards are kept.
 */
#include "contents/event/logic/message_data.h"

#include <cmath>

#include "logic/user/util/answer_reader.h"
#include "obj/reward/logic/reward_type_registry.h"

namespace vesk::contents::event::logic {

using obj::reward::logic::reward_type_registry;
using reader = vesk::logic::user::util::answer_reader;

bool message_data::is_valid_reward(int32_t in_type, int32_t in_index, double in_value) {
  // NaN slips past both comparisons, so the finite test has to stand beside them.
  if (!std::isfinite(in_value) || in_value < 1 || in_value > MAX_VALUE || in_index < 0) return false;
  // Which types and indexes a message may carry is each type's to say (its descriptor).
  const auto* type = reward_type_registry::find(in_type);
  return type && type->message_index && type->message_index(in_index);
}

std::vector<message_data> message_data::read_answer(const std::vector<std::string>& in_answer) {
  std::vector<message_data> out;
  // Nine strings hold groups at 1 and 5; with eight, 5 + 3 is not below 8 and the second is
  // dropped.
  for (std::size_t at = 1; at + 3 < in_answer.size() && out.size() < MAX_COUNT; at += 4) {
    auto no = reader::int_at(in_answer, at);
    auto type = reader::int_at(in_answer, at + 1);
    auto index = reader::int_at(in_answer, at + 2);
    auto value = reader::num_at(in_answer, at + 3);
    // Skipping a bad group keeps the step of four, so the next one is still read from its start.
    if (!no || !type || !index || !value || *no < 0) continue;
    if (!is_valid_reward(*type, *index, *value)) continue;
    out.emplace_back(*no, *type, *index, *value);
  }
  return out;
}

}  // namespace vesk::contents::event::logic
