#pragma once
// The ring pet material group "ring_pet_m": {"i": {"<index>": {"i": index, "c": count}}}.
#include "common_lib/save_data/save_group.h"

namespace vesk::contents::equipment::logic::ring_pet::material {

class ring_pet_material_info_manager;
using save_data = common_lib::save_data::save_group<ring_pet_material_info_manager, "ring_pet_m">;

}  // namespace vesk::contents::equipment::logic::ring_pet::material
