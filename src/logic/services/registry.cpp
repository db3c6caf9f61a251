#include "logic/services/registry.h"

#include <string>
#include <tuple>
#include <vector>

#include "logic/services/app_state_service.h"
#include "logic/services/buff_doll_service.h"
#include "logic/services/bullet_service.h"
#include "logic/services/common_atlas_service.h"
#include "logic/services/crafting_service.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/enemy_side_service.h"
#include "logic/services/equipment_service.h"
#include "logic/services/event_service.h"
#include "logic/services/expedition_service.h"
#include "logic/services/game_obj_service.h"
#include "logic/services/hero_service.h"
#include "logic/services/loading_service.h"
#include "logic/services/material_service.h"
#include "logic/services/mission_service.h"
#include "logic/services/monster_service.h"
#include "logic/services/offline_mode_service.h"
#include "logic/services/pet_deck_service.h"
#include "logic/services/pet_service.h"
#include "logic/services/popup_service.h"
#include "logic/services/ranking_service.h"
#include "logic/services/rebirth_service.h"
#include "logic/services/reward_box_service.h"
#include "logic/services/reward_service.h"
#include "logic/services/save_load_service.h"
#include "logic/services/shell_service.h"
#include "logic/services/shop_service.h"
#include "logic/services/skill_obj_service.h"
#include "logic/services/skill_service.h"
#include "logic/services/skill_target_service.h"
#include "logic/services/stage_service.h"
#include "logic/services/story_service.h"
#include "logic/services/tutorial_service.h"
#include "logic/services/unit_record_service.h"
#include "logic/services/world_service.h"

namespace vesk::logic::services {

namespace {

// The null stand-in of each interface, which answers while nothing is installed.
template <class S>
struct null_of;
#define VESK_NULL_OF(S)                     \
  template <>                               \
  struct null_of<S> {                       \
    using type = null_##S;                  \
    static constexpr const char* name = #S; \
  };
VESK_NULL_OF(shop_service)
VESK_NULL_OF(reward_service)
VESK_NULL_OF(rebirth_service)
VESK_NULL_OF(hero_service)
VESK_NULL_OF(pet_service)
VESK_NULL_OF(pet_deck_service)
VESK_NULL_OF(dungeon_service)
VESK_NULL_OF(buff_doll_service)
VESK_NULL_OF(mission_service)
VESK_NULL_OF(reward_box_service)
VESK_NULL_OF(expedition_service)
VESK_NULL_OF(tutorial_service)
VESK_NULL_OF(loading_service)
VESK_NULL_OF(stage_service)
VESK_NULL_OF(popup_service)
VESK_NULL_OF(offline_mode_service)
VESK_NULL_OF(equipment_service)
VESK_NULL_OF(skill_obj_service)
VESK_NULL_OF(skill_target_service)
VESK_NULL_OF(material_service)
VESK_NULL_OF(skill_service)
VESK_NULL_OF(crafting_service)
VESK_NULL_OF(game_obj_service)
VESK_NULL_OF(ranking_service)
VESK_NULL_OF(event_service)
VESK_NULL_OF(story_service)
VESK_NULL_OF(unit_record_service)
VESK_NULL_OF(monster_service)
VESK_NULL_OF(bullet_service)
VESK_NULL_OF(enemy_side_service)
VESK_NULL_OF(shell_service)
VESK_NULL_OF(app_state_service)
VESK_NULL_OF(world_service)
VESK_NULL_OF(save_load_service)
VESK_NULL_OF(common_atlas_service)
#undef VESK_NULL_OF

template <class S>
struct slot {
  static constexpr const char* name = null_of<S>::name;
  typename null_of<S>::type null_service;
  std::shared_ptr<S> installed;
  S& get() { return installed ? *installed : null_service; }
};

using all_slots =
    std::tuple<slot<shop_service>, slot<reward_service>, slot<rebirth_service>, slot<hero_service>, slot<pet_service>,
               slot<pet_deck_service>, slot<dungeon_service>, slot<buff_doll_service>, slot<mission_service>,
               slot<reward_box_service>, slot<expedition_service>, slot<tutorial_service>, slot<loading_service>,
               slot<stage_service>, slot<popup_service>, slot<offline_mode_service>, slot<equipment_service>,
               slot<skill_obj_service>, slot<material_service>, slot<skill_target_service>, slot<skill_service>,
               slot<crafting_service>, slot<game_obj_service>, slot<ranking_service>, slot<event_service>,
               slot<story_service>, slot<unit_record_service>, slot<monster_service>, slot<bullet_service>,
               slot<enemy_side_service>, slot<shell_service>, slot<app_state_service>, slot<world_service>,
               slot<save_load_service>, slot<common_atlas_service>>;

all_slots& slots() {
  static all_slots instance;
  return instance;
}

}  // namespace

template <class S>
S& registry::get() {
  return std::get<slot<S>>(slots()).get();
}

template <class S>
std::shared_ptr<S> registry::installed() {
  return std::get<slot<S>>(slots()).installed;
}

template <class S>
void registry::install(std::shared_ptr<S> in_service) {
  std::get<slot<S>>(slots()).installed = std::move(in_service);
}

void registry::reset() {
  std::apply([](auto&... in_slot) { ((in_slot.installed = nullptr), ...); }, slots());
}

std::vector<std::string> registry::uninstalled() {
  std::vector<std::string> out;
  std::apply(
      [&out](auto&... in_slot) {
        (
            [&] {
              if (!in_slot.installed) out.emplace_back(in_slot.name);
            }(),
            ...);
      },
      slots());
  return out;
}

#define VESK_SERVICE(S)                                 \
  template S& registry::get<S>();                       \
  template std::shared_ptr<S> registry::installed<S>(); \
  template void registry::install<S>(std::shared_ptr<S>);
VESK_SERVICE(shop_service)
VESK_SERVICE(reward_service)
VESK_SERVICE(rebirth_service)
VESK_SERVICE(hero_service)
VESK_SERVICE(pet_service)
VESK_SERVICE(pet_deck_service)
VESK_SERVICE(dungeon_service)
VESK_SERVICE(buff_doll_service)
VESK_SERVICE(mission_service)
VESK_SERVICE(reward_box_service)
VESK_SERVICE(expedition_service)
VESK_SERVICE(tutorial_service)
VESK_SERVICE(loading_service)
VESK_SERVICE(stage_service)
VESK_SERVICE(popup_service)
VESK_SERVICE(offline_mode_service)
VESK_SERVICE(equipment_service)
VESK_SERVICE(skill_obj_service)
VESK_SERVICE(skill_target_service)
VESK_SERVICE(material_service)
VESK_SERVICE(skill_service)
VESK_SERVICE(crafting_service)
VESK_SERVICE(game_obj_service)
VESK_SERVICE(ranking_service)
VESK_SERVICE(event_service)
VESK_SERVICE(story_service)
VESK_SERVICE(unit_record_service)
VESK_SERVICE(monster_service)
VESK_SERVICE(bullet_service)
VESK_SERVICE(enemy_side_service)
VESK_SERVICE(shell_service)
VESK_SERVICE(app_state_service)
VESK_SERVICE(world_service)
VESK_SERVICE(save_load_service)
VESK_SERVICE(common_atlas_service)
#undef VESK_SERVICE

}  // namespace vesk::logic::services
