#pragma once
// One ability of a pet deck: the total of the deck pets' stars that enables it and the
// ability it lends. Immutable once built; held by its deck record.
#include <cstdint>

#include "logic/ability/ability_stat_data.h"

namespace vesk::contents::pet_deck::logic::data {

class pet_deck_ability_data {
 public:
  pet_deck_ability_data(int32_t in_star_count, const vesk::logic::ability::ability_stat_data& in_ability)
      : star_count_(in_star_count), ability_data_(in_ability) {}

  int32_t star_count() const { return star_count_; }
  const vesk::logic::ability::ability_stat_data& ability_data() const { return ability_data_; }

 private:
  int32_t star_count_;
  vesk::logic::ability::ability_stat_data ability_data_;
};

}  // namespace vesk::contents::pet_deck::logic::data
