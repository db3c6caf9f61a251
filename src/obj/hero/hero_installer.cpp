/*
 * Connects the heroine's code to the services the rest of the program calls. Three start-up
 * entries do this: one joins her shares of the unit records and of the two battle sides, one
 * installs the hero service, and one binds her save data and adds her reset and enter-game steps.
 * The service structs hold no state of their own; they look up the managers, the record or the
 * battle team at each call, so a reset or a new battle needs no new wiring.
 */
#include "obj/hero/hero_installer.h"

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "logic/battle/battle_manager.h"
#include "logic/game/boot_loader.h"
#include "logic/game/game_connect_manager.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "logic/services/hero_service.h"
#include "logic/services/registry.h"
#include "logic/services/start_up.h"
#include "logic/user/handed_once.h"
#include "obj/hero/logic/data/hero_data.h"
#include "obj/hero/logic/data/hero_make_data.h"
#include "obj/hero/logic/data/local_data.h"
#include "obj/hero/logic/data/save_data.h"
#include "obj/hero/logic/hero_manager.h"
#include "obj/hero/logic/info/hero_info.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/hero/ui/hero.h"
#include "obj/hero/ui/hero_enum.h"
#include "obj/team/enemy_side_parts.h"
#include "obj/team/my_side_parts.h"
#include "obj/team/team_abstract.h"
#include "obj/unit/data/unit_reserve_data.h"
#include "obj/unit/display_unit_handle.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_record_parts.h"

namespace vesk::obj::hero {

namespace {

// Forwards the hero service to the managers and, for skill calls, to the heroine now in battle.
// Those calls must expect none: outside a battle the cooltime is -1 and a skill check is false.
struct heroine : ::vesk::logic::services::hero_service {
  // The player's heroine on the battle field, if one fights now.
  static ::vesk::obj::hero::ui::hero* battle_hero() {
    // A missing team, an empty hero place or a unit of another class all end as null. The raw
    // pointer does not own her, so it is used within the call and not stored.
    auto side = ::vesk::logic::battle::battle_manager::getInstance().get_team(1);
    auto unit = side ? side->hero() : nullptr;
    return dynamic_cast<::vesk::obj::hero::ui::hero*>(unit.get());
  }
  bool reinforcement_lv_reset() override {
    return ::vesk::obj::hero::logic::hero_manager::getInstance().reinforcement_lv_reset();
  }
  int32_t reinforcement_lv() override {
    const auto* info = ::vesk::obj::hero::logic::info::hero_info_manager::getInstance().info();
    // Without a record the reinforcement level reads as 0.
    return info ? info->reinforcement_lv() : 0;
  }
  double get_skill_cooltime(int in_slot, bool in_is_half) override {
    auto* h = battle_hero();
    return h ? h->get_skill_cooltime(in_slot, in_is_half) : -1;
  }
  bool check_use_skill_using_skill_index(int in_skill_index, bool in_is_manual, bool in_is_force) override {
    auto* h = battle_hero();
    return h && h->check_use_skill_using_skill_index(in_skill_index, in_is_manual, in_is_force);
  }
  double get_dps(int32_t in_dungeon_index) override {
    return ::vesk::obj::hero::logic::hero_manager::getInstance().get_dps(in_dungeon_index);
  }
  std::optional<::vesk::logic::services::unit_level_record> get_level_record() override {
    const auto* info = ::vesk::obj::hero::logic::info::hero_info_manager::getInstance().info();
    if (!info) return std::nullopt;
    // Filled by position: level, highest level, star, lock. The star is the manager's fixed one
    // for level-up costs, not a value from her record.
    return ::vesk::logic::services::unit_level_record{info->level(), info->lv_max(),
                                                      ::vesk::obj::hero::logic::hero_manager::STAR_FOR_LEVEL_UP_COST,
                                                      info->is_level_up_lock()};
  }
  bool level_up_auto(const ::vesk::obj::unit::util::unit_level_up_data& in_data) override {
    return ::vesk::obj::hero::logic::hero_manager::getInstance().level_up_auto(&in_data);
  }
  void save() override { ::vesk::obj::hero::logic::hero_manager::getInstance().save(); }
  void dispatch_refresh() override { ::vesk::obj::hero::logic::hero_manager::getInstance().dispatch_refresh(); }
  bool reset_did_refresh_stat() override {
    return ::vesk::obj::hero::logic::info::hero_info_manager::getInstance().reset_did_refresh_stat();
  }
  std::unique_ptr<::vesk::logic::services::display_unit> make_display_hero() override {
    // Each call builds a new heroine node from default make data and gives the caller a handle
    // that owns the display unit; she is not the one in battle.
    return std::make_unique<::vesk::obj::unit::display_unit_handle>(platform::make_node<::vesk::obj::hero::ui::hero>(
        ::vesk::obj::hero::logic::hero_manager::getInstance().make_default_make_data(true, -1)));
  }
};

}  // namespace

namespace {

// The heroine's record (unit type 0) and her portraits.
struct hero_records : ::vesk::logic::services::null_unit_record_service {
  // There is one heroine, so type and index are ignored. This is why the ghost can ask for her
  // record with index -1.
  const ::vesk::obj::unit::data::unit_local_data* get_unit_local_data(int, int) override {
    return logic::data::local_data::getInstance().get_data();
  }
  std::string get_pic_big(int, int) override { return logic::hero_manager::getInstance().get_pic_big(); }
  std::string get_pic(int, int) override { return logic::hero_manager::getInstance().get_pic(); }
};

// A battle heroine (id and index 9999, make type normal, no maker, unlimited life, no
// equipment set) at the levels given, on the team given.
std::shared_ptr<::vesk::obj::unit::unit> make_battle_hero(int in_lv, int in_reinforcement_lv, int in_team) {
  // Both sides build their heroine here, so the two differ only in levels and team.
  return platform::make_node<ui::hero>(
      logic::data::hero_make_data(ui::hero_enum::ID, ui::hero_enum::INDEX, in_lv, in_reinforcement_lv, in_team,
                                  ::vesk::obj::unit::unit_enum::MAKE_TYPE_NORMAL, -1, -1, false, -1));
}

// The player's heroine at the levels of her record.
struct my_heroine : ::vesk::logic::services::null_my_side_service {
  std::shared_ptr<::vesk::obj::unit::unit> make_hero(int in_team) override {
    const auto* record = logic::info::hero_info_manager::getInstance().info();
    // No record means no heroine: the caller gets null and must handle it.
    if (!record) return nullptr;
    // The levels are read at the moment she is built and passed on as plain numbers.
    return make_battle_hero(record->level(), record->reinforcement_lv(), in_team);
  }
};

// The PvP opponent at her reserve entry's levels.
struct enemy_heroine : ::vesk::logic::services::null_enemy_side_service {
  std::shared_ptr<::vesk::obj::unit::unit> make_hero(const ::vesk::obj::unit::data::unit_reserve_data& in_entry,
                                                     int in_team) override {
    // Only the two levels are taken from the entry; the player's own record plays no part.
    return make_battle_hero(in_entry.lv(), in_entry.reinforcement_lv(), in_team);
  }
};

// The kind's shares join when the program starts: they are wiring, and a test that
// installs the unit core's or crafting services finds them whatever it installs itself.
void join_shares() {
  ::vesk::logic::services::registry::join<::vesk::obj::unit::unit_record_parts>(0, std::make_shared<hero_records>());
  ::vesk::logic::services::registry::join<::vesk::obj::team::my_side_parts>("hero", std::make_shared<my_heroine>());
  ::vesk::logic::services::registry::join<::vesk::obj::team::enemy_side_parts>("hero",
                                                                               std::make_shared<enemy_heroine>());
}
// Registers the function above as a start-up step; nothing else here calls it.
VESK_START_UP(wiring, hero, &join_shares)

}  // namespace

void hero_installer::install() {
  auto& groups = vesk::logic::save_data::info::save_obj_info_manager::getInstance();
  // Ties the save group named "hero" to her save data object.
  groups.bind("hero", logic::data::save_data::getInstance());
  vesk::logic::game::boot_loader::getInstance().join_saved_data_reset("hero", [] {
    // The record is reset before the manager, and both are needed: each is a separate object
    // reached through its own getInstance.
    logic::info::hero_info_manager::getInstance().reset();
    logic::hero_manager::getInstance().reset();
  });
  // The server's rebirth point reset done again into a loaded copy that does not hold it: only
  // the levels the take saw are set back, those the copy raised since stay.
  ::vesk::logic::user::handed_once::join_kind(
      ::vesk::logic::game::game_connect_manager::REBIRTH_POINT_RESET_KIND,
      [](const ::vesk::logic::user::util::held_goods::entry& in_reset) {
        const auto seen = ::vesk::logic::user::handed_once::seen_of(in_reset);
        // The type checks come first because reading a key from a value that is not an object, or
        // an integer from text, would throw. With "r_l" at 12 the reset is repeated for 12 levels
        // seen; without the key, or with "12" as text, the full reset runs instead.
        if (seen.is_object() && seen.contains("r_l") && seen.at("r_l").is_number_integer())
          (void)logic::hero_manager::getInstance().reinforcement_lv_reset_again(seen.at("r_l").get<int64_t>());
        else
          (void)logic::hero_manager::getInstance().reinforcement_lv_reset();
      });
  // The basic skill granted when missing, then the record's repairs.
  ::vesk::logic::game::boot_loader::getInstance().join_enter_game_step(2, "hero", [] {
    // The order matters: the check then sees a record that already has the basic skill.
    logic::info::hero_info_manager::getInstance().add_normal();
    logic::info::hero_info_manager::getInstance().check_exception();
  });
}

// Separate from install, so the service can be put in place without binding save data or adding
// boot steps.
void hero_installer::install_providers() {
  ::vesk::logic::services::registry::install<::vesk::logic::services::hero_service>(std::make_shared<heroine>());
}

// These two entries hand the functions to the start-up table under different stages, providers and
// features.
VESK_START_UP(providers, hero, &hero_installer::install_providers)
VESK_START_UP(features, hero, &hero_installer::install)

}  // namespace vesk::obj::hero
