#pragma once
// Orders pet indices for the pet lists by a sort control's kind and direction: star
// (the owned pet's grown stars, else the table's), base star, DPS, level, reinforcement level,
// transcendence, duplicate cards or owned first. Direction 1 puts the largest first;
// ties keep table order.
#include <cstdint>
#include <vector>

#include "ui/common/align_btn/obj/align_data.h"

namespace vesk::contents::pet::contents::pet_grid {

std::vector<int32_t> order_pets(std::vector<int32_t> in_pets,
                                const ::vesk::ui::common::align_btn::obj::align_data& in_align);

}  // namespace vesk::contents::pet::contents::pet_grid
