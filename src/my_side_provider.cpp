/*
 * Builds the unit lists of the player's side and the heroine that either side can field. Both
 * sides make her through make_side_hero and differ only in where her levels come from: the
 * player's saved record or the opponent's reserve entry. The enemy share registers itself during
 * static initialisation, while the player's provider is installed through the start-up list.
 */
#include "my_side_provider.h"

#include <memory>
#include <utility>

#include "logic/services/my_side_service.h"
#include "logic/services/registry.h"
#include "logic/services/start_up.h"
#include "obj/animal/ui/my_animal_list.h"
#include "obj/game_obj/ui/game_obj_list.h"
#include "obj/hero/logic/data/hero_make_data.h"
#include "obj/hero/logic/info/hero_info.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/hero/ui/hero.h"
#include "obj/hero/ui/hero_enum.h"
#include "obj/monster/ui/my_monster_list.h"
#include "obj/pet/logic/pet_enum.h"
#include "obj/pet/ui/my_pet_list.h"
#include "obj/team/enemy_side_parts.h"
#include "obj/unit/data/unit_reserve_data.h"
#include "obj/unit/unit_enum.h"
#include "platform/display/display_object_container.h"

namespace vesk {

namespace {

using obj::unit::unit_enum;
using obj::unit::unit_list;
using layer_ptr = std::shared_ptr<platform::display_object_container>;

// Keeps no state: each call builds a new object or works on the list passed in.
struct my_side : logic::services::my_side_service {
  std::shared_ptr<unit_list> make_unit_list(int in_unit_type, layer_ptr in_sky, layer_ptr in_ground,
                                            int in_team) override {
    // Only the game object and animal lists take the team; for pets and monsters in_team is
    // ignored. A unit type not listed gives null, so callers must check the result.
    switch (in_unit_type) {
      case unit_enum::UNIT_TYPE_PET:
        return std::make_shared<obj::pet::ui::my_pet_list>(std::move(in_sky), std::move(in_ground));
      case unit_enum::UNIT_TYPE_MONSTER:
        return std::make_shared<obj::monster::ui::my_monster_list>(std::move(in_sky), std::move(in_ground));
      case unit_enum::UNIT_TYPE_GAME_OBJ:
        return std::make_shared<obj::game_obj::ui::game_obj_list>(std::move(in_sky), std::move(in_ground), in_team);
      case unit_enum::UNIT_TYPE_ANIMAL:
        return std::make_shared<obj::animal::ui::my_animal_list>(std::move(in_sky), std::move(in_ground), in_team);
      default:
        return nullptr;
    }
  }
  std::shared_ptr<obj::unit::unit> make_hero(int in_team) override {
    // Without a hero record there are no levels to build from, and the result is null.
    const auto* record = obj::hero::logic::info::hero_info_manager::getInstance().info();
    if (!record) return nullptr;
    return make_side_hero(record->level(), record->reinforcement_lv(), in_team);
  }
  bool refresh_animal_list(unit_list& in_list) override {
    // A list of another kind fails the cast and gives false, the same answer as a refresh that
    // reports false.
    auto* animals = dynamic_cast<obj::animal::ui::my_animal_list*>(&in_list);
    return animals && animals->refresh();
  }
  bool revival_momo(unit_list& in_pet_list) override {
    auto* pets = dynamic_cast<obj::pet::ui::my_pet_list*>(&in_pet_list);
    // Revives the one pet with this index and leaves the others to the list. False also covers a
    // list that is not the pet list.
    return pets && pets->revival(obj::pet::logic::pet_enum::INDEX_MOMO);
  }
};

}  // namespace

// The levels are passed on as given, with no range check here.
std::shared_ptr<obj::unit::unit> make_side_hero(int in_lv, int in_reinforcement_lv, int in_team) {
  namespace hero = obj::hero;
  return platform::make_node<hero::ui::hero>(
      hero::logic::data::hero_make_data(hero::ui::hero_enum::ID, hero::ui::hero_enum::INDEX, in_lv, in_reinforcement_lv,
                                        in_team, unit_enum::MAKE_TYPE_NORMAL, -1, -1, false, -1));
}

std::shared_ptr<logic::services::my_side_service> make_my_side_provider() { return std::make_shared<my_side>(); }

namespace {

// The heroine's share of the enemy side: the PvP opponent at her reserve entry's levels.
struct enemy_heroine : obj::team::enemy_side_parts::part {
  // Reads the levels from the entry instead of the hero record, so the opponent's heroine does not
  // depend on the player's progress.
  std::shared_ptr<obj::unit::unit> make_hero(const obj::unit::data::unit_reserve_data& in_entry, int in_team) override {
    return make_side_hero(in_entry.lv(), in_entry.reinforcement_lv(), in_team);
  }
};

// The constant exists only so that its initialiser runs the join; nothing reads its value.
[[maybe_unused]] const bool enemy_heroine_joined = [] {
  obj::team::enemy_side_parts::join("hero", std::make_shared<enemy_heroine>());
  return true;
}();

void install_my_side() {
  logic::services::registry::install<logic::services::my_side_service>(make_my_side_provider());
}

}  // namespace

// Registers the install step under the providers phase rather than running it here.
VESK_START_UP(providers, my_side, &install_my_side)

}  // namespace vesk
