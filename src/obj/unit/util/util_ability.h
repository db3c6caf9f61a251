#pragma once
// The trigger service of battle abilities: the three tests every trigger asks before an
// ability acts (a probability roll, the use roll of one ability value for a living
// unit, the flag test of a unit's container), the dispatcher of abilities fired when
// their own cooldown ends, and the launchers they share (an ability fired as its skill,
// buffs, berserker mode, the gold shower). Process-wide and stateless.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace vesk::logic::ability {
class ability_stat_data;
}
namespace vesk::obj::unit {
class unit;
}

namespace vesk::obj::unit::util {

class util_ability {
 public:
  static util_ability& getInstance();

  // 1 or more always passes, 0 or less never (neither draws); else one uniform draw
  // from [0, 1) passes when it is not above the probability.
  bool is_prob_ok(double in_probability) const;
  // False for a missing record or unit or a dead unit (no draw); else the record's roll.
  bool is_enable_use(const ::vesk::logic::ability::ability_stat_data* in_record, const unit* in_unit, double in_ratio,
                     bool in_need_check_ratio) const;
  // True only for a flag ability (effect type 3) that the unit's container holds.
  bool has_ability(const unit* in_unit, int32_t in_ability_index) const;

  // Fires the ability behind a cooltime type that ran out and arms it again; false for
  // a type without a handled ability (the unit then tries to end a buff of that type).
  bool use_ability_when_cooltime_end(unit* in_unit, int32_t in_cooltime_type) const;
  // The ability as the skill the ability-to-skill converter names, at the targets its
  // search finds; in_is_once removes the ability once the skill was used.
  bool use_skill(unit* in_unit, const ::vesk::logic::ability::ability_stat_data* in_record, int32_t in_target_type,
                 bool in_is_once, bool in_is_force, double in_ratio_add = 0, double in_prob_new = -1) const;
  bool use_skill_using_target(unit* in_unit, const ::vesk::logic::ability::ability_stat_data* in_record,
                              const std::shared_ptr<unit>& in_target, bool in_is_once, bool in_is_force) const;
  bool berserker_mode_start(unit* in_unit, double in_probability, double in_duration, double in_attack_add = 0,
                            double in_attack_speed_add = 0, double in_defence_add = 0,
                            double in_move_speed_add = 0) const;
  // Id -1 removes no stat buff; the attack cooldown and the tint are reset either way.
  bool berserker_mode_end(unit* in_unit, int32_t in_id) const;
  // A dead unit holding the flag ability 28 loses it and comes back at full hp.
  bool use_revival(unit* in_unit) const;
  // A 1 s drum bomb of the maker under the target, when the target can be hurt now.
  bool make_drum_bomb(unit* in_maker, const unit& in_target) const;
  // The shield of ability 78 on the unit itself at the end of a revival.
  bool invincible_after_revival(unit* in_unit) const;
  // The bleeding that the thunder-black (98) and fireball (295) skills lay on their
  // targets; the buff step rolls its probability per target.
  bool use_bleeding_when_skill_use(unit* in_unit, const std::vector<std::shared_ptr<unit>>& in_targets,
                                   int32_t in_ability_index) const;

 private:
  util_ability() = default;
  bool use_buff(unit* in_unit, const ::vesk::logic::ability::ability_stat_data* in_record, int32_t in_buff_index,
                int32_t in_action_type, int32_t in_target_type, int32_t in_target_team) const;
  bool use_shield_lala(unit* in_unit, const ::vesk::logic::ability::ability_stat_data* in_record) const;
  // One monster of the maker's side; false at the live limit (max count above 0) of that
  // index and maker.
  bool make_monster(int32_t in_index, unit* in_maker, const ::vesk::logic::ability::ability_stat_data* in_record,
                    double in_life, bool in_is_force, double in_x, double in_y, int32_t in_max_count,
                    double in_attack_add = 0, double in_skill_attack_add = 0, double in_defence_add = 0,
                    double in_skill_defence_add = 0, double in_hp_add = 0) const;
  // A batch of in_count monsters after one roll, at the maker's y plus offsets -50, +50,
  // then growing by in_step after every second summon.
  bool make_batch(int32_t in_index, unit* in_maker, const ::vesk::logic::ability::ability_stat_data* in_record,
                  int32_t in_count, double in_x, double in_base_y, double in_step, int32_t in_max_count) const;
  // One field object beside the maker; false at the live limit (max count above 0).
  bool make_game_obj(int32_t in_index, unit* in_maker, const ::vesk::logic::ability::ability_stat_data* in_record,
                     double in_life, bool in_is_force, double in_y, int32_t in_max_count) const;
  // The skeleton king behind the maker when the opponents hold a boss (or ability 346).
  bool make_skeleton_king_in_boss_stage(unit* in_maker,
                                        const ::vesk::logic::ability::ability_stat_data* in_record) const;
  // The raccoon ghost in the sky with the player's Raccoon's stats, while the Raccoon is in
  // a party the stage uses; the maker's earlier one dies first.
  bool make_raccoon_ghost_when_raccon_is_party(unit* in_maker,
                                               const ::vesk::logic::ability::ability_stat_data* in_record) const;
  // A 1 s drum bomb under every opponent that can be hurt.
  bool use_drum_bomb_all(unit* in_maker, const ::vesk::logic::ability::ability_stat_data* in_record) const;
  // The handler of the ability index of the record; none: not fired, not rearmed.
  bool act(unit* in_unit, const ::vesk::logic::ability::ability_stat_data* in_record, bool& out_rearm) const;
  using handler = bool (*)(const util_ability&, unit*, const ::vesk::logic::ability::ability_stat_data*, bool&);
  static const std::unordered_map<int32_t, handler>& handlers();
};

}  // namespace vesk::obj::unit::util
