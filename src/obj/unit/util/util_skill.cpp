/*
 * Carries a skill cast from its index to its effect. use_skill finds the record,
 * use_skill_using_data settles the target type and searches the targets, and
 * use_skill_using_target_with_data, where all the casting paths meet, delivers the cast through
 * the unit's attack or a skill object made for the occasion. Callers that already have targets
 * enter through use_skill_using_target and skip the search. The in_is_ability flag runs through
 * the whole chain: casts set off by an ability keep their target type, are not noted and never put
 * the caster on a waiting cooltime.
 */
#include "obj/unit/util/util_skill.h"

#include "conf.h"
#include "logic/ability/ability_container.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/services/game_note_service.h"
#include "obj/unit/attack/unit_attack_abstract.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/skill/unit_skill_abstract.h"
#include "obj/unit/skill/unit_skill_berserker_bleeding.h"
#include "obj/unit/skill/unit_skill_flat_move.h"
#include "obj/unit/skill/unit_skill_joe.h"
#include "obj/unit/skill/unit_skill_make_dwarf.h"
#include "obj/unit/skill/unit_skill_make_ghost.h"
#include "obj/unit/skill/unit_skill_make_martin_mini.h"
#include "obj/unit/skill/unit_skill_make_martin_set.h"
#include "obj/unit/skill/unit_skill_make_pobi_ghost.h"
#include "obj/unit/skill/unit_skill_make_random_boss.h"
#include "obj/unit/skill/unit_skill_make_random_monster.h"
#include "obj/unit/skill/unit_skill_make_random_pet.h"
#include "obj/unit/skill/unit_skill_make_skeleton_archer.h"
#include "obj/unit/skill/unit_skill_make_slime_black.h"
#include "obj/unit/skill/unit_skill_make_sword_spirit.h"
#include "obj/unit/skill/unit_skill_make_tower.h"
#include "obj/unit/skill/unit_skill_moe.h"
#include "obj/unit/skill/unit_skill_moloch.h"
#include "obj/unit/skill/unit_skill_revival.h"
#include "obj/unit/skill/unit_skill_revival_hero.h"
#include "obj/unit/skill/unit_skill_revival_opponent.h"
#include "obj/unit/skill/unit_skill_roid.h"
#include "obj/unit/skill/unit_skill_stage_pass.h"
#include "obj/unit/skill_record/local_data.h"
#include "obj/unit/skill_record/skill_data.h"
#include "obj/unit/skill_record/skill_enum.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/util/skill_rules.h"
#include "obj/unit/util/util_ability.h"
#include "obj/unit/util/util_skill_target.h"
#include "platform/core/trace.h"

namespace vesk::obj::unit::util {

namespace {

using sk = ::vesk::obj::unit::skill_record::skill_enum;

// Abilities that change the caster's own cast.
constexpr int SKILL_CHANGE_TARGET_ALL = 17;
// The ids ending in PROB_ADD only raise the chance of the ability they are named after;
// target_type_of_cast does not look at them unless that ability has a chance of its own.
constexpr int SKILL_CHANGE_TARGET_ALL_PROB_ADD = 306;
constexpr int SKILL_ATTACK_CHANGE_TARGET_ALL = 63;
constexpr int SKILL_CHANGE_TARGET_MONSTER_ALL = 131;
constexpr int SKILL_CHANGE_TARGET_MONSTER_ALL_PROB_ADD = 340;
constexpr int SKILL_PINK_FLARE_THREE_ALL = 92;
constexpr int SKILL_PINK_FLARE_THREE = 94;
constexpr int SKILL_GIANT_CHANGE_TARGET_SHORT_EXCEPT_SUMMON = 169;
constexpr int SKILL_WIND_PRESSURE_CHANGE_TARGET_ALL = 162;
constexpr int SKILL_LALA_CHANGE_TARGET_PET_SHORT_ATTACK_ALL = 353;
constexpr int SKILL_JENNY_CHANGE_TARGET_ALL = 375;
constexpr int SKILL_GON_CHANGE_TARGET_ALL = 385;
constexpr int SKILL_GON_CHANGE_TARGET_TWO = 381;

// These four are skill indexes, compared with the record's index, while the constants above are
// ability ids.
constexpr int SKILL_GIANT = 56;
constexpr int SKILL_LALA = 106;
constexpr int SKILL_JENNY = 109;
constexpr int SKILL_GON = 110;

const ::vesk::obj::unit::skill_record::local_data& skill_records() {
  return ::vesk::obj::unit::skill_record::local_data::getInstance();
}

}  // namespace

util_skill& util_skill::getInstance() {
  static util_skill instance;
  return instance;
}

// Each call makes a new object that the caller owns. The cases are skills with a class of their
// own; any other index that is not negative gets the general class, which is told the index, so
// this function does not check that a record exists for it.
std::unique_ptr<skill::unit_skill_abstract> util_skill::make_unit_skill(unit* in_unit, int in_skill_index) const {
  if (!in_unit || in_skill_index < 0) return nullptr;
  switch (in_skill_index) {
    case 25:
      return std::make_unique<skill::unit_skill_revival>(in_unit);
    case 31:
      return std::make_unique<skill::unit_skill_make_slime_black>(in_unit);
    case 46:
      return std::make_unique<skill::unit_skill_make_skeleton_archer>(in_unit);
    case 55:
      return std::make_unique<skill::unit_skill_make_martin_mini>(in_unit);
    case 44:
      return std::make_unique<skill::unit_skill_revival_hero>(in_unit);
    case 66:
      return std::make_unique<skill::unit_skill_flat_move>(in_unit);
    case 72:
      return std::make_unique<skill::unit_skill_moloch>(in_unit);
    case 89:
      return std::make_unique<skill::unit_skill_berserker_bleeding>(in_unit);
    case 99:
      return std::make_unique<skill::unit_skill_moe>(in_unit);
    case 105:
      return std::make_unique<skill::unit_skill_stage_pass>(in_unit, in_skill_index);
    case 113:
      return std::make_unique<skill::unit_skill_revival_opponent>(in_unit);
    case 24:
      return std::make_unique<skill::unit_skill_make_tower>(in_unit);
    case 30:
      return std::make_unique<skill::unit_skill_make_ghost>(in_unit);
    case 35:
      return std::make_unique<skill::unit_skill_make_martin_set>(in_unit);
    case 57:
      return std::make_unique<skill::unit_skill_make_random_monster>(in_unit);
    case 62:
      return std::make_unique<skill::unit_skill_make_dwarf>(in_unit);
    case 63:
      return std::make_unique<skill::unit_skill_make_pobi_ghost>(in_unit);
    case 73:
      return std::make_unique<skill::unit_skill_make_sword_spirit>(in_unit);
    case 78:
      return std::make_unique<skill::unit_skill_make_random_pet>(in_unit);
    case 79:
      return std::make_unique<skill::unit_skill_make_random_boss>(in_unit);
    case 69:
      return std::make_unique<skill::unit_skill_joe>(in_unit);
    case 115:
      return std::make_unique<skill::unit_skill_roid>(in_unit);
    default:
      return std::make_unique<skill::unit_skill_abstract>(in_unit, in_skill_index);
  }
}

// Tells whether a cast would have someone to act on, without casting. It searches with the target
// type as given and does not apply the changes that target_type_of_cast may make for the real
// cast.
bool util_skill::has_target(int in_skill_index, unit* in_unit, int in_target_type) const {
  if (!in_unit) return false;
  const auto record = skill_records().get_data_using_index(in_skill_index);
  if (!record) return false;
  // These skills and the summons below are ready without a target, so the search is skipped for
  // them.
  if (skill_rules::is_active_but_passive(in_skill_index, true)) return true;
  if (record->action_type() == sk::ACTION_TYPE_SUMMON) return true;
  // The last argument is false here and true in use_skill_using_data, where the search serves a
  // real cast.
  return !util_skill_target::getInstance()
              .find_target(in_unit->team_for_find_target(), in_unit, in_skill_index, record->action_type(),
                           in_target_type, record->target_team(), false)
              .empty();
}

bool util_skill::use_skill(unit* in_unit, int in_skill_index, effect_ptr in_effect, int in_target_type,
                           int in_layer_type, bool in_is_ability) const {
  if (!in_unit || !in_unit->ability_data()) return false;
  int index = in_skill_index;
  // Abilities can swap this skill for a stronger one before the record is looked up, so the whole
  // cast runs on the new skill's record. The variant for all is asked first and wins when the unit
  // holds both abilities.
  if (index == static_cast<int>(sk::INDEX_PINK_FLARE)) {
    const auto* abilities = in_unit->ability_data();
    if (abilities->get_ratio(SKILL_PINK_FLARE_THREE_ALL, true) > 0)
      index = static_cast<int>(sk::INDEX_PINK_FLARE_THREE_ALL);
    else if (abilities->get_ratio(SKILL_PINK_FLARE_THREE, true) > 0)
      index = static_cast<int>(sk::INDEX_PINK_FLARE_THREE);
  }
  // This local pointer keeps hold of the record during the cast; the functions below get only a
  // plain pointer to it.
  const auto record = skill_records().get_data_using_index(index);
  if (!record) return false;
  return use_skill_using_data(in_unit, record.get(), std::move(in_effect), in_target_type, in_layer_type,
                              in_is_ability);
}

// The first rule that matches decides, so the order is the priority: the general abilities come
// before those tied to one skill, and the caller's type remains when nothing matches. Chances are
// rolled inside, so a cast must ask once and keep the answer. The caller has to make sure that the
// ability container exists, as it is not checked here.
int util_skill::target_type_of_cast(unit& in_unit, const skill_record& in_data, int in_target_type,
                                    bool in_is_ability) const {
  if (in_is_ability) return in_target_type;
  const auto* abilities = in_unit.ability_data();
  const auto ratio = [&](int in_id) { return abilities->get_ratio(in_id, true); };
  auto& checks = util_ability::getInstance();
  // The base chance must be above 0 before the added ratio counts: 0.2 with 0.1 added rolls at
  // 0.3, but 0 with 0.1 added is not rolled at all.
  if (abilities->get_prob(SKILL_CHANGE_TARGET_ALL) > 0 &&
      checks.is_prob_ok(abilities->get_prob(SKILL_CHANGE_TARGET_ALL) + ratio(SKILL_CHANGE_TARGET_ALL_PROB_ADD)))
    return sk::TARGET_TYPE_ALL;
  // No roll here: holding the ability with a ratio above 0 is enough.
  if (ratio(SKILL_ATTACK_CHANGE_TARGET_ALL) > 0) return sk::TARGET_TYPE_ALL;
  // A second, separate roll, reached only when the rules above did not decide.
  if (abilities->get_prob(SKILL_CHANGE_TARGET_MONSTER_ALL) > 0 &&
      checks.is_prob_ok(abilities->get_prob(SKILL_CHANGE_TARGET_MONSTER_ALL) +
                        ratio(SKILL_CHANGE_TARGET_MONSTER_ALL_PROB_ADD)))
    return sk::TARGET_TYPE_ALL;
  const int index = static_cast<int>(in_data.index());
  // Both stronger forms that use_skill can swap in hit all targets without a further ability.
  if (index == static_cast<int>(sk::INDEX_PINK_FLARE_THREE) ||
      index == static_cast<int>(sk::INDEX_PINK_FLARE_THREE_ALL))
    return sk::TARGET_TYPE_ALL;
  if (index == SKILL_GIANT && ratio(SKILL_GIANT_CHANGE_TARGET_SHORT_EXCEPT_SUMMON) > 0)
    return sk::TARGET_TYPE_SHORT_EXCEPT_SUMMON;
  if (index == static_cast<int>(sk::INDEX_WIND_PRESSURE) && ratio(SKILL_WIND_PRESSURE_CHANGE_TARGET_ALL) > 0)
    return sk::TARGET_TYPE_ALL;
  if (index == SKILL_LALA && ratio(SKILL_LALA_CHANGE_TARGET_PET_SHORT_ATTACK_ALL) > 0)
    return sk::TARGET_TYPE_PET_SHORT_ATTACK_ALL;
  if (index == SKILL_JENNY && ratio(SKILL_JENNY_CHANGE_TARGET_ALL) > 0) return sk::TARGET_TYPE_PET_SUMMON_ALL;
  // With both abilities held, all targets win over two because that check comes first.
  if (index == SKILL_GON) {
    if (ratio(SKILL_GON_CHANGE_TARGET_ALL) > 0) return sk::TARGET_TYPE_ALL;
    if (ratio(SKILL_GON_CHANGE_TARGET_TWO) > 0) return sk::TARGET_TYPE_TWO;
  }
  return in_target_type;
}

bool util_skill::use_skill_using_data(unit* in_unit, const skill_record* in_data, effect_ptr in_effect,
                                      int in_target_type, int in_layer_type, bool in_is_ability) const {
  if (!in_unit || !in_data || !in_unit->ability_data()) return false;
  // The settled type is used for the search and also passed on to the skill, so both work with the
  // same answer even when it came from a roll.
  const int target_type = target_type_of_cast(*in_unit, *in_data, in_target_type, in_is_ability);
  const auto targets = util_skill_target::getInstance().find_target(
      in_unit->team_for_find_target(), in_unit, static_cast<int>(in_data->index()), in_data->action_type(), target_type,
      in_data->target_team(), true);
  // The cast asks for the notice and is not forced, so finding no target ends it unless the skill
  // is a summon.
  return use_skill_using_target_with_data(in_unit, in_data, targets, true, std::move(in_effect), target_type, false,
                                          in_layer_type, in_is_ability);
}

// The target type is passed on as given: the abilities that widen a cast are applied only on the
// path through use_skill_using_data.
bool util_skill::use_skill_using_target(unit* in_unit, int in_skill_index, const unit_vec& in_targets,
                                        bool in_need_notice, effect_ptr in_effect, int in_target_type, bool in_is_force,
                                        int in_layer_type, bool in_is_ability) const {
  const auto record = skill_records().get_data_using_index(in_skill_index);
  if (!record) return false;
  return use_skill_using_target_with_data(in_unit, record.get(), in_targets, in_need_notice, std::move(in_effect),
                                          in_target_type, in_is_force, in_layer_type, in_is_ability);
}

bool util_skill::use_skill_using_target_with_data(unit* in_unit, const skill_record* in_data,
                                                  const unit_vec& in_targets, bool in_need_notice, effect_ptr in_effect,
                                                  int in_target_type, bool in_is_force, int in_layer_type,
                                                  bool in_is_ability) const {
  if (!in_data || !in_unit || in_unit->is_dead()) return false;
  // An empty target list stops the cast, except for summons, which need none, and forced casts.
  if (in_data->action_type() != sk::ACTION_TYPE_SUMMON && !in_is_force && in_targets.empty()) {
    if (!in_is_ability) {
      if (conf::is_debug())
        platform::trace("util_skill", "use skill target null. try again after " +
                                          std::to_string(static_cast<int>(unit_enum::SKILL_WAITING_COOLTIME)) + " sec");
      // Puts a waiting time on the unit's skill so that it tries again later. A cast from an
      // ability leaves the cooltime of the unit's own skill alone.
      in_unit->add_skill_cooltime(unit_enum::SKILL_WAITING_COOLTIME);
    }
    return false;
  }
  if (!in_is_ability) (void)::vesk::logic::services::game_notes().skill_use(in_unit, in_data);
  const int index = static_cast<int>(in_data->index());
  // Only casts of the unit's own skill count against its use limit.
  const auto count_use = [&] {
    if (in_unit->data() && index == in_unit->data()->skill_index())
      in_unit->data()->set_use_skill_count(in_unit->data()->use_skill_count() + 1);
  };
  // A bullet skill is left to the unit's attack object, which gets only the index and the targets;
  // the effect, target type and layer play no part on this path. A unit without an attack object
  // cannot cast such a skill.
  if (in_data->trigger_type() == sk::TRIGGER_TYPE_BULLET) {
    auto* attack = in_unit->unit_attack();
    if (!attack) return false;
    // A bullet-delivered cast counts like any other once the attack takes it: without
    // this the caster would recast every 2 s and use limits would never bind.
    if (!attack->attack_using_skill(index, in_targets)) return false;
    // Set only after the attack has accepted the cast, so a refusal leaves neither the flag nor
    // the use count changed.
    in_unit->set_did_use_skill(true);
    count_use();
    return true;
  }
  // The skill object lives for this one cast: it is made here, used and disposed of before the
  // function returns.
  auto skill = make_unit_skill(in_unit, index);
  if (!skill) return false;
  // The flag is raised before the skill runs, so code reached from the skill already sees it. The
  // skill's own result is dropped, and true means that the cast was carried out, not that it had
  // an effect.
  in_unit->set_did_use_skill(true);
  (void)skill->use_skill(in_targets, in_need_notice, std::move(in_effect), in_target_type, in_layer_type);
  skill->dispose();
  count_use();
  return true;
}

// Only queues the event with a delay of one frame, about 17 ms, and answers true at once without
// waiting for its listeners.
bool util_skill::stage_pass() const {
  logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_STAGE_PASS, {}, 1000.0 / 60.0);
  return true;
}

}  // namespace vesk::obj::unit::util
