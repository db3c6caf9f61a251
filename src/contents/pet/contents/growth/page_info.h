#pragma once
// The record the growth panel fills each of its pages with: the pet shown, whether it
// sits in the party the card was opened for, and the dungeon whose loadout it shows.
#include <cstdint>

namespace vesk::contents::pet::contents::growth {

struct page_info {
  int32_t pet_index = -1;
  bool is_party = false;
  int32_t dungeon_index = -1;
};

}  // namespace vesk::contents::pet::contents::growth
