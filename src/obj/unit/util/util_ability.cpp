/*
 * Carries out unit abilities: mostly those that fire when their cooldown ends, plus revival,
 * bleeding on skill use and the berserker mode. use_ability_when_cooltime_end turns a cooltime
 * type into an ability index, fetches the unit's record, lets act() run the handler from a fixed
 * table, and then arms the cooldown again unless the handler declined. Handlers mostly choose
 * targets, positions, counts and limits, and pass them to shared helpers that cast a skill, apply
 * a buff or summon a monster or field object. Those helpers check the unit and record themselves,
 * and their in_is_force flag skips the record's own use check when a caller has already made it.
 * An ability record belongs to the unit's container and may vanish during an action, so indexes
 * are copied before acting.
 */
#include "obj/unit/util/util_ability.h"

#include <cmath>
#include <initializer_list>
#include <stdexcept>

#include "common_lib/stage/stage_manager.h"
#include "logic/ability/ability_container.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/battle/battle_manager.h"
#include "logic/converter/ability/converter_ability_skill_manager.h"
#include "logic/converter/ability/converter_cooltime_ability_manager.h"
#include "logic/game/game_etc_manager.h"
#include "logic/services/monster_service.h"
#include "logic/services/registry.h"
#include "obj/team/util/util_enemy_team.h"
#include "obj/team/util/util_team_abstract.h"
#include "obj/unit/cooltime/cooltime_enum.h"
#include "obj/unit/data/hurt_dps_data.h"
#include "obj/unit/game_obj_parts.h"
#include "obj/unit/owned_pet_parts.h"
#include "obj/unit/skill/skill_obj_parts.h"
#include "obj/unit/skill_record/local_data.h"
#include "obj/unit/skill_record/skill_data.h"
#include "obj/unit/skill_record/skill_effect_data.h"
#include "obj/unit/skill_record/skill_enum.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/stat/util/util_buff.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_list.h"
#include "obj/unit/unit_manager.h"
#include "obj/unit/util/util_skill.h"
#include "obj/unit/util/util_skill_target.h"
#include "platform/core/clock.h"

namespace vesk::obj::unit::util {

util_ability& util_ability::getInstance() {
  static util_ability instance;
  return instance;
}

// The two ends are settled without drawing a number. The lower one matters because the comparison
// below includes equality: a draw of exactly 0 would otherwise let a probability of 0 succeed.
bool util_ability::is_prob_ok(double in_probability) const {
  if (in_probability >= 1) return true;
  if (in_probability <= 0) return false;
  return platform::random() <= in_probability;
}

// Adds the null and dead checks to the record's own test, for handlers that hold a record but call
// no helper that would check the unit.
bool util_ability::is_enable_use(const ::vesk::logic::ability::ability_stat_data* in_record, const unit* in_unit,
                                 double in_ratio, bool in_need_check_ratio) const {
  if (!in_record || !in_unit || in_unit->is_dead()) return false;
  return in_record->is_enable_use(in_ratio, in_need_check_ratio);
}

bool util_ability::has_ability(const unit* in_unit, int32_t in_ability_index) const {
  if (in_ability_index < 0 || !in_unit || !in_unit->ability_data()) return false;
  return in_unit->ability_data()->has_ability(in_ability_index);
}

namespace {

using record_t = ::vesk::logic::ability::ability_stat_data;
using sk = ::vesk::obj::unit::skill_record::skill_enum;
using effect = ::vesk::obj::unit::skill_record::skill_effect_data;

// Buffs, pets, monsters, field objects and abilities are numbered separately, so equal values do
// not mean the same thing: 9 is both MONSTER_SLIME and GAME_OBJ_DRUM. A constant is meaningful
// only in the call that expects its kind.
constexpr int32_t BUFF_TIME_SLOW = 13;
constexpr int32_t BUFF_TINY = 20;
constexpr int32_t BUFF_SHIELD_PET_LALA = 29;
constexpr int32_t PET_LION = 54;
constexpr int32_t ABILITY_BERSERKER_MODE_PROB_ADD = 62;
constexpr int32_t ABILITY_BERSERKER_MODE_ATTACK_DAMAGE_ADD = 64;
constexpr int32_t ABILITY_BERSERKER_MODE_DURATION_ADD = 105;
constexpr int32_t ABILITY_TIME_SLOW_CHANGE_TARGET_ALL = 300;
constexpr int32_t GOLD_SHOWER_COUNT = 30;
constexpr int32_t BUFF_BLEEDING = 10;
constexpr int32_t ABILITY_REVIVAL_ONCE = 28;
constexpr int32_t ABILITY_SKILL_INVINCIBLE_AFTER_REVIVAL = 78;
constexpr int32_t ABILITY_BLEEDING_WHEN_SKILL_THUNDER_BLACK = 98;
constexpr int32_t ABILITY_BLEEDING_RATIO_ADD_WHEN_SKILL_THUNDER_BLACK = 99;
constexpr int32_t ABILITY_BLEEDING_PROB_ADD_WHEN_SKILL_THUNDER_BLACK = 356;
constexpr int32_t MONSTER_GOLEM = 2;
constexpr int32_t MONSTER_SLIME = 9;
constexpr int32_t MONSTER_MARTIN = 15;
constexpr int32_t MONSTER_MARTIN_MINI = 16;
constexpr int32_t MONSTER_MARTIN_BALL_BIG = 26;
constexpr int32_t MONSTER_SLIME_KING = 50;
constexpr int32_t ABILITY_GOLEM_ATK_ADD = 386;
constexpr int32_t ABILITY_MARTIN_COUNT_ADD = 284;
constexpr int32_t ABILITY_MARTIN_MINI_MAKE_COUNT_RANDOM_ADD = 61;
constexpr int32_t ABILITY_MARTIN_MINI_COUNT_ADD_TYPE2 = 383;
constexpr int32_t ABILITY_MARTIN_MINI_MAKE_PROB_ADD = 57;
constexpr int32_t ABILITY_MARTIN_BALL_COUNT_ADD = 468;
constexpr int32_t ABILITY_SLIME_KING_STAT_ADD = 287;
constexpr int32_t MONSTER_SKELETON_KING = 14;
constexpr int32_t ABILITY_MAKE_SKELETON_KING_IN_NORMAL_STAGE = 346;
constexpr int32_t ABILITY_SKELETON_KING_DURATION_INFINITY = 347;
constexpr int32_t ABILITY_DRUM_BUMB_ATK_ADD = 339;
constexpr int32_t GAME_OBJ_GHOST = 1;
constexpr int32_t GAME_OBJ_SLIME_KING = 2;
constexpr int32_t GAME_OBJ_RACCOON_GHOST = 3;
constexpr int32_t GAME_OBJ_DRAGON_GHOST = 4;
constexpr int32_t GAME_OBJ_DRUM = 9;
constexpr int32_t PET_RACCOON = 45;
// Used as the bomb's lifetime in place of the ability record's duration.
constexpr double DRUM_BOMB_LIFE_SEC = 1;

// Both helpers supply just an x coordinate; the handlers and make methods choose the y themselves.
double front(const unit& in_unit) { return unit_manager::getInstance().new_pos_x_from_unit_forward(&in_unit); }
double back(const unit& in_unit) { return unit_manager::getInstance().new_pos_x_from_unit(&in_unit); }

// The maker's origin stats a summoned field object takes its shares of.
game_obj_parts::stats origin_stats(const unit& in_unit) {
  const auto* st = in_unit.stat();
  // Without stats the result is a default-built set, so the make methods test stat() first and
  // refuse before they get here. The order of the five values below must match the fields of
  // game_obj_parts::stats.
  if (!st) return {};
  return {st->origin_attack_add_infinity(), st->origin_skill_attack_add_infinity(), st->origin_defence(),
          st->origin_skill_defence(), st->origin_hp()};
}

// These two values are written into an effect when it is built, so the effect carries the caster's
// strength at that moment.
double skill_attack(const unit& in_unit) { return in_unit.stat() ? in_unit.stat()->skill_attack() : 0; }
double origin_skill_attack(const unit& in_unit) {
  return in_unit.stat() ? in_unit.stat()->origin_skill_attack_add_infinity() : 0;
}

}  // namespace

// The result tells more than whether the effect worked. If the handler leaves the cooldown to be
// armed again, the answer is true even when its check failed: ability 171 without a target returns
// false from act(), yet this method arms it and returns true. For a handler that clears the flag,
// its own result is returned.
bool util_ability::use_ability_when_cooltime_end(unit* in_unit, int32_t in_cooltime_type) const {
  if (!in_unit || !in_unit->ability_data()) return false;
  const int id = ::vesk::logic::converter::ability::converter_cooltime_ability_manager::getInstance().get_ability_type(
      in_cooltime_type);
  // A cooltime type that belongs to no ability ends here, before the container is asked.
  if (id < 0) return false;
  const auto* record = in_unit->ability_data()->get_ability_stat_data(id);
  if (!record) return false;
  // Arming again is the default; a handler has to opt out, and act() opts out for an index it does
  // not know.
  bool rearm = true;
  const bool done = act(in_unit, record, rearm);
  if (!rearm) return done;
  // The record may have gone with its unit's container; arm what is still there.
  if (const auto* again = in_unit->ability_data() ? in_unit->ability_data()->get_ability_stat_data(id) : nullptr)
    in_unit->check_add_ability_cooltime(again);
  return true;
}

// The abilities fired when their cooldown ends, by ability index. A handler clears
// out_rearm for an ability used once per arming.
const std::unordered_map<int32_t, util_ability::handler>& util_ability::handlers() {
  // Built once, on the first call, by a lambda that is invoked on the spot, and then shared by all
  // units. The handlers therefore receive the unit and record as arguments and keep nothing
  // between calls.
  static const std::unordered_map<int32_t, handler> table = [] {
    std::unordered_map<int32_t, handler> t;
    // Registers one function under several indexes. A duplicate throws on the first use of the
    // table, not at program start, and since the static is then still uninitialised the next call
    // builds it again and throws again.
    const auto add = [&t](std::initializer_list<int32_t> in_indexes, handler in_fn) {
      for (int32_t i : in_indexes) {
        // An index given twice would silently keep its first handler.
        if (!t.emplace(i, in_fn).second) throw std::logic_error("util_ability: ability handled twice");
      }
    };
    using self_t = const util_ability&;
    using bm = ::vesk::logic::battle::battle_manager;
    add({3}, [](self_t self, unit* in_unit, const record_t* in_record, bool& out_rearm) {
      // The gold shower, once per arming.
      out_rearm = false;
      // The flag is cleared before this check, so a failed check uses up the arming as well.
      if (!self.is_enable_use(in_record, in_unit, 1, false)) return false;
      return bm::getInstance().make_reward_gold_shower(GOLD_SHOWER_COUNT);
    });
    add({11}, [](self_t self, unit* in_unit, const record_t* in_record, bool&) {
      // Time slow: one enemy, or all of them with ability 300.
      const bool all = self.is_prob_ok(in_unit->ability_data()->get_prob(ABILITY_TIME_SLOW_CHANGE_TARGET_ALL));
      return self.use_buff(in_unit, in_record, BUFF_TIME_SLOW, sk::ACTION_TYPE_SUB,
                           all ? sk::TARGET_TYPE_ALL : sk::TARGET_TYPE_ONE, sk::TARGET_TEAM_ENEMY);
    });
    add({171}, [](self_t self, unit* in_unit, const record_t* in_record, bool&) {
      return self.use_buff(in_unit, in_record, BUFF_TINY, sk::ACTION_TYPE_SUB, sk::TARGET_TYPE_ONE,
                           sk::TARGET_TEAM_ENEMY);
    });
    // This entry and the similar ones below differ in the targets they name. Which skill is cast
    // does not show here: use_skill looks it up from the ability index, so adding an index also
    // requires a mapping in the converter.
    add({12, 13, 39, 58, 65, 93, 121, 165, 360}, [](self_t self, unit* in_unit, const record_t* in_record, bool&) {
      return self.use_skill(in_unit, in_record, sk::TARGET_TYPE_ALL, false, false);
    });
    add({50, 72, 114, 117, 273, 274, 303}, [](self_t self, unit* in_unit, const record_t* in_record, bool&) {
      return self.use_skill(in_unit, in_record, sk::TARGET_TYPE_MYSELF, false, false);
    });
    add({107}, [](self_t self, unit* in_unit, const record_t* in_record, bool&) {
      // A 5-star Irene on the side raises the heal to 0.1.
      const bool irene = bm::getInstance().is_5star_irene_exist(in_unit->team());
      // The difference is added back to the record's ratio in use_skill, so the effect lands on
      // 0.1: a record ratio of 0.06 gives an addition of 0.04. Without Irene nothing is added.
      return self.use_skill(in_unit, in_record, sk::TARGET_TYPE_MYSELF, false, false,
                            irene ? 0.1 - in_record->ratio() : 0);
    });
    add({280}, [](self_t self, unit* in_unit, const record_t* in_record, bool&) {
      // The last argument puts probability 1 into the effect in place of the record's. The
      // record's own use check still comes first, since the force flag is false.
      return self.use_skill(in_unit, in_record, sk::TARGET_TYPE_ALL, false, false, 0, 1);
    });
    add({292}, [](self_t self, unit* in_unit, const record_t* in_record, bool&) {
      return self.use_skill(in_unit, in_record, sk::TARGET_TYPE_SKY, false, false);
    });
    add({379}, [](self_t self, unit* in_unit, const record_t* in_record, bool&) {
      return self.use_skill(in_unit, in_record, sk::TARGET_TYPE_PET_ALL_EXCEPT_PET_DEFENCE_TYPE, false, false);
    });
    add({19}, [](self_t self, unit* in_unit, const record_t* in_record, bool&) {
      // This berserker mode strengthens the attack through ability 64, and the other three
      // additions stay 0.
      return self.berserker_mode_start(
          in_unit, in_record->probability(), in_record->duration(),
          in_unit->ability_data()->get_ratio(ABILITY_BERSERKER_MODE_ATTACK_DAMAGE_ADD, true), 0, 0, 0);
    });
    add({135}, [](self_t self, unit* in_unit, const record_t* in_record, bool&) {
      // Here the record's ratio goes to attack speed and move speed, while attack and defence keep
      // their base values.
      return self.berserker_mode_start(in_unit, in_record->probability(), in_record->duration(), 0, in_record->ratio(),
                                       0, in_record->ratio());
    });
    // The record is not consulted; the unit itself decides whether its unique ability can be used.
    add({157},
        [](self_t, unit* in_unit, const record_t*, bool&) { return in_unit->check_use_character_unique_ability(); });
    add({358, 371, 376}, [](self_t self, unit* in_unit, const record_t* in_record, bool&) {
      return self.use_shield_lala(in_unit, in_record);
    });
    add({21}, [](self_t self, unit* in_unit, const record_t* in_record, bool&) {
      // A slime in front, at most 4 of this maker alive.
      return self.make_monster(MONSTER_SLIME, in_unit, in_record, in_record->duration(), false, front(*in_unit),
                               in_unit->y() - 50, 4);
    });
    add({380}, [](self_t self, unit* in_unit, const record_t* in_record, bool&) {
      // A golem in front, at most 2.
      return self.make_monster(MONSTER_GOLEM, in_unit, in_record, in_record->duration(), false, front(*in_unit),
                               in_unit->y() - 50, 2, in_unit->ability_data()->get_ratio(ABILITY_GOLEM_ATK_ADD, true));
    });
    add({46}, [](self_t self, unit* in_unit, const record_t* in_record, bool&) {
      // The Martin in front, a second one with ability 284 at exactly 1.
      const int32_t count = 1 + (in_unit->ability_data()->get_ratio(ABILITY_MARTIN_COUNT_ADD, true) == 1 ? 1 : 0);
      // One Martin stands at y - 50 and a second at y + 50. The step of 50 would matter from the
      // third on, and the final 0 means no limit on the number alive.
      return self.make_batch(MONSTER_MARTIN, in_unit, in_record, count, front(*in_unit), in_unit->y(), 50, 0);
    });
    add({382, 30, 59}, [](self_t self, unit* in_unit, const record_t* in_record, bool&) {
      // Martin minis behind; the maker's old ones leave first.
      auto list = bm::getInstance().get_monster_list_using_team(in_unit->team());
      if (list) list->remove_item_using_index_and_maker_id(MONSTER_MARTIN_MINI, in_unit->id(), true);
      int32_t count = in_record->index() == 382 ? 1 : 2;
      if (self.has_ability(in_unit, ABILITY_MARTIN_MINI_MAKE_COUNT_RANDOM_ADD))
        count += static_cast<int32_t>(std::floor(1 + platform::random() + 0.5));
      count += static_cast<int32_t>(
          std::floor(in_unit->ability_data()->get_ratio(ABILITY_MARTIN_MINI_COUNT_ADD_TYPE2, true)));
      // Ability 57 lets the minis come without the record's check. make_batch leaves minis
      // unchecked for this reason, so the decision has to be made here.
      if (!self.has_ability(in_unit, ABILITY_MARTIN_MINI_MAKE_PROB_ADD) && !in_record->is_enable_use(1, false))
        return false;
      return self.make_batch(MONSTER_MARTIN_MINI, in_unit, in_record, count, back(*in_unit), in_unit->y(), 20, 0);
    });
    add({283}, [](self_t self, unit* in_unit, const record_t* in_record, bool&) {
      // Martin balls behind in the sky, at most 10 alive.
      const int32_t count =
          2 + static_cast<int32_t>(std::floor(in_unit->ability_data()->get_ratio(ABILITY_MARTIN_BALL_COUNT_ADD, true)));
      // The balls spread around the middle of the sky and not around the maker's y. The limit of
      // 10 is tested before each ball, so a batch may come out smaller than count: with 10 alive
      // none is added.
      return self.make_batch(MONSTER_MARTIN_BALL_BIG, in_unit, in_record, count, back(*in_unit),
                             ::vesk::logic::game::game_etc_manager::getInstance().sky_pos_y_mid(), 40, 10);
    });
    add({106}, [](self_t self, unit* in_unit, const record_t* in_record, bool& out_rearm) {
      // The slime king in front, once per arming.
      out_rearm = false;
      // A single ratio raises all five stats of the king alike.
      const double add = in_unit->ability_data()->get_ratio(ABILITY_SLIME_KING_STAT_ADD, true);
      return self.make_monster(MONSTER_SLIME_KING, in_unit, in_record, in_record->duration(), false, front(*in_unit),
                               in_unit->y() - 50, 1, add, add, add, add, add);
    });
    add({96}, [](self_t self, unit* in_unit, const record_t* in_record, bool& out_rearm) {
      // The skeleton king behind, in boss stages or with ability 346.
      out_rearm = false;
      return self.make_skeleton_king_in_boss_stage(in_unit, in_record);
    });
    add({54, 35}, [](self_t self, unit* in_unit, const record_t* in_record, bool&) {
      // Ghosts beside the maker, one roll for the batch.
      if (!in_record->is_enable_use(1, false)) return false;
      const int count = in_record->index() == 35 ? 2 : 1;
      double dy = -50;
      // The offset changes sign each round: ability 54 puts its ghost at y - 50, and ability 35
      // adds a second at y + 50. The result is true once the check has passed, whether or not a
      // ghost could be placed.
      for (int k = 0; k < count; ++k, dy = -dy)
        self.make_game_obj(GAME_OBJ_GHOST, in_unit, in_record, in_record->duration(), true, in_unit->y() + dy, 0);
      return true;
    });
    add({271, 368}, [](self_t self, unit* in_unit, const record_t* in_record, bool& out_rearm) {
      // The slime king object (271) and the dragon ghost (368), each spent by its use.
      out_rearm = false;
      const bool slime = in_record->index() == 271;
      // Copied now because removing the ability below may end the record; in_record must not be
      // read after that.
      const int32_t id = static_cast<int32_t>(in_record->index());
      const bool made = self.make_game_obj(slime ? GAME_OBJ_SLIME_KING : GAME_OBJ_DRAGON_GHOST, in_unit, in_record,
                                           in_record->duration(), false, in_unit->y() + (slime ? -50 : 50), 1);
      // The ability is removed only when the object was really made. The container is looked up
      // again, since making the object may have changed the unit.
      if (made && in_unit->ability_data()) in_unit->ability_data()->remove_item(id);
      return made;
    });
    add({359}, [](self_t self, unit* in_unit, const record_t* in_record, bool&) {
      return self.make_raccoon_ghost_when_raccon_is_party(in_unit, in_record);
    });
    add({85}, [](self_t self, unit* in_unit, const record_t* in_record, bool&) {
      return self.use_drum_bomb_all(in_unit, in_record);
    });
    return t;
  }();
  return table;
}

bool util_ability::act(unit* in_unit, const record_t* in_record, bool& out_rearm) const {
  const auto& table = handlers();
  auto it = table.find(in_record->index());
  // An index without a handler does nothing and is not armed again, so its cooldown does not keep
  // running for no effect.
  if (it == table.end()) {
    out_rearm = false;
    return false;
  }
  return it->second(*this, in_unit, in_record, out_rearm);
}

// Casts the skill that belongs to an ability, with the ability's numbers in place of a learned
// skill's. in_ratio_add is added to the record's ratio, and in_prob_new replaces its probability
// when above 0. False means that nothing was cast, except with in_is_once, where the result also
// depends on the removal.
bool util_ability::use_skill(unit* in_unit, const record_t* in_record, int32_t in_target_type, bool in_is_once,
                             bool in_is_force, double in_ratio_add, double in_prob_new) const {
  if (!in_unit || !in_record) return false;
  // Force skips this check alone; stats, a mapped skill index and a skill record are still
  // required.
  if (!in_is_force && !in_record->is_enable_use(1, false)) return false;
  if (!in_unit->stat()) return false;
  const int32_t index =
      ::vesk::logic::converter::ability::converter_ability_skill_manager::getInstance().get_skill_index(
          in_record->index());
  if (index < 0) return false;
  const auto record = ::vesk::obj::unit::skill_record::local_data::getInstance().get_data_using_index(index);
  if (!record) return false;
  // Stays null when make_dps_data yields nothing for this buff, so the effect then carries no
  // damage-over-time data.
  std::unique_ptr<data::hurt_dps_data> dps;
  if (auto made = stat::util::util_buff::make_dps_data(in_unit->stat(), in_unit->unit_type(), in_unit->index(),
                                                       record->buff_index(), in_record->ratio()))
    dps = std::make_unique<data::hurt_dps_data>(*made);
  const double probability = in_prob_new > 0 ? in_prob_new : in_record->probability();
  // The duration is not taken straight from the record: the skill parts receive it together with
  // the unit's abilities and team and return the one to use. use_skill_using_target passes the
  // record's duration unchanged.
  const double duration = skill::joined_skill_obj_parts().get_duration(index, in_unit->ability_data(),
                                                                       in_record->duration(), in_unit->team());
  auto values = std::make_shared<const effect>(index, duration, in_record->ratio() + in_ratio_add, probability,
                                               record->buff_index(), std::move(dps), 0, false, skill_attack(*in_unit),
                                               origin_skill_attack(*in_unit), true);
  // The index is saved before the cast, because the cast may change the container that owns
  // in_record.
  const int32_t id = in_record->index();
  if (!util_skill::getInstance().use_skill_using_data(in_unit, record.get(), std::move(values), in_target_type, 0,
                                                      true))
    return false;
  // A one-time ability is removed only after a successful cast, so a failed one keeps it for
  // another try. If the container is gone by now the result is false although the skill was cast.
  if (in_is_once) return in_unit->ability_data() && in_unit->ability_data()->remove_item(id);
  return true;
}

// The counterpart of use_skill for a target the caller has already chosen, so no search takes
// place. It builds the effect from the plain record values, without added ratio, replaced
// probability or dps data.
bool util_ability::use_skill_using_target(unit* in_unit, const record_t* in_record,
                                          const std::shared_ptr<unit>& in_target, bool in_is_once,
                                          bool in_is_force) const {
  if (!in_unit || !in_record || !in_target) return false;
  if (!in_is_force && !in_record->is_enable_use(1, false)) return false;
  if (!in_unit->stat()) return false;
  const int32_t index =
      ::vesk::logic::converter::ability::converter_ability_skill_manager::getInstance().get_skill_index(
          in_record->index());
  const auto record =
      index < 0 ? nullptr : ::vesk::obj::unit::skill_record::local_data::getInstance().get_data_using_index(index);
  if (!record) return false;
  auto values = std::make_shared<const effect>(index, in_record->duration(), in_record->ratio(),
                                               in_record->probability(), record->buff_index(), nullptr, 0, false,
                                               skill_attack(*in_unit), origin_skill_attack(*in_unit), true);
  const int32_t id = in_record->index();
  if (!util_skill::getInstance().use_skill_using_target_with_data(
          in_unit, record.get(), {in_target}, false, std::move(values), sk::TARGET_TYPE_ONE, true, 0, true))
    return false;
  if (in_is_once) return in_unit->ability_data() && in_unit->ability_data()->remove_item(id);
  return true;
}

// Applies a buff directly, without a skill behind it: the -1 passed to the target search and to
// the effect stands where a skill index would go. The action, target type and team arguments only
// steer the search.
bool util_ability::use_buff(unit* in_unit, const record_t* in_record, int32_t in_buff_index, int32_t in_action_type,
                            int32_t in_target_type, int32_t in_target_team) const {
  if (!in_unit || in_unit->is_dead() || !in_record) return false;
  if (!in_record->is_enable_use(1, false) || !in_unit->stat()) return false;
  const auto targets = util_skill_target::getInstance().find_target(
      in_unit->team_for_find_target(), in_unit, -1, in_action_type, in_target_type, in_target_team, true);
  if (targets.empty()) return false;
  // One effect on the stack serves all targets. do_buff receives its address, which is good until
  // this method returns.
  const effect values(-1, in_record->duration(), in_record->ratio(), in_record->probability(), in_buff_index, nullptr,
                      0, false, skill_attack(*in_unit), origin_skill_attack(*in_unit), true);
  for (const auto& target : targets) stat::util::util_buff::getInstance().do_buff(target.get(), in_unit, &values);
  // Reports that targets were found and handled; what do_buff answered for each is not looked at.
  return true;
}

// Three abilities share this shield and differ in who receives it. For 358 it is the pet PET_LION,
// if the side has one; for 371 and 376 it is the unit itself, provided that a matching pet is on
// its side.
bool util_ability::use_shield_lala(unit* in_unit, const record_t* in_record) const {
  if (!in_unit || in_unit->is_dead() || !in_record || !in_record->is_enable_use(1, false)) return false;
  const auto* side = ::vesk::logic::battle::battle_manager::getInstance().get_util_team(in_unit->team());
  if (!side) return false;
  unit* target = nullptr;
  // Declared outside the switch so that it still owns the pet when the raw target pointer is used
  // below. Inside the case it would let go before do_buff runs.
  std::shared_ptr<unit> lion;
  switch (in_record->index()) {
    case 358:
      lion = side->get_unit(unit_enum::UNIT_TYPE_PET, PET_LION, false, false);
      target = lion.get();
      break;
    case 371:
      if (side->is_unit_exist(unit_enum::UNIT_TYPE_PET, 0, 0)) target = in_unit;
      break;
    default:  // 376
      if (side->is_unit_exist(unit_enum::UNIT_TYPE_PET, -1, 4)) target = in_unit;
      break;
  }
  if (!target) return false;
  // The shield needs no attack values, so both are 0, unlike the effect built in use_buff.
  const effect values(-1, in_record->duration(), in_record->ratio(), in_record->probability(), BUFF_SHIELD_PET_LALA,
                      nullptr, 0, false, 0, 0, true);
  return stat::util::util_buff::getInstance().do_buff(target, in_unit, &values);
}

// Summons one monster for the maker's side, with the maker's position already turned into x and y
// by the caller. in_max_count of 0 means no limit, and the five additions are passed on unchanged.
// The count is taken by maker, so two units with the same ability do not use up each other's
// limit.
bool util_ability::make_monster(int32_t in_index, unit* in_maker, const record_t* in_record, double in_life,
                                bool in_is_force, double in_x, double in_y, int32_t in_max_count, double in_attack_add,
                                double in_skill_attack_add, double in_defence_add, double in_skill_defence_add,
                                double in_hp_add) const {
  if (!in_maker || in_maker->is_dead() || !in_record) return false;
  if (!in_is_force && !in_record->is_enable_use(1, false)) return false;
  // The summon goes into the list of the maker's own team. The local shared pointer keeps that
  // list alive while the service works with the raw pointer it is given.
  auto list = ::vesk::logic::battle::battle_manager::getInstance().get_monster_list_using_team(in_maker->team());
  if (!list) return false;
  // Only the living, shown summons of this maker count against its limit.
  if (in_max_count > 0 && list->get_same_unit_count(in_index, in_maker->id()) >= in_max_count) return false;
  return ::vesk::logic::services::monsters().make_monster_using_summon({.monster_index = in_index,
                                                                        .x = in_x,
                                                                        .y = in_y,
                                                                        .maker = in_maker,
                                                                        .list = list.get(),
                                                                        .attack_add = in_attack_add,
                                                                        .skill_attack_add = in_skill_attack_add,
                                                                        .defence_add = in_defence_add,
                                                                        .skill_defence_add = in_skill_defence_add,
                                                                        .hp_add = in_hp_add,
                                                                        .live_duration = in_life});
}

// Places in_count monsters alternately above and below in_base_y, all at the same x. It returns
// true once the check has passed, even if the limit or a dead maker kept make_monster from adding
// any.
bool util_ability::make_batch(int32_t in_index, unit* in_maker, const record_t* in_record, int32_t in_count,
                              double in_x, double in_base_y, double in_step, int32_t in_max_count) const {
  if (!in_maker || !in_record) return false;
  // Martin minis roll before their old ones leave; the other batches roll here, once.
  if (in_index != MONSTER_MARTIN_MINI && !in_record->is_enable_use(1, false)) return false;
  // The sign flips after each monster and the distance grows after each pair. With a step of 20
  // the offsets run -50, 50, -70, 70, -90.
  double offset = -50;
  for (int32_t k = 0; k < in_count; ++k) {
    // Forced, because the batch was checked once already; the limit still applies to each monster.
    make_monster(in_index, in_maker, in_record, in_record->duration(), true, in_x, in_base_y + offset, in_max_count);
    offset = -offset;
    // The offset has just been flipped, so the step must follow its new sign: after 50 it is -50,
    // and subtracting 20 gives -70. Adding a fixed step would move the monster closer.
    if (k % 2 == 1) offset += offset < 0 ? -in_step : in_step;
  }
  return true;
}

// Makes one field object behind the maker and hands it the maker's origin stats, id and level. The
// id is what get_same_unit_count uses later to find this maker's objects, and a limit of 0 allows
// any number.
bool util_ability::make_game_obj(int32_t in_index, unit* in_maker, const record_t* in_record, double in_life,
                                 bool in_is_force, double in_y, int32_t in_max_count) const {
  if (!in_maker || in_maker->is_dead() || !in_record) return false;
  if (!in_is_force && !in_record->is_enable_use(1, false)) return false;
  // Refused here because origin_stats would otherwise quietly supply default values for a maker
  // without stats.
  if (!in_maker->stat()) return false;
  auto list = game_obj_parts::list_of_team(in_maker->team());
  if (!list) return false;
  if (in_max_count > 0 && list->get_same_unit_count(in_index, in_maker->id()) >= in_max_count) return false;
  return joined_game_obj_parts().make_game_obj(in_index, in_maker->id(), in_maker->lv(), 0, 0, 0, back(*in_maker), in_y,
                                               *list, origin_stats(*in_maker), in_life, {}, {}, true, true, in_maker);
}

bool util_ability::make_skeleton_king_in_boss_stage(unit* in_maker, const record_t* in_record) const {
  if (!in_maker || !in_record || !in_maker->ability_data()) return false;
  const auto& abilities = *in_maker->ability_data();
  const bool boss_stage = team::util::util_enemy_team::getInstance().has_boss();
  // Outside a boss stage ability 346 must have a ratio above 0, otherwise no king is made.
  if (!boss_stage && abilities.get_ratio(ABILITY_MAKE_SKELETON_KING_IN_NORMAL_STAGE, true) <= 0) return false;
  const double life =
      abilities.get_ratio(ABILITY_SKELETON_KING_DURATION_INFINITY, true) > 0 ? -1 : in_record->duration();
  // The force flag is false, so the record's check still happens inside make_monster, after the
  // stage test. The limit allows one king per maker.
  return make_monster(MONSTER_SKELETON_KING, in_maker, in_record, life, false, back(*in_maker), in_maker->y() - 50, 1);
}

// Replaces the maker's raccoon ghost with a new one. The record's use check is not asked here, so
// the presence of the pet in the current stage's party decides, and the record supplies just the
// duration.
bool util_ability::make_raccoon_ghost_when_raccon_is_party(unit* in_maker, const record_t* in_record) const {
  if (!in_maker || !in_record) return false;
  const int stage = static_cast<int>(common_lib::stage::stage_manager::getInstance().current_stage_id());
  // The player's own Raccoon lends its stats, whichever side the maker stands on.
  auto& pets = joined_owned_pet_parts();
  if (!pets.check_is_party(PET_RACCOON, stage)) return false;
  const auto* st = pets.owned_stat(PET_RACCOON);
  if (!st) return false;
  auto list = game_obj_parts::list_of_team(in_maker->team());
  if (!list) return false;
  // The old ghost is removed after the tests above, so a missing pet, stat or list leaves it
  // standing. Removing it before the new one is made keeps the two from overlapping.
  list->remove_item_using_index_and_maker_id(GAME_OBJ_RACCOON_GHOST, in_maker->id(), true);
  // Stats come from the pet, while id, level and x position come from the maker; the id lets the
  // removal above find this ghost next time.
  return joined_game_obj_parts().make_game_obj(
      GAME_OBJ_RACCOON_GHOST, in_maker->id(), in_maker->lv(), 0, 0, 0, back(*in_maker),
      ::vesk::logic::game::game_etc_manager::getInstance().sky_pos_y_mid(), *list,
      {st->origin_attack_add_infinity(), st->origin_skill_attack_add_infinity(), st->origin_defence(),
       st->origin_skill_defence(), st->origin_hp()},
      in_record->duration(), {}, {}, true, true, in_maker);
}

// Puts a bomb on the opponents the side reports, with one record check for the whole volley. True
// means there were opponents to try, since make_drum_bomb may still refuse some of them.
bool util_ability::use_drum_bomb_all(unit* in_maker, const record_t* in_record) const {
  if (!in_maker || !in_record || !in_record->is_enable_use(1, false)) return false;
  if (!in_maker->stat() || !in_maker->ability_data()) return false;
  auto& battle = ::vesk::logic::battle::battle_manager::getInstance();
  auto list = game_obj_parts::list_of_team(in_maker->team());
  // Two sides are involved: the bombs join the list of the maker's own team, while the opponents
  // follow from team_for_find_target(), which is asked separately and need not be the same team.
  auto* opponents = battle.get_opponent_util_team(in_maker->team_for_find_target());
  if (!list || !opponents) return false;
  const auto targets = opponents->get_unit_vec(true, in_maker, false);
  if (!targets || targets->empty()) return false;
  for (const auto& target : *targets)
    if (target) make_drum_bomb(in_maker, *target);
  return true;
}

// Repeats the maker's checks because it can be called without use_drum_bomb_all, and makes no
// record check of its own.
bool util_ability::make_drum_bomb(unit* in_maker, const unit& in_target) const {
  // Cloaked, flat or hidden opponents get no bomb.
  if (!in_maker || !in_maker->stat() || !in_maker->ability_data() || !in_target.is_hurt_enable()) return false;
  auto list = game_obj_parts::list_of_team(in_maker->team());
  if (!list) return false;
  const double attack_add = in_maker->ability_data()->get_ratio(ABILITY_DRUM_BUMB_ATK_ADD, true);
  // The bomb appears at the target's x and 20 beyond its y, not beside the maker. Its base stats
  // are the maker's; ability 339 fills just the first slot of the additions, which is the attack.
  return joined_game_obj_parts().make_game_obj(GAME_OBJ_DRUM, in_maker->id(), in_maker->lv(), 0, 0, 0, in_target.x(),
                                               in_target.y() + 20, *list, origin_stats(*in_maker), DRUM_BOMB_LIFE_SEC,
                                               {}, {attack_add, 0, 0, 0, 0}, true, true, in_maker);
}

// Works only on a unit that is already dead, unlike the other actions here, which refuse a dead
// one or leave the matter to their helpers.
bool util_ability::use_revival(unit* in_unit) const {
  if (!in_unit || !in_unit->is_dead() || !in_unit->ability_data()) return false;
  if (!has_ability(in_unit, ABILITY_REVIVAL_ONCE)) return false;
  // Removed before the unit is revived, so a second death cannot use the same ability again. It is
  // spent even if revival() reports failure.
  in_unit->ability_data()->remove_item(ABILITY_REVIVAL_ONCE);
  return in_unit->revival(1, true);
}

// Casts the skill of ability 78 on the unit itself. It belongs after a successful use_revival, and
// it does not remove the ability, so a later revival can use it again.
bool util_ability::invincible_after_revival(unit* in_unit) const {
  if (!in_unit || !in_unit->ability_data()) return false;
  const auto* record = in_unit->ability_data()->get_ability_stat_data(ABILITY_SKILL_INVINCIBLE_AFTER_REVIVAL);
  return record && use_skill(in_unit, record, sk::TARGET_TYPE_MYSELF, false, false);
}

// Puts bleeding on targets a skill has already picked. The record's use check is not called; the
// probability travels inside the effect instead. False means missing data or no targets, not that
// a target resisted.
bool util_ability::use_bleeding_when_skill_use(unit* in_unit, const std::vector<std::shared_ptr<unit>>& in_targets,
                                               int32_t in_ability_index) const {
  if (!in_unit || in_ability_index < 0 || !in_unit->stat() || in_targets.empty() || !in_unit->ability_data())
    return false;
  const auto& abilities = *in_unit->ability_data();
  const auto* record = abilities.get_ability_stat_data(in_ability_index);
  if (!record) return false;
  double ratio = record->ratio();
  double probability = record->probability();
  // Abilities 99 and 356 strengthen ability 98 alone. A record ratio of 0.2 with an extra 0.1
  // bleeds at 0.3, and the probability is raised in the same way.
  if (in_ability_index == ABILITY_BLEEDING_WHEN_SKILL_THUNDER_BLACK) {
    ratio += abilities.get_ratio(ABILITY_BLEEDING_RATIO_ADD_WHEN_SKILL_THUNDER_BLACK, true);
    probability += abilities.get_ratio(ABILITY_BLEEDING_PROB_ADD_WHEN_SKILL_THUNDER_BLACK, true);
  }
  // Built after the additions, so the damage data and the effect below use the same raised ratio.
  const auto source = stat::util::util_buff::make_dps_data(in_unit->stat(), in_unit->unit_type(), in_unit->index(),
                                                           BUFF_BLEEDING, ratio);
  const effect values(-1, record->duration(), ratio, probability, BUFF_BLEEDING,
                      source ? std::make_unique<data::hurt_dps_data>(*source) : nullptr, 0, false,
                      skill_attack(*in_unit), origin_skill_attack(*in_unit), true);
  // The targets share one effect, and empty entries in the vector are skipped.
  for (const auto& target : in_targets)
    if (target) stat::util::util_buff::getInstance().do_buff(target.get(), in_unit, &values);
  return true;
}

// Starts the mode by adding one timed cooltime and tying four stat buffs to its id. The four
// addition arguments come on top of fixed base values, so passing 0 still gives the basic mode.
bool util_ability::berserker_mode_start(unit* in_unit, double in_probability, double in_duration, double in_attack_add,
                                        double in_attack_speed_add, double in_defence_add,
                                        double in_move_speed_add) const {
  if (!in_unit || !in_unit->ability_data()) return false;
  auto& abilities = *in_unit->ability_data();
  // Ability 62 adds directly to the chance: 0.1 with an extra 0.05 succeeds on draws up to 0.15.
  const double p = in_probability + abilities.get_ratio(ABILITY_BERSERKER_MODE_PROB_ADD, false);
  if (platform::random() > p) return false;
  if (!in_unit->stat() || in_unit->is_dead() || !in_unit->is_action_enable_state()) return false;
  const double d = in_duration + abilities.get_ratio(ABILITY_BERSERKER_MODE_DURATION_ADD, true);
  // The returned id is the key for the buffs below, and berserker_mode_end needs the same id to
  // take them off. On a negative id no buff is applied, since nothing would mark its end.
  const int id = in_unit->add_cooltime(cooltime::cooltime_enum::TYPE_BUFF_BERSERKER_MODE, d, true, true, false, false);
  if (id < 0) return false;
  auto* stats = in_unit->stat();
  // A running berserker mode keeps its first values: a held buff id is refused.
  stats->buff_attack(0.1 + in_attack_add, id);
  // For ability 135 with a ratio of 0.5 the values are attack 0.1, attack speed 3.5, defence 0.2
  // and move speed 1.5.
  stats->buff_attack_speed(3 + in_attack_speed_add, id);
  stats->buff_defence(0.2 + in_defence_add, id);
  stats->buff_move_speed(1 + in_move_speed_add, id);
  // Called once the speed buff is in place, so the attack cooldown is set with the changed stats
  // already there; berserker_mode_end keeps the same order after restoring them.
  in_unit->add_attack_cooltime();
  in_unit->ani_tint(0, 0.2, 1, true, false, false);
  return true;
}

// Undoes berserker_mode_start for the cooltime id it created. A dead unit or one without stats is
// left as it is and gives false.
bool util_ability::berserker_mode_end(unit* in_unit, int32_t in_id) const {
  if (!in_unit || !in_unit->stat() || in_unit->is_dead()) return false;
  // With -1 there is no buff to take off, but the attack cooldown and the tint are still reset
  // below. The four restores must mirror the four buffs of the start: one left out would stay on
  // the unit.
  if (in_id != -1) {
    auto* stats = in_unit->stat();
    stats->restore_attack(in_id);
    stats->restore_attack_speed(in_id);
    stats->restore_defence(in_id);
    stats->restore_move_speed(in_id);
  }
  in_unit->add_attack_cooltime();
  in_unit->ani_tint(0, 0.2, 0, true, false, true);
  return true;
}

}  // namespace vesk::obj::unit::util
