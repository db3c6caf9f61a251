/*
 * Works out the strength of a summoned monster and hands it to the target list to be built.
 * Everything is checked first, then an optional stat is derived from the maker's stat, the
 * monster's row, the caller's additions and the global buffs of the list's side. The damage
 * reduction is read from the maker's own abilities, and the list's make_item does the rest.
 */
#include "obj/monster/ui/monster_summon.h"

#include <memory>
#include <utility>

#include "common_lib/stage/stage_manager.h"
#include "logic/ability/ability_container.h"
#include "logic/global_buff/global_buff_ability_manager.h"
#include "obj/monster/logic/data/monster_data.h"
#include "obj/monster/logic/util/monster_manager.h"
#include "obj/monster/ui/monster.h"
#include "obj/monster/ui/monster_list_abstract.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/unit.h"

namespace vesk::obj::monster::ui {

bool monster_summon::make(int in_index, double in_x, double in_y, unit::unit* in_maker, unit::unit_list* in_list,
                          double in_atk, double in_skill_atk, double in_def, double in_skill_def, double in_hp,
                          double in_live_duration, bool in_use_maker_stat, std::any in_additional_info,
                          int in_make_type) {
  constexpr int ABILITY_SLIME_STAT_ADD = 288;
  constexpr int ABILITY_SUMMON_STAT_ADD_EXCEPT_SLIME = 290;
  constexpr int ABILITY_SUMMON_ATK_ADD = 354;
  constexpr int ABILITY_SUMMON_DEF_ADD = 355;
  constexpr int ABILITY_ATTACK_HURT_DAMAGE_REDUCE_SUMMON = 373;
  constexpr int ABILITY_SUMMON_STAT_ADD = 374;

  // A unit_list that is not a monster list casts to null and is refused like a missing maker.
  auto* list = dynamic_cast<monster_list_abstract*>(in_list);
  if (!in_maker || !list || !in_maker->ability_data()) return false;
  const auto& rules = logic::util::monster_manager::getInstance();
  auto record = rules.get_data(in_index);
  if (!record) return false;

  // Stays null without the maker's stat, so the summon buffs gathered below do not enter the order
  // in that case.
  std::shared_ptr<const unit::stat::unit_stat> stat;
  if (in_use_maker_stat) {
    if (!in_maker->stat()) return false;
    const int stage = static_cast<int>(common_lib::stage::stage_manager::getInstance().current_stage_id());
    const auto& buffs = ::vesk::logic::global_buff::global_buff_ability_manager::getInstance();
    auto side = [&](int in_ability) { return buffs.get_ratio(in_ability, stage, list->team(), 999, 1, -1, -1); };
    // Slimes and other monsters draw on different buffs, never both, on top of the one they share.
    // The sum raises all five ratios.
    const double common =
        side(ABILITY_SUMMON_STAT_ADD) +
        side(rules.is_slime(in_index) ? ABILITY_SLIME_STAT_ADD : ABILITY_SUMMON_STAT_ADD_EXCEPT_SLIME);
    // Ratios add up before they scale the maker's stat: a row hp ratio of 0.5, an addition of 0.1
    // and a common 0.2 give 0.8 of the maker's hp. Only attack and defence get a further buff of
    // their own.
    stat = rules.make_stat_using_unit(
        record->base_stat(), in_maker->stat(), record->attack_ratio() + in_atk + common + side(ABILITY_SUMMON_ATK_ADD),
        record->skill_attack_ratio() + in_skill_atk + common,
        record->defence_ratio() + in_def + common + side(ABILITY_SUMMON_DEF_ADD),
        record->skill_defence_ratio() + in_skill_def + common, record->hp_ratio() + in_hp + common);
  }
  // A negative ratio is passed on as 0, so it cannot turn the reduction into extra damage.
  const double reduction = in_maker->ability_data()->get_ratio(ABILITY_ATTACK_HURT_DAMAGE_REDUCE_SUMMON, true);
  return list->make_item(in_index, in_maker->lv(), 0, in_x, in_y, true, in_live_duration, in_make_type, in_maker->id(),
                         std::move(stat), false, std::move(in_additional_info),
                         reduction > 0 ? reduction : 0) != nullptr;
}

}  // namespace vesk::obj::monster::ui
