/*
 * Gathers the calls to the game's managers that the growth pages have in common, so a page needs
 * only a pet index, a text key or a callback. The functions keep no state of their own.
 * preview_stats does the most: it resolves the worn items and the stage once, then has the stats
 * worked out twice.
 */
#include "contents/pet/contents/growth/growth_util.h"

#include "common_lib/stage/stage_manager.h"
#include "logic/ability/ability_container.h"
#include "logic/battle/battle_manager.h"
#include "logic/lang/lang_manager.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/unit/info/pet_equipment_info.h"
#include "obj/unit/stat/unit_stat.h"
#include "sound/sound_manager.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::contents::pet::contents::growth {

// Negative indices are stopped here, so the pages' unset value of -1 does not reach the manager.
const vesk::obj::pet::logic::info::pet_info* growth_util::owned(int32_t in_pet_index) {
  if (in_pet_index < 0) return nullptr;
  return vesk::obj::pet::logic::info::pet_info_manager::getInstance().get_item(in_pet_index);
}

const std::string& growth_util::text(const char* in_key) {
  return vesk::logic::lang::lang_manager::getInstance().get_text_using_str(in_key);
}

bool growth_util::ask_confirm(const std::string& in_msg, std::function<void()> in_on_confirm) {
  return ui::popup::gpu::popup_manager::getInstance().show_common_confirm_popup(text("CONFIRM"), in_msg,
                                                                                std::move(in_on_confirm), true);
}

void growth_util::play_growth_effect() {
  vesk::logic::battle::battle_manager::getInstance().make_level_up_effect(-1, -1);
  sound::sound_manager::getInstance().play_effect(SOUND_LEVEL_UP);
}

// Both results use the same star, transcendence, ring, ring pet and stage, so they differ only by
// the two steps. For a pet at level 10 with 2 reinforcements and steps 1 and 0, out_now is asked
// for 10 and 2, out_next for 11 and 2. No step is capped at a maximum here, and both out pointers
// are passed on unchecked.
void growth_util::preview_stats(int32_t in_pet_index, const vesk::obj::pet::logic::info::pet_info& in_pet,
                                int32_t in_dungeon_index, bool in_is_party, int32_t in_lv_step,
                                int32_t in_reinforcement_step, vesk::obj::unit::stat::unit_stat* out_now,
                                vesk::obj::unit::stat::unit_stat* out_next) {
  constexpr int32_t TEAM_MY = 1;
  auto& pets = vesk::obj::pet::logic::pet_manager::getInstance();
  vesk::logic::ability::ability_container abilities;
  const auto* ring = in_pet.get_equipment_info_using_dungeon_index(in_dungeon_index);
  const auto* ring_pet = in_pet.get_ring_pet_info_using_dungeon_index(in_dungeon_index);
  // The current stage counts only for a pet in the party; otherwise -1 is passed in its place.
  const int32_t buff_dungeon =
      in_is_party ? static_cast<int32_t>(common_lib::stage::stage_manager::getInstance().current_stage_id()) : -1;
  const int32_t lv = in_pet.level();
  const int32_t r = in_pet.reinforcement_lv();
  pets.refresh_stat(in_pet_index, out_now, &abilities, lv, r, in_pet.star(), in_pet.transcedence_lv(), ring, ring_pet,
                    buff_dungeon, TEAM_MY);
  pets.refresh_stat(in_pet_index, out_next, &abilities, lv + in_lv_step, r + in_reinforcement_step, in_pet.star(),
                    in_pet.transcedence_lv(), ring, ring_pet, buff_dungeon, TEAM_MY);
}

}  // namespace vesk::contents::pet::contents::growth
