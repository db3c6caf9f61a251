/*
 * Files global abilities by side, dungeon and part, and answers units and sides that ask which of
 * them apply. On the way in, add derives an audience from the ability id, swaps the id for its
 * local one where there is one, and merges the value into that audience's record. On the way out,
 * the lookups build a query for the asker, walk the dungeon's parts and use the records whose
 * audience serves it: get_ratio sums, get_ability_stat_data takes the first hit, refresh merges
 * into a container. The gold bonus of pet 51 stands apart and reads services instead of the store.
 */
#include "logic/global_buff/global_buff_ability_manager.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "common_lib/stage/stage_enum.h"
#include "conf.h"
#include "logic/ability/ability_container.h"
#include "logic/ability/ability_manager.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/converter/ability/converter_ability_global_local_manager.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/registry.h"
#include "logic/services/ring_pet_service.h"
#include "logic/services/unit_record_service.h"
#include "platform/core/reset_registry.h"
#include "platform/core/trace.h"

namespace vesk::logic::global_buff {

namespace {

constexpr auto in = &global_buff_audience::is_one_of;
constexpr int32_t HERO = 0;
constexpr int32_t PET = 1;
constexpr int32_t GAME_OBJECT = 3;

}  // namespace

// The second static makes the registration run once, on the first call. The lambda can use the
// instance without capturing it because it has static storage.
global_buff_ability_manager& global_buff_ability_manager::getInstance() {
  static global_buff_ability_manager instance;
  // A process reset empties both sides' buffs.
  static const bool joined = vesk::platform::reset_registry::join([] {
    (void)instance.reset(global_buff_enum::TEAM_MY);
    (void)instance.reset(global_buff_enum::TEAM_ENEMY);
  });
  (void)joined;
  return instance;
}

// Maps a global ability id to whom it serves. An id that is not listed keeps -1 in every field but
// the side, so it serves any single unit of that side, yet not a side-level query, which needs a
// record of unit type 999.
global_buff_audience global_buff_ability_manager::audience_of(int32_t in_team, int32_t id) {
  global_buff_audience a;
  a.team_type = in_team;
  // The arguments go in the order unit type, unit index, position, range, sub type. For example,
  // id 253 becomes any pet with position 0, and id 299 becomes the pet with index 27 wherever it
  // stands.
  auto set = [&a](int32_t in_type, int32_t in_index, int32_t in_pos, int32_t in_range, int32_t in_sub) {
    a.unit_type = in_type;
    a.unit_index = in_index;
    a.pos_type = in_pos;
    a.range_type = in_range;
    a.sub_type = in_sub;
  };
  constexpr int32_t TEAM = global_buff_audience::UNIT_TYPE_TEAM;
  constexpr int32_t EXCEPT_HERO = global_buff_audience::UNIT_TYPE_EXCEPT_HERO;
  // Side-level records carry an index too: this group answers only side queries with unit index 1,
  // and id 301 only those with index 2.
  if (in(id, {0, 5, 111, 288, 290, 374, 112, 113, 126, 328, 338, 343, 354, 355, 464, 378, 384}))
    set(TEAM, 1, -1, -1, -1);
  else if (id == 301)
    set(TEAM, 2, -1, -1, -1);
  else if (id == 160)
    set(EXCEPT_HERO, -1, -1, 0, -1);
  else if (in(id, {128, 93, 51, 197, 76}))
    set(HERO, -1, -1, -1, -1);
  else if (id == 168)
    set(EXCEPT_HERO, -1, -1, -1, -1);
  else if (in(id, {75, 145}))
    set(PET, -1, -1, -1, -1);
  else if (id == 253)
    set(PET, -1, 0, -1, -1);
  else if (id == 254)
    set(PET, -1, 1, -1, -1);
  else if (id == 299)
    set(PET, 27, -1, -1, -1);
  else if (id == 307)
    set(PET, -1, -1, 0, -1);
  else if (id == 317)
    set(PET, 55, -1, -1, -1);
  else if (id == 315)
    set(PET, 45, -1, -1, -1);
  else if (id == 318)
    set(PET, 54, -1, -1, -1);
  else if (id == 322)
    set(GAME_OBJECT, 18, -1, -1, -1);
  else if (in(id, {361, 395}))
    set(PET, -1, -1, -1, 1);
  else if (id == 400)
    set(PET, -1, -1, -1, 4);
  else if (id == 407)
    set(PET, -1, -1, -1, global_buff_audience::SUB_TYPE_RACCOON);
  return a;
}

// Returns false when the part is not found, the data is null or an expedition bonus is meant for
// another dungeon. These checks come before record_of, so a refused ability leaves no empty record
// behind.
bool global_buff_ability_manager::add(int32_t in_team, int32_t in_dungeon_index, int32_t in_container_type,
                                      const ability::ability_stat_data* in_data) {
  auto* part = tree_.find_part(in_team, in_dungeon_index, in_container_type);
  if (!part || !in_data) return false;
  const int32_t id = in_data->index();
  // Expedition bonuses count only in their own expedition.
  using common_lib::stage::stage_enum;
  if ((id == 112 && in_dungeon_index != static_cast<int32_t>(stage_enum::ID_DUNGEON_EXPEDITION_SLIME_CAVE)) ||
      (id == 113 && in_dungeon_index != static_cast<int32_t>(stage_enum::ID_DUNGEON_EXPEDITION_CURSED_DOOR)) ||
      (id == 126 && in_dungeon_index != static_cast<int32_t>(stage_enum::ID_DUNGEON_EXPEDITION_SLIME_GOLD_ROOM)))
    return false;
  // The audience must come from the global id, before the conversion below, because the table in
  // audience_of is keyed by global ids and a local id could miss its row or hit a wrong one.
  const auto audience = audience_of(in_team, id);
  // A negative local type means there is no local counterpart, and the ability is stored under its
  // own id. Otherwise only the index changes; ratio, probability, cooltime and duration carry
  // over.
  const int32_t local = converter::ability::converter_ability_global_local_manager::getInstance().get_local_type(id);
  const ability::ability_stat_data value =
      local >= 0 ? ability::ability_stat_data(local, in_data->ratio(), in_data->probability(), in_data->cooltime(),
                                              in_data->duration())
                 : *in_data;
  auto& record = part->record_of(audience);
  if (conf::is_debug())
    platform::trace("global_buff_ability_add", std::to_string(value.index()) + " " +
                                                   ability::ability_manager::getInstance().str_desc(value.index()) +
                                                   " side " + std::to_string(audience.team_type) + " unit type " +
                                                   std::to_string(audience.unit_type) + " ratio " +
                                                   std::to_string(value.ratio()));
  return record.data().refresh_ability(value, true);
}

// The sub type is looked up here so that callers need not know it. Records limited to a sub type,
// such as those of ids 361 and 400, are matched against it.
global_buff_audience global_buff_ability_manager::query(int32_t in_team_type, int32_t in_unit_type,
                                                        int32_t in_unit_index, int32_t in_pos_type,
                                                        int32_t in_range_type) const {
  return {in_team_type, in_unit_type,  in_unit_index,
          in_pos_type,  in_range_type, services::unit_records().get_unit_sub_type2(in_unit_type, in_unit_index)};
}

// One side argument picks both the store side and the side of the asker. A result of 0 can mean
// bad input, an unknown dungeon or simply no serving record, so callers cannot tell these apart.
double global_buff_ability_manager::get_ratio(int32_t in_ability_index, int32_t in_dungeon_index, int32_t in_team,
                                              int32_t in_unit_type, int32_t in_unit_index, int32_t in_pos_type,
                                              int32_t in_range_type) const {
  if (in_ability_index < 0 || in_dungeon_index < 0) return 0;
  auto* parts = tree_.find_dungeon(in_team, in_dungeon_index);
  if (!parts) return 0;
  const auto q = query(in_team, in_unit_type, in_unit_index, in_pos_type, in_range_type);
  double sum = 0;
  for (const auto& part : *parts)
    for (const auto& record : part.items())
      if (record.audience().serves_ability_query(q)) sum += record.data().get_ratio(in_ability_index, true);
  if (sum != 0 && conf::is_debug())
    platform::trace("global_buff_ability_manager", "unit type " + std::to_string(in_unit_type) + " index " +
                                                       std::to_string(in_unit_index) + " value " + std::to_string(sum));
  return sum;
}

// Stops at the first serving record that has the ability, in part order and then in the order the
// records were made. Values from later records are not added, unlike in get_ratio. Null means bad
// input or no hit.
const ability::ability_stat_data* global_buff_ability_manager::get_ability_stat_data(
    int32_t in_ability_index, int32_t in_team, int32_t in_dungeon_index, int32_t in_team_type, int32_t in_unit_type,
    int32_t in_unit_index, int32_t in_pos_type, int32_t in_range_type) const {
  if (in_ability_index < 0 || in_dungeon_index < 0) return nullptr;
  auto* parts = tree_.find_dungeon(in_team, in_dungeon_index);
  if (!parts) return nullptr;
  const auto q = query(in_team_type, in_unit_type, in_unit_index, in_pos_type, in_range_type);
  for (const auto& part : *parts)
    for (const auto& record : part.items())
      if (record.audience().serves_ability_query(q))
        if (const auto* v = record.data().get_ability_stat_data(in_ability_index)) return v;
  return nullptr;
}

// The store side in_team and the asker's side in_team_type are separate here, so the two may
// differ. True means the dungeon was found, even when no record served the query and nothing was
// merged.
bool global_buff_ability_manager::refresh(int32_t in_team, int32_t in_dungeon_index, int32_t in_team_type,
                                          int32_t in_unit_type, int32_t in_unit_index, int32_t in_pos_type,
                                          int32_t in_range_type, ability::ability_container* in_dest) const {
  if (in_dungeon_index < 0 || !in_dest) return false;
  auto* parts = tree_.find_dungeon(in_team, in_dungeon_index);
  if (!parts) return false;
  const auto q = query(in_team_type, in_unit_type, in_unit_index, in_pos_type, in_range_type);
  for (const auto& part : *parts)
    for (const auto& record : part.items())
      if (record.audience().serves_ability_query(q)) in_dest->copy(&record.data());
  return true;
}

bool global_buff_ability_manager::refresh_unit(int32_t in_team, int32_t in_dungeon_index, int32_t in_team_type,
                                               int32_t in_unit_type, int32_t in_unit_index,
                                               ability::ability_container* in_dest) const {
  if (!in_dest || in_dungeon_index < 0) return false;
  // Position and range come from the unit's own record, so position-bound abilities match without
  // the caller passing them. With no placement the destination stays untouched.
  const auto place = services::unit_records().get_placement(in_unit_type, in_unit_index);
  if (!place) return false;
  return refresh(in_team, in_dungeon_index, in_team_type, in_unit_type, in_unit_index, place->pos_type, place->range,
                 in_dest);
}

// The dungeon index only chooses the loadout whose ring pet is read; the expedition and party
// checks look at the gold room whatever index is passed. Any failed condition gives 0, and the
// ratio is tested first so that the rest is skipped when there is no bonus.
double global_buff_ability_manager::get_gold_add_ratio_using_goldy_gold(int32_t in_dungeon_index) const {
  constexpr int32_t PET_GOLDY = 51;
  constexpr int32_t ABILITY_GOLD_ADD_USING_GOLDY_GOLD = 327;
  constexpr std::size_t FULL_PARTY = 5;
  // The first ability of the ring pet pet 51 wears in the dungeon's loadout.
  const double ratio = services::ring_pets().get_worn_first_ability_ratio(PET_GOLDY, in_dungeon_index,
                                                                          ABILITY_GOLD_ADD_USING_GOLDY_GOLD);
  if (ratio == 0) return 0;
  // Only while pet 51 is away with a full party in the running gold room expedition.
  auto& dungeons = services::dungeons();
  if (!dungeons.is_playing_expedition(common_lib::stage::stage_enum::ID_DUNGEON_EXPEDITION_SLIME_GOLD_ROOM)) return 0;
  const auto party = dungeons.get_party_data(common_lib::stage::stage_enum::ID_DUNGEON_EXPEDITION_SLIME_GOLD_ROOM);
  if (!party || party->size() < FULL_PARTY) return 0;
  // A slot below 0 holds no pet, so the list size alone does not prove a full party: five slots
  // with one at -1 count as four members and give no bonus.
  const auto members = std::count_if(party->begin(), party->end(), [](int32_t in_pet) { return in_pet >= 0; });
  if (members < static_cast<std::ptrdiff_t>(FULL_PARTY)) return 0;
  if (std::find(party->begin(), party->end(), PET_GOLDY) == party->end()) return 0;
  return ratio;
}

bool global_buff_ability_manager::reset(int32_t in_team) { return tree_.reset_side(in_team); }

bool global_buff_ability_manager::reset_part(int32_t in_team, int32_t in_dungeon_index, int32_t in_container_type) {
  return tree_.reset_part(in_team, in_dungeon_index, in_container_type);
}

}  // namespace vesk::logic::global_buff
