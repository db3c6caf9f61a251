/*
 * Fills a deck record from one json row, looking up the name's text once while loading and
 * gathering the numbered pet and ability keys into two vectors.
 */
#include "contents/pet_deck/logic/data/pet_deck_data.h"

#include <nlohmann/json.hpp>

#include "logic/lang/lang_manager.h"
#include "logic/util/util.h"

namespace vesk::contents::pet_deck::logic::data {

bool pet_deck_data::load(const nlohmann::json& in_row) {
  if (in_row.is_null()) return false;
  using vesk::logic::util::util;
  index_ = util::get_int_value(in_row, "i");
  name_ = vesk::logic::lang::lang_manager::getInstance().get_text_using_str(util::get_str_value(in_row, "n"));
  name_sub_type_ = util::get_int_value(in_row, "n_s_t");
  cost_type_ = util::get_int_value(in_row, "c_t");
  cost_ = util::get_num_value(in_row, "c");
  // Without clearing, a second load() would append to the old entries.
  pet_index_vec_.clear();
  ability_vec_.clear();
  for (int32_t n = 1; n <= MAX_SLOT; ++n) {
    const int32_t pet = util::get_int_value(in_row, "p" + std::to_string(n));
    // Empty slots are skipped, not kept: pets 5, none, 7 give {5, 7}, so a position here is not
    // the slot number.
    if (pet >= 0) pet_index_vec_.push_back(pet);
  }
  for (int32_t n = 1; n <= MAX_SLOT; ++n) {
    const std::string key = "ab" + std::to_string(n) + "_";
    const int32_t star = util::get_int_value(in_row, key + "s");
    const int32_t id = util::get_int_value(in_row, key + "i");
    if (star < 0 || id < 0) continue;
    const vesk::logic::ability::ability_stat_data ability(
        id, util::get_num_value(in_row, key + "r"), util::get_num_value(in_row, key + "p"),
        util::get_num_value(in_row, key + "c"), util::get_num_value(in_row, key + "d"));
    // Keeps the key order without sorting; max_star() relies on the last entry having the highest
    // threshold.
    ability_vec_.emplace_back(star, ability);
  }
  return true;
}

}  // namespace vesk::contents::pet_deck::logic::data
