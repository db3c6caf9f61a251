/*
 * Turns a unit's ability list into sums per stat in two passes, one for ratios and one for flat
 * amounts taken from party pets' stats. Both walk the container's ids, map each id to a stat, drop
 * what does not apply or comes to 0, and spread the rest over the stats concerned. Parties, pet
 * types and pet stats come from the service registry. The flat pass raises a member flag while it
 * runs, because reading a pet's stat can lead back into it.
 */
#include "obj/unit/stat/util/util_ability_stat.h"

#include <vector>

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "logic/ability/ability_container.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/converter/ability/converter_ability_stat_manager.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/pet_battle_service.h"
#include "logic/services/pet_party_service.h"
#include "logic/services/pet_record_service.h"
#include "logic/services/registry.h"
#include "logic/services/unit_record_service.h"
#include "logic/util/util.h"
#include "obj/unit/data/unit_local_data.h"
#include "obj/unit/stat/stat_enum.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/stat/unit_stat.h"

namespace vesk::obj::unit::stat::util {

using ::vesk::common_lib::stage::stage_enum;
using ::vesk::logic::converter::ability::converter_ability_stat_manager;
using ::vesk::logic::services::registry;

namespace {

constexpr int32_t UNIT_TYPE_PET = 1;
constexpr int32_t PET_TYPE_ATTACK = 0;
constexpr int32_t PET_TYPE_SUMMON = 4;
constexpr int32_t RANGE_TYPE_SHORT = 0;
constexpr int32_t PET_IRENE = 42;
constexpr int32_t PET_ROSE = 36;
constexpr int32_t PET_RACCOON = 45;
constexpr int32_t PET_LION = 54;
constexpr int32_t ABILITY_ATK_ADD_PET_RACCOON_IN_PARTY = 402;
constexpr int32_t ABILITY_HP_ADD_PET_LION_IN_PARTY = 403;
constexpr int32_t ABILITY_ATK_ADD_USING_PET_SHORT_RANGE_ATTACK_TYPE_TOTAL = 469;

bool is_party(int32_t in_pet, int32_t in_dungeon) {
  return ::vesk::logic::services::pet_parties().check_is_party(in_pet, in_dungeon);
}

// The stats an ability adds to: its own, or the several of a multi-stat ability.
std::vector<int32_t> stats_of(int32_t in_ability_id, int32_t in_stat_type) {
  // The ability id matters only for the multi-stat marker; any other type is itself the single
  // stat to change.
  if (in_stat_type != stat_enum::INDEX_MULTI) return {in_stat_type};
  switch (in_ability_id) {
    case 80:
      return {stat_enum::INDEX_ATTACK, stat_enum::INDEX_DEFENCE, stat_enum::INDEX_HP};
    case 91:
      return {stat_enum::INDEX_ATTACK, stat_enum::INDEX_DEFENCE};
    case 161:
      return {stat_enum::INDEX_ATTACK_SPEED, stat_enum::INDEX_DODGE_PROB};
    case 272:
    case 312:
      return {stat_enum::INDEX_DEFENCE, stat_enum::INDEX_SKILL_DEFENCE};
    // A multi-stat ability without a case above changes nothing, as add_spread then loops over an
    // empty list. A new one needs its own case here.
    default:
      return {};
  }
}

// Condition of the ratio pass; 402 and 403 only give flat values.
bool ratio_condition(int32_t in_id, int32_t in_dungeon) {
  switch (in_id) {
    case 204:
    case 205:
      return is_party(PET_IRENE, in_dungeon);
    case 348:
      return is_party(PET_ROSE, in_dungeon);
    case 122:
    case 123:
      return in_dungeon == static_cast<int32_t>(stage_enum::ID_DUNGEON_INFINITY_TOWER);
    case 137:
      return ::vesk::common_lib::stage::stage_manager::is_dungeon_expedition(in_dungeon);
    case 311:
      return in_dungeon == static_cast<int32_t>(stage_enum::ID_DUNGEON_EXPEDITION_CURSED_DOOR);
    case 367:
      return in_dungeon == static_cast<int32_t>(stage_enum::ID_DUNGEON_EXPEDITION_SLIME_CAVE);
    case ABILITY_ATK_ADD_PET_RACCOON_IN_PARTY:
    case ABILITY_HP_ADD_PET_LION_IN_PARTY:
      return false;
    default:
      return true;
  }
}

// Abilities 9 and 190 count in reverse: a ratio of 0.2 enters the sum as -0.2.
double sign_of(int32_t in_id) { return in_id == 9 || in_id == 190 ? -1 : 1; }

void add_spread(stat_container& io_sum, int32_t in_id, int32_t in_stat_type, double in_amount) {
  // Each stat receives the full amount, not a share of it: 0.1 for the multi-stat ability 80 adds
  // 0.1 to attack, to defence and to hp.
  for (int32_t s : stats_of(in_id, in_stat_type)) io_sum.add(s, in_amount * sign_of(in_id));
}

std::vector<int32_t> party_of(int32_t in_dungeon, int32_t in_team) {
  // Team 2 is the opponent; any other team value reads the player's own party.
  if (in_team == 2) return ::vesk::logic::services::dungeons().get_party_data_enemy(in_dungeon);
  return ::vesk::logic::services::pet_parties().get_party_data_vec(in_dungeon);
}

bool pet_matches(int32_t in_pet, int32_t in_pet_type, int32_t in_range_type) {
  const int32_t type = ::vesk::logic::services::pet_records().get_type(in_pet);
  // A pet without a known type never matches, even when both filters are -1.
  if (type < 0) return false;
  if (in_pet_type != -1 && type != in_pet_type) return false;
  if (in_range_type == -1) return true;
  // Only a range filter needs the unit record. If the record or its base stat is missing, the pet
  // counts as not matching.
  const auto* record = ::vesk::logic::services::unit_records().get_unit_local_data(UNIT_TYPE_PET, in_pet);
  const unit_base_stat* base = record ? record->base_stat() : nullptr;
  return base && base->range() == in_range_type;
}

const unit_stat* pet_stat(int32_t in_pet, int32_t in_dungeon, int32_t in_team, bool in_enemy) {
  return ::vesk::logic::services::pet_battle().get_stat(in_pet, in_dungeon, in_team, in_enemy);
}

}  // namespace

util_ability_stat& util_ability_stat::getInstance() {
  static util_ability_stat instance;
  return instance;
}

int32_t util_ability_stat::count_party_pet(int32_t in_dungeon_index, int32_t in_team, int32_t in_pet_type,
                                           int32_t in_range_type) const {
  int32_t n = 0;
  // Entries below 0 name no pet. Matches are counted per slot, without removing duplicates.
  for (int32_t pet : party_of(in_dungeon_index, in_team))
    if (pet >= 0 && pet_matches(pet, in_pet_type, in_range_type)) ++n;
  return n;
}

double util_ability_stat::sum_party_pet_attack(int32_t in_dungeon_index, int32_t in_team, int32_t in_pet_type,
                                               int32_t in_range_type, int32_t in_except_pet_index) const {
  double sum = 0;
  for (int32_t pet : party_of(in_dungeon_index, in_team)) {
    // An exception of -1 leaves nobody out, since negative entries are dropped before the
    // comparison matters.
    if (pet < 0 || pet == in_except_pet_index || !pet_matches(pet, in_pet_type, in_range_type)) continue;
    if (const unit_stat* s = pet_stat(pet, in_dungeon_index, in_team, in_team == 2))
      sum += s->get_stat_value(stat_enum::INDEX_ATTACK);
  }
  return sum;
}

std::optional<stat_container> util_ability_stat::make_stat_ratio_container(
    const ::vesk::obj::unit::util::ability_container* in_container, int32_t in_dungeon_index, int32_t in_team) const {
  if (!in_container) return std::nullopt;
  const auto ids = in_container->index_vec();
  if (ids.empty()) return std::nullopt;
  const auto& map = converter_ability_stat_manager::getInstance();
  stat_container sum;
  for (int32_t id : ids) {
    if (id < 0) continue;
    const int32_t stat_type = map.get_stat_type(id);
    // A negative stat type means the map ties no stat to this ability.
    if (stat_type < 0 || !ratio_condition(id, in_dungeon_index)) continue;
    double amount = in_container->get_ratio(id);
    if (amount == 0) continue;
    switch (id) {
      case 397:
      case 470:
        // These abilities scale with the party: a ratio of 0.05 with three matching pets gives
        // 0.15. With no matching pet the amount becomes 0 and the check after the switch drops it.
        amount *= count_party_pet(in_dungeon_index, in_team, PET_TYPE_ATTACK, RANGE_TYPE_SHORT);
        break;
      case 398:
      case 399:
      case 466:
        amount *= count_party_pet(in_dungeon_index, in_team, PET_TYPE_SUMMON, -1);
        break;
      default:
        break;
    }
    if (amount == 0) continue;
    add_spread(sum, id, stat_type, amount);
  }
  // The sum can be present yet empty when every ability was dropped; nullopt is kept for a missing
  // container or one without ids.
  return sum;
}

std::optional<stat_container> util_ability_stat::make_stat_value_container(
    const ::vesk::obj::unit::util::ability_container* in_container, int32_t in_dungeon_index, int32_t in_team,
    int32_t in_unit_type, int32_t in_unit_index) const {
  // A nested call leaves here without touching the flag, which still belongs to the outer pass.
  if (!in_container || in_value_pass_) return std::nullopt;
  const auto ids = in_container->index_vec();
  if (ids.empty()) return std::nullopt;
  // Raised after the early returns, so none of them can leave it set. The loop below skips with
  // continue and never returns, because the flag has to be lowered at the end; otherwise later
  // calls would get nullopt.
  in_value_pass_ = true;
  const auto& map = converter_ability_stat_manager::getInstance();
  stat_container sum;
  for (int32_t id : ids) {
    if (id < 0) continue;
    const int32_t stat_type = map.get_stat_type(id);
    if (stat_type < 0) continue;
    // Stays 0 for abilities that have no flat rule below, which removes them from this pass.
    double amount = 0;
    if (id == ABILITY_ATK_ADD_PET_RACCOON_IN_PARTY || id == ABILITY_HP_ADD_PET_LION_IN_PARTY) {
      const bool raccoon = id == ABILITY_ATK_ADD_PET_RACCOON_IN_PARTY;
      const int32_t pet = raccoon ? PET_RACCOON : PET_LION;
      if (!is_party(pet, in_dungeon_index)) continue;
      const unit_stat* s = pet_stat(pet, in_dungeon_index, in_team, false);
      if (!s) continue;
      // With a pet attack of 1200 and a ratio of 0.1 the unit gains a flat 120.
      amount = (raccoon ? s->attack() : s->hp()) * in_container->get_ratio(id);
    } else if (id == ABILITY_ATK_ADD_USING_PET_SHORT_RANGE_ATTACK_TYPE_TOTAL) {
      // A pet leaves its own attack out of the total. Other unit types pass -1, since their index
      // could equal that of an unrelated pet.
      const int32_t self = in_unit_type == UNIT_TYPE_PET ? in_unit_index : -1;
      const double total = sum_party_pet_attack(in_dungeon_index, in_team, PET_TYPE_ATTACK, RANGE_TYPE_SHORT, self);
      if (total < 1) continue;
      amount = total * in_container->get_ratio(id);
    }
    if (amount == 0) continue;
    add_spread(sum, id, stat_type, amount);
  }
  in_value_pass_ = false;
  return sum;
}

}  // namespace vesk::obj::unit::stat::util
