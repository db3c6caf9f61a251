/*
 * Carries a skill from launch to its result on each target. make_skill wraps the launch in an
 * immutable record and dispatches it; whoever holds that record later passes it to do_effect for
 * the whole target list or to do_effect_each for one unit. Both get their numbers from effect_of,
 * which takes the values stored in the record or builds them from the caster's stat and abilities
 * through the get_ * helpers. The skill row's action type then sends them to attack_hit or to
 * util_buff. Delayed hits hold units weakly, so a unit may vanish between scheduling and impact.
 */
#include "obj/skill_obj/skill_obj_manager.h"

#include <algorithm>

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "logic/ability/ability_container.h"
#include "logic/ability/ability_enum.h"
#include "logic/battle/battle_manager.h"
#include "logic/services/monster_service.h"
#include "logic/services/pet_party_service.h"
#include "logic/services/registry.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/skill_record/local_data.h"
#include "obj/unit/skill_record/skill_data.h"
#include "obj/unit/skill_record/skill_effect_data.h"
#include "obj/unit/skill_record/skill_enum.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/stat/util/util_buff.h"
#include "obj/unit/stat/util/util_hurt.h"
#include "obj/unit/unit.h"
#include "platform/core/event_loop.h"

namespace vesk::obj::skill_obj {

namespace {
using ::vesk::obj::unit::skill_record::skill_effect_data;
using ::vesk::obj::unit::skill_record::skill_enum;
using skill_records = ::vesk::obj::unit::skill_record::local_data;
using ::vesk::logic::ability::ability_enum;
using ::vesk::logic::battle::battle_manager;

// attack_hit starts from 2 or 21 according to the dodge flag, and replaces either with 10 when the
// effect carries a damage amount of its own.
constexpr int32_t DAMAGE_TYPE_SKILL = 2;
constexpr int32_t DAMAGE_TYPE_SKILL_DIRECT = 10;
constexpr int32_t DAMAGE_TYPE_SKILL_UNABLE_DODGE = 21;
constexpr int32_t PET_LION = 54;
constexpr int32_t PET_LIME = 55;
constexpr int32_t BUFF_DAZZLE_BATTLE = 19;
constexpr int32_t BUFF_HEAL_AND_STATUS_RECOVERY = 21;
constexpr int32_t UNIT_TYPE_HERO = 0;
constexpr int32_t MONSTER_TYPE_NORMAL = 0;
constexpr int32_t MONSTER_TYPE_BOSS = 1;
constexpr int32_t MONSTER_TYPE_SPECIAL_BOSS = 3;

// A caster without abilities yields 0, so the callers can add the result without a check of their
// own.
double ratio_of(const ::vesk::logic::ability::ability_container* in_abilities, int32_t in_id) {
  return in_abilities ? in_abilities->get_ratio(in_id) : 0;
}

// The k-th present target of a list, k = 1, 2, ..., with its delay of k frames.
template <class F>
void for_each_present(const skill_obj_data::target_list& in_list, F in_fn) {
  // Expired entries do not advance k, so they leave no gap in the rhythm: live, expired, live
  // gives delays of 1 and 2 frames. The first live target already waits one frame.
  int k = 0;
  for (const auto& weak : in_list) {
    auto target = weak.lock();
    if (!target) continue;
    ++k;
    in_fn(target, k * battle_manager::FRAME_MS);
  }
}
}  // namespace

skill_obj_manager& skill_obj_manager::getInstance() {
  static skill_obj_manager instance;
  return instance;
}

bool skill_obj_manager::make_skill(int32_t in_skill_index, const unit_ptr& in_from,
                                   std::shared_ptr<skill_obj_data::target_list> in_targets, bool in_need_notice,
                                   skill_obj_data::effect_ptr in_skill_effect_data, int32_t in_target_type,
                                   int32_t in_layer_type) {
  if (in_skill_index < 0) return false;
  auto record = std::make_shared<const skill_obj_data>(in_skill_index, std::move(in_skill_effect_data), in_from,
                                                       std::move(in_targets), in_target_type, in_layer_type);
  // The result only says that the record was sent; whether a listener made an object from it is
  // not reported back.
  dispatch_event_with(EVENT_MAKE_SKILL, skill_obj_ptr(record));
  if (in_need_notice) show_skill_use_notice(in_from, in_skill_index);
  return true;
}

bool skill_obj_manager::make_skill(int32_t in_skill_index, const unit_ptr& in_from,
                                   const std::vector<unit_ptr>& in_targets, bool in_need_notice,
                                   skill_obj_data::effect_ptr in_skill_effect_data, int32_t in_target_type,
                                   int32_t in_layer_type) {
  // The units are stored as weak references, so a record waiting on the field does not keep its
  // targets alive.
  auto list = std::make_shared<skill_obj_data::target_list>(in_targets.begin(), in_targets.end());
  return make_skill(in_skill_index, in_from, std::move(list), in_need_notice, std::move(in_skill_effect_data),
                    in_target_type, in_layer_type);
}

bool skill_obj_manager::show_skill_use_notice(const unit_ptr&, int32_t) { return true; }

std::shared_ptr<const skill_obj_manager::effect_data> skill_obj_manager::effect_of(
    const skill_obj_data& in_data) const {
  // Values supplied at launch win as they are; no ability bonus is added to them here.
  if (in_data.skill_effect_data()) return in_data.skill_effect_data();
  auto from = in_data.from();
  auto row = skill_records::getInstance().get_data_using_index(in_data.skill_index());
  if (!from || !row) return nullptr;
  // For a hero this skill takes its whole ratio from one ability, not from the unit's skill ratio.
  // Without that ability there is no effect at all, and do_effect returns false.
  if (from->unit_type() == UNIT_TYPE_HERO && in_data.skill_index() == skill_enum::INDEX_THUNDER_BLACK) {
    const double ratio = ratio_of(from->ability_data(), ability_enum::TYPE_SKILL_THUNDER_BLACK_EQUIP_HERO);
    if (ratio <= 0 || !from->stat()) return nullptr;
    return std::make_shared<const effect_data>(skill_enum::INDEX_THUNDER_BLACK, -1, ratio, 1, -1, nullptr, 0, true,
                                               from->stat()->skill_attack(),
                                               from->stat()->origin_skill_attack_add_infinity(), true);
  }
  return make_skill_effect_data_normal(from.get(), row.get(), true);
}

// True means that the hits were scheduled, not that any landed. A list whose entries have all
// expired still returns true, while a null or empty list returns false.
bool skill_obj_manager::do_effect(const skill_obj_ptr& in_data, bool in_is_enable_reflect) {
  if (!in_data) return false;
  auto row = skill_records::getInstance().get_data_using_index(in_data->skill_index());
  if (!row) return false;
  auto effect = effect_of(*in_data);
  if (!effect) return false;
  const auto& targets = in_data->target_vec();
  if (!targets || targets->empty()) return false;
  // If the caster is gone when the timer fires, the hit still goes out with a null caster: the
  // attack values were fixed at scheduling, but the caster's bonuses against the target's kind are
  // lost.
  std::weak_ptr<unit::unit> from = in_data->from();
  auto& loop = platform::event_loop::getInstance();
  if (row->action_type() == skill_enum::ACTION_TYPE_ATTACK) {
    for_each_present(*targets, [&](const unit_ptr& in_target, double in_delay) {
      std::weak_ptr<unit::unit> target = in_target;
      loop.set_timeout(
          [this, target, from, effect, in_is_enable_reflect] {
            // The locked pointer keeps the target alive for the whole hit; a target that has
            // already gone is skipped.
            auto t = target.lock();
            if (!t) return;
            attack_hit(t.get(), from.lock().get(), *effect, in_is_enable_reflect);
          },
          in_delay);
    });
    return true;
  }
  const double prob = effect->probability();
  const auto caster = in_data->from();
  for_each_present(*targets, [&](const unit_ptr& in_target, double in_delay) {
    // Each target gets its own values because the cases below adjust them per target; writing to
    // the shared effect would carry one target's change over to the next.
    auto copy = std::make_shared<effect_data>();
    copy->clone(effect.get());
    switch (effect->index()) {
      // The caster is certain to receive its own buff, while the others keep the rolled chance:
      // with prob 0.3 the caster gets 1 and an ally 0.3.
      case static_cast<int32_t>(skill_enum::INDEX_BERSERKER):
        copy->set_probability(in_target == caster ? 1 : prob);
        break;
      // The extra ratio goes to hero targets only; other units in the same list keep the base
      // ratio.
      case static_cast<int32_t>(skill_enum::INDEX_SKILL_MIU_ONLY):
        if (caster && in_target->unit_type() == UNIT_TYPE_HERO)
          copy->set_ratio(copy->ratio() +
                          ratio_of(caster->ability_data(), ability_enum::TYPE_HEAL_HERO_WHEN_SKILL_MIU_USE));
        break;
      case static_cast<int32_t>(skill_enum::INDEX_SONATA):
        if (caster)
          copy->set_duration(effect->duration() +
                             ratio_of(caster->ability_data(), ability_enum::TYPE_SKILL_DURATION_SEC_ADD_WHEN_DAZZLE));
        break;
      default:
        break;
    }
    std::weak_ptr<unit::unit> target = in_target;
    // The copy is owned by the closure, so it lives until this target's timer has run.
    loop.set_timeout(
        [target, from, copy] {
          auto t = target.lock();
          if (!t) return;
          unit::stat::util::util_buff::getInstance().do_buff(t.get(), from.lock().get(), copy.get());
        },
        in_delay);
  });
  return true;
}

// Resolves at once, without the frame delay, and returns the real outcome of the hit or buff. The
// values are looked up on every call, so unless the record carries its own, a later hit uses the
// caster's state at that moment.
bool skill_obj_manager::do_effect_each(const skill_obj_ptr& in_data, const unit_ptr& in_target,
                                       bool in_is_enable_reflect) {
  if (!in_data || !in_target) return false;
  auto row = skill_records::getInstance().get_data_using_index(in_data->skill_index());
  if (!row) return false;
  auto effect = effect_of(*in_data);
  if (!effect) return false;
  auto from = in_data->from();
  if (row->action_type() == skill_enum::ACTION_TYPE_ATTACK)
    return attack_hit(in_target.get(), from.get(), *effect, in_is_enable_reflect);
  return unit::stat::util::util_buff::getInstance().do_buff(in_target.get(), from.get(), effect.get());
}

bool skill_obj_manager::attack_hit(unit::unit* in_target, unit::unit* in_from, const effect_data& in_effect,
                                   bool in_is_enable_reflect) const {
  if (!in_target || in_target == in_from) return false;
  // Effect values can come from the launcher, so their index is checked against the skill table
  // separately from the record's index.
  if (!skill_records::getInstance().get_data_using_index(in_effect.index())) return false;
  double attack = in_effect.skill_attack();
  double origin = in_effect.origin_skill_attack();
  int32_t damage_type = in_effect.is_enable_dodge() ? DAMAGE_TYPE_SKILL : DAMAGE_TYPE_SKILL_UNABLE_DODGE;
  // A positive damage replaces both attack figures and overrides the dodge choice made above.
  if (in_effect.damage() > 0) {
    damage_type = DAMAGE_TYPE_SKILL_DIRECT;
    attack = origin = in_effect.damage();
  }
  const int32_t knock_back = in_effect.is_enable_knock_back() ? KNOCK_BACK_DISTANCE : 0;
  // Only the top is limited: a ratio of 14 becomes 13 and is cut to 10, while a ratio of 0.5
  // passes as -0.5.
  const double add_ratio = std::min(get_attack_skill_ratio(in_from, in_target, in_effect.ratio()), ADD_RATIO_MAX);
  unit::stat::util::util_hurt::getInstance().hurt(in_target, in_from, attack, origin, damage_type, add_ratio,
                                                  in_effect.index(), -1, in_is_enable_reflect, 0, knock_back, true, 0,
                                                  false, true, -1, -1);
  return true;
}

// Returns null unless the unit has its data, stat and abilities, which effect_of passes on as "no
// effect". The buff index must be settled before the dps data, which is built for the final buff;
// get_ratio, by contrast, is given the buff index from the row.
std::unique_ptr<skill_obj_manager::effect_data> skill_obj_manager::make_skill_effect_data_normal(
    unit::unit* in_unit, const ::vesk::obj::unit::skill_record::skill_data* in_data,
    bool in_is_enable_knock_back) const {
  if (!in_unit || !in_data || !in_unit->data() || !in_unit->stat() || !in_unit->ability_data()) return nullptr;
  const auto* abilities = in_unit->ability_data();
  const auto* data = in_unit->data();
  const int32_t i = static_cast<int32_t>(in_data->index());
  const double ratio = get_ratio(i, abilities, data->skill_ratio(), in_data->action_type(), in_data->buff_index());
  const double duration = get_duration(i, abilities, data->skill_duration(), in_unit->team());
  const double prob = get_prob(i, abilities, data->skill_probability());
  const int32_t buff = get_buff_index(i, abilities, in_data->buff_index());
  std::unique_ptr<unit::data::hurt_dps_data> dps;
  // Stays null when util_buff has no dps data for this buff; otherwise the effect owns its own
  // copy.
  if (auto d = unit::stat::util::util_buff::make_dps_data(in_unit->stat(), in_unit->unit_type(), in_unit->index(), buff,
                                                          ratio))
    dps = std::make_unique<unit::data::hurt_dps_data>(*d);
  return std::make_unique<effect_data>(i, duration, ratio, prob, buff, std::move(dps), 0, in_is_enable_knock_back,
                                       in_unit->stat()->skill_attack(),
                                       in_unit->stat()->origin_skill_attack_add_infinity(), true);
}

double skill_obj_manager::get_attack_skill_ratio(const unit::unit* in_from, const unit::unit* in_target,
                                                 double in_ratio) const {
  // The damage service takes the part above a plain hit, so ratio 1 adds nothing. For ratio 1.5
  // against a boss with bonuses 0.2 and 0.1, the result is 0.5 + 0.3 = 0.8.
  double r = in_ratio - 1;
  if (!in_from || !in_from->ability_data()) return r;
  const auto* a = in_from->ability_data();
  // The -1 for a missing target matches no monster kind, which keeps the range check below from
  // dereferencing null.
  const int type = in_target ? ::vesk::logic::services::monsters().get_monster_type(*in_target) : -1;
  if (type == MONSTER_TYPE_NORMAL && in_target->range() == 0) {
    r += a->get_ratio(ability_enum::TYPE_SKILL_DAMAGE_ADD_AT_SHORT_RANGE_MONSTER);
  } else if (type == MONSTER_TYPE_BOSS || type == MONSTER_TYPE_SPECIAL_BOSS) {
    r += a->get_ratio(ability_enum::TYPE_SKILL_DAMAGE_ADD_AT_BOSS) +
         a->get_ratio(ability_enum::TYPE_ALL_DAMAGE_ADD_AT_BOSS);
  }
  return r;
}

double skill_obj_manager::get_duration(int32_t in_skill_index, const logic::ability::ability_container* in_abilities,
                                       double in_default, int32_t in_team) const {
  // Durations below 1, including negative ones, are returned untouched, so a bonus cannot lengthen
  // them. Otherwise a default of 3 with a bonus of 1 gives 4, or 6 when the extra 2 below applies.
  if (!in_abilities || in_default < 1) return in_default;
  double d = in_default + in_abilities->get_ratio(ability_enum::TYPE_SKILL_DURATION_SEC_ADD);
  if (in_skill_index == static_cast<int32_t>(skill_enum::INDEX_BERSERKER_KAI) &&
      battle_manager::getInstance().is_5star_irene_exist(in_team))
    d += 2;
  return d;
}

double skill_obj_manager::get_prob(int32_t in_skill_index, const logic::ability::ability_container* in_abilities,
                                   double in_default) const {
  if (!in_abilities) return in_default;
  const double add = in_abilities->get_ratio(ability_enum::TYPE_SKILL_PROB_ADD);
  // The general bonus shuts out the Berserker one; they do not stack. With default 0.2, general
  // 0.1 and Berserker 0.05 the result is 0.3, and 0.25 only when the general bonus is absent. The
  // sum is not clamped.
  if (add > 0) return in_default + add;
  if (in_skill_index == static_cast<int32_t>(skill_enum::INDEX_BERSERKER))
    return in_default + in_abilities->get_ratio(ability_enum::TYPE_SKILL_BERSERKER_PROB_ADD);
  return in_default;
}

double skill_obj_manager::get_ratio(int32_t in_skill_index, const logic::ability::ability_container* in_abilities,
                                    double in_default, int32_t in_action_type, int32_t in_buff_index) const {
  if (!in_abilities) return in_default;
  const auto r = [&](int in_id) { return in_abilities->get_ratio(in_id); };
  switch (in_skill_index) {
    case static_cast<int32_t>(skill_enum::INDEX_HEAL):
    case static_cast<int32_t>(skill_enum::INDEX_SKILL_MIU_ONLY): {
      // This ability replaces the ratio instead of adding to it; zero or less leaves the default.
      const double v = r(ability_enum::TYPE_SKILL_HEAL_RATIO_CHANGE);
      return v > 0 ? v : in_default;
    }
    // The skills from here to the default case return with their own bonus alone and never reach
    // the damage bonuses further down.
    case static_cast<int32_t>(skill_enum::INDEX_SKILL_RONI_ONLY):
      return in_default + r(ability_enum::TYPE_SKILL_HEAL_RONI_RATIO_ADD);
    case static_cast<int32_t>(skill_enum::INDEX_SKILL_NOAH_ONLY):
      return in_default + r(ability_enum::TYPE_SKILL_HEAL_NOAH_RATIO_ADD);
    case static_cast<int32_t>(skill_enum::INDEX_DEF_UP_USING_RON):
      return in_default + r(ability_enum::TYPE_SKILL_RON_RATIO_ADD);
    case static_cast<int32_t>(skill_enum::INDEX_GIANT):
      return in_default + r(ability_enum::TYPE_SKILL_GIANT_RATIO_ADD);
    case static_cast<int32_t>(skill_enum::INDEX_CINDY_ONLY):
      return in_default + r(ability_enum::TYPE_SKILL_CINDY_RATIO_ADD);
    default:
      break;
  }
  // Damage bonuses are meant for attacks and for buffs that deal damage over time; any other skill
  // keeps its default ratio.
  if (in_action_type != skill_enum::ACTION_TYPE_ATTACK && !unit::stat::util::util_buff::is_dps_attack(in_buff_index))
    return in_default;
  double v = in_default + r(ability_enum::TYPE_SKILL_DAMAGE_ADD);
  const int32_t stage = static_cast<int32_t>(common_lib::stage::stage_manager::getInstance().current_stage_id());
  if (stage == common_lib::stage::stage_enum::ID_DUNGEON_INFINITY_TOWER)
    v += r(ability_enum::TYPE_SKILL_DAMAGE_ADD_WHEN_INFINITY_TOWER);
  // Both pets must be in the party of the current stage. With default 2, damage bonus 0.3 and
  // party bonus 0.5, the result outside the tower is 2.8, or 2.3 if either pet is missing.
  const double party = r(ability_enum::TYPE_SKILL_DAMAGE_ADD_WHEN_LION_LIME_ARE_PARTY);
  if (party > 0) {
    auto& parties = ::vesk::logic::services::pet_parties();
    if (parties.check_is_party(PET_LIME, stage) && parties.check_is_party(PET_LION, stage)) v += party;
  }
  return v;
}

// An ability can swap the buff of two skills for a different one; every other skill keeps the
// index it came with.
int32_t skill_obj_manager::get_buff_index(int32_t in_skill_index, const logic::ability::ability_container* in_abilities,
                                          int32_t in_default) const {
  if (!in_abilities) return in_default;
  if (in_skill_index == static_cast<int32_t>(skill_enum::INDEX_SONATA) &&
      in_abilities->has_ability(ability_enum::TYPE_BATTLE_WHEN_SONATA))
    return BUFF_DAZZLE_BATTLE;
  if (in_skill_index == static_cast<int32_t>(skill_enum::INDEX_SKILL_MIU_ONLY) &&
      in_abilities->has_ability(ability_enum::TYPE_STATUS_RECOVERY))
    return BUFF_HEAL_AND_STATUS_RECOVERY;
  return in_default;
}

}  // namespace vesk::obj::skill_obj
