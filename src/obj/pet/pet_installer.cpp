/*
 * Connects the pet code to the rest of the program. Small adapter structs implement service
 * interfaces and pass each call to the pet managers, so callers depend on the interface and not on
 * pet classes. Three start-up entries do the wiring: join_shares adds the pet shares for unit
 * records and battle sides, install_providers registers the services, and install binds the saved
 * data and the boot steps. The adapters declare no data of their own; they reach the managers when
 * called, and turn a missing pet or row into null, -1, false or an empty value.
 */
#include "obj/pet/pet_installer.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common_lib/stage/stage_enum.h"
#include "logic/battle/battle_manager.h"
#include "logic/game/boot_loader.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "logic/services/pet_battle_service.h"
#include "logic/services/pet_grant_service.h"
#include "logic/services/pet_growth_service.h"
#include "logic/services/pet_party_service.h"
#include "logic/services/pet_pick_service.h"
#include "logic/services/pet_record_service.h"
#include "logic/services/pet_sync_service.h"
#include "logic/services/registry.h"
#include "logic/services/start_up.h"
#include "obj/pet/logic/data/local_data.h"
#include "obj/pet/logic/data/pet_data.h"
#include "obj/pet/logic/data/save_data.h"
#include "obj/pet/logic/data/save_fix_free_data.h"
#include "obj/pet/logic/data/save_free_data.h"
#include "obj/pet/logic/data/save_party_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/party_info/pet_party_info_manager.h"
#include "obj/pet/logic/pet_enum.h"
#include "obj/pet/logic/pet_fix_free/pet_fix_free_info_manager.h"
#include "obj/pet/logic/pet_free/pet_free_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/pet/ui/enemy_pet_list.h"
#include "obj/pet/ui/my_pet_list.h"
#include "obj/pet/ui/pet.h"
#include "obj/pet/ui/pet_factory.h"
#include "obj/team/enemy_side_parts.h"
#include "obj/team/my_side_parts.h"
#include "obj/unit/data/unit_reserve_data.h"
#include "obj/unit/owned_pet_parts.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_record_parts.h"

namespace vesk::obj::pet {

namespace {

::vesk::obj::pet::logic::info::pet_info_manager& owned() {
  // Fetched at each use, so creating an adapter at start-up does not by itself touch the pet
  // manager.
  return ::vesk::obj::pet::logic::info::pet_info_manager::getInstance();
}
::vesk::obj::pet::logic::pet_manager& manager() { return ::vesk::obj::pet::logic::pet_manager::getInstance(); }

// The owned pets' count and upload check for the save synchronisation.
struct save_sync : ::vesk::logic::services::pet_sync_service {
  int32_t data_length() override { return owned().data_length(); }
  bool check_exception_save(const nlohmann::json* in_records) override {
    // The pointer is passed on unchecked by this adapter, so null reaches the manager as null.
    return owned().check_exception_save(in_records);
  }
};

// A pet kind's table record.
struct kind_records : ::vesk::logic::services::pet_record_service {
  int32_t get_type(int32_t in_pet_index) override {
    auto row = manager().get_data(in_pet_index);
    // -1 means the index has no table row; callers must not take it for a type.
    return row ? row->type() : -1;
  }
  bool is_raccoon_type(int32_t in_pet_index) override {
    return ::vesk::obj::pet::logic::pet_manager::is_raccoon_type(in_pet_index);
  }
  std::string file_name(int32_t in_pet_index) override { return manager().file_name(in_pet_index); }
};

// The parties of the owned pets.
struct parties : ::vesk::logic::services::pet_party_service {
  std::vector<int32_t> get_party_data_vec(int32_t in_stage_id) override {
    // The manager lends a pointer to its slots; the caller gets a copy, so changing it does not
    // change the party. A stage without a party looks the same as one with no slots: an empty
    // vector.
    const auto* slots = manager().get_party_data_vec(in_stage_id);
    return slots ? *slots : std::vector<int32_t>{};
  }
  bool check_is_party(int32_t in_pet_index, int32_t in_dungeon_index) override {
    return manager().check_is_party(in_pet_index, in_dungeon_index, -1);
  }
};

// What the owned pets bring to a battle.
struct battle_side : ::vesk::logic::services::pet_battle_service {
  double get_dps(int32_t in_dungeon_index) override { return manager().get_dps(in_dungeon_index); }
  // The owned pet's record (the PvP opponent's copy when asked) rebuilt for that dungeon
  // at its own level and for that side, so a reader sees the stat it fights with there.
  const ::vesk::obj::unit::stat::unit_stat* get_stat(int32_t in_pet_index, int32_t in_dungeon_index, int32_t in_team,
                                                     bool in_is_enemy) override {
    // The opponent's copies are kept apart from the player's pets, so the flag picks the record
    // while in_team picks the side it is built for. The two have to agree for the stats to make
    // sense.
    auto* info = in_is_enemy ? owned().get_item_enemy(in_pet_index) : owned().get_item(in_pet_index);
    // Null tells the caller that the pet is not on the chosen side.
    if (!info) return nullptr;
    (void)info->refresh_stat(true, in_dungeon_index, -1, in_team);
    // The pointer leads into the pet's own record and is not a copy. Asking for the same pet in
    // another dungeon rebuilds that record, so read what is needed before the next call.
    return info->stat();
  }
  bool refresh_global_buff_enemy() override { return manager().refresh_global_buff_enemy(); }
};

// The owned pets' levels and stats.
struct growth : ::vesk::logic::services::pet_growth_service {
  double get_level_up_cost_using_info(int32_t in_pet_index) override {
    return manager().get_level_up_cost(in_pet_index);
  }
  std::optional<::vesk::logic::services::unit_level_record> get_level_record(int32_t in_pet_index) override {
    const auto* info = owned().get_item(in_pet_index);
    // An unowned pet gives no record at all, so a caller can tell it from a pet at a low level.
    if (!info) return std::nullopt;
    // Filled by position: level, level cap, star, lock. The order must match the service's record,
    // since swapped numbers would still compile.
    return ::vesk::logic::services::unit_level_record{info->level(), info->lv_max(), info->star(),
                                                      info->is_level_up_lock()};
  }
  bool level_up_auto(const ::vesk::obj::unit::util::unit_level_up_data& in_data) override {
    // The manager takes a pointer; the address of a reference is never null, and it is needed only
    // for this call unless the manager keeps it.
    return manager().level_up_auto(&in_data);
  }
  void save() override { owned().save(); }
  void dispatch_refresh(int32_t in_pet_index) override { manager().dispatch_refresh(in_pet_index); }
  bool reset_did_refresh_stat() override { return owned().reset_did_refresh_stat(); }
};

// The pet goods a reward grants.
struct grants : ::vesk::logic::services::pet_grant_service {
  bool add_free_count(int32_t in_pick_type, int32_t in_count) override {
    // Adds to the free draws that picks::get_free_count reads, not to the separate fix-free count.
    return ::vesk::obj::pet::logic::pet_free::pet_free_info_manager::getInstance().add_count(in_pick_type, in_count);
  }
  bool take(int32_t in_pet_index, bool in_need_show_popup) override {
    return manager().take(in_pet_index, in_need_show_popup);
  }
  bool restore() override { return manager().restore(); }
};

// The draws of the pick shop's pet pages.
struct picks : ::vesk::logic::services::pet_pick_service {
  std::vector<int32_t> get_pick_enable_index_vec(int32_t in_star) override {
    // A star without a list of drawable pets becomes an empty vector, so callers can loop without
    // a check.
    return ::vesk::obj::pet::logic::data::local_data::getInstance().get_pick_enable_index_vec(in_star).value_or(
        std::vector<int32_t>{});
  }
  int32_t get_star(int32_t in_pet_index) override {
    const auto row = manager().get_data(in_pet_index);
    // This is the table star of the pet kind, not the star an owned pet has grown to; -1 means no
    // table row.
    return row ? row->star() : -1;
  }
  std::shared_ptr<::vesk::platform::display_object> make_display_pet(int32_t in_pet_index) override {
    // The make data is built from the pet index alone, so the pet need not be owned to be
    // displayed.
    const auto data = manager().make_default_make_data(in_pet_index, true);
    if (!data) return nullptr;
    // The factory gets a pointer to the local make data, which ends with this method.
    return ::vesk::obj::pet::ui::pet_factory().make(&*data);
  }
  int32_t get_free_count(int32_t in_pick_type) override {
    return ::vesk::obj::pet::logic::pet_free::pet_free_info_manager::getInstance().get_count(in_pick_type);
  }
  int32_t get_fix_free_count(int32_t in_pick_type) override {
    // Free and fix-free draws are counted by two managers under the same pick type, so one count
    // says nothing about the other.
    return ::vesk::obj::pet::logic::pet_fix_free::pet_fix_free_info_manager::getInstance().get_count(in_pick_type);
  }
  bool pick_normal() override { return manager().pick_normal(); }
  bool pick_premium() override { return manager().pick_premium(); }
  bool pick_all() override { return manager().pick_all(); }
  bool pick_normal_free() override { return manager().pick_normal_free(); }
  bool pick_premium_free() override { return manager().pick_premium_free(); }
  bool pick_choice(int32_t in_pet_index, int32_t in_pick_type) override {
    return manager().pick_choice(in_pet_index, in_pick_type);
  }
  int32_t temp_pick_type() override { return manager().temp_pick_type(); }
  std::string str_pick_type(int32_t in_pick_type) override { return manager().str_pick_type(in_pick_type); }
  bool show_card_brief(int32_t in_pet_index, int32_t in_show_type) override {
    // Has the manager show the card, where card_brief_call below only returns the popup call for
    // the caller to use, or nothing.
    return manager().show_card_brief(in_pet_index, in_show_type);
  }
  std::optional<::vesk::common_lib::popup::popup_call> card_brief_call(int32_t in_pet_index,
                                                                       int32_t in_show_type) override {
    return ::vesk::obj::pet::logic::pet_manager::card_brief_call(in_pet_index, in_show_type);
  }
  ::vesk::platform::event_dispatcher& events() override { return manager(); }
};

}  // namespace

namespace {

// The pets' records (unit type 1): the record, the portrait and the table's indexes.
struct pet_records : ::vesk::logic::services::null_unit_record_service {
  // Lends the table row without ownership: the smart pointer from get_data is gone when this
  // returns, so the pointer is good only while the table keeps the row. An unknown index gives
  // null.
  const ::vesk::obj::unit::data::unit_local_data* get_unit_local_data(int, int in_unit_index) override {
    return logic::pet_manager::getInstance().get_data(in_unit_index).get();
  }
  std::string get_pic_big(int, int in_unit_index) override {
    return logic::pet_manager::getInstance().get_pic_big(in_unit_index);
  }
  std::vector<int> get_all_index_vec(int) override {
    // A table that yields no index list is reported as an empty vector.
    return logic::data::local_data::getInstance().get_all_index_vec().value_or(std::vector<int32_t>{});
  }
};

// The enemy side's pets: their list, its reserved entries, the summoned pets and the side
// buffs a pet gives.
struct enemy_pets : ::vesk::logic::services::null_enemy_side_service {
  std::shared_ptr<::vesk::obj::unit::unit_list> make_unit_list(
      int in_unit_type, std::shared_ptr<platform::display_object_container> in_sky,
      std::shared_ptr<platform::display_object_container> in_ground, int, int) override {
    // Unit type 1 is the pet type; for other types null says that this share has no list to offer.
    if (in_unit_type != 1) return nullptr;
    return std::make_shared<ui::enemy_pet_list>(std::move(in_sky), std::move(in_ground));
  }
  bool make_reserved_item(::vesk::obj::unit::unit_list& in_list,
                          const ::vesk::obj::unit::data::unit_reserve_data& in_entry) override {
    // The cast gives null for a list of another kind, so a foreign list ends in false and not in
    // an exception.
    auto* list = dynamic_cast<ui::enemy_pet_list*>(&in_list);
    return list && list->make_reserved_item(&in_entry);
  }
  bool make_pet_using_summon(const ::vesk::obj::unit::unit& in_maker, int in_pet_index, double in_x, double in_y,
                             int in_make_type) override {
    // The shared pointer keeps the battle's list alive while the pet is being made. It is null
    // when there is no enemy pet list or the list has another type.
    auto pets = std::dynamic_pointer_cast<ui::enemy_pet_list>(
        ::vesk::logic::battle::battle_manager::getInstance().enemy_pet_list());
    const auto record = logic::pet_manager::getInstance().get_data(in_pet_index);
    if (!pets || !record) return false;
    // The summoned pet fights at its maker's level, reinforcement and transcendence but at its own
    // table star. A maker at level 40 with reinforcement 5 that summons a pet of table star 3
    // gives level 40, reinforcement 5, star 3. The maker's id goes along, and the result is true
    // only if a pet was made.
    return pets->make_item(in_pet_index, in_maker.lv(), in_maker.reinforcement_lv(), in_maker.transcedence_lv(),
                           record->star(), in_x, in_y, true, in_make_type, in_maker.id(), -1, false) != nullptr;
  }
  bool refresh_pet_global_buff(int in_pet_index, int in_team, int in_star, int in_dungeon_index, int in_lv,
                               int in_reinforcement_lv) override {
    // Six plain integers in a row: team and star come before the dungeon, level and reinforcement
    // after it. A swapped pair would compile without a warning.
    return logic::pet_manager::getInstance().refresh_global_buff_item(in_pet_index, in_team, in_star, in_dungeon_index,
                                                                      in_lv, in_reinforcement_lv);
  }
};

// The player's pets: their list and Momo's revival.
struct my_pets : ::vesk::logic::services::null_my_side_service {
  std::shared_ptr<::vesk::obj::unit::unit_list> make_unit_list(
      int in_unit_type, std::shared_ptr<platform::display_object_container> in_sky,
      std::shared_ptr<platform::display_object_container> in_ground, int) override {
    // Answers for pets only, like enemy_pets; other unit types get null.
    if (in_unit_type != ::vesk::obj::unit::unit_enum::UNIT_TYPE_PET) return nullptr;
    return std::make_shared<ui::my_pet_list>(std::move(in_sky), std::move(in_ground));
  }
  bool revival_momo(::vesk::obj::unit::unit_list& in_pet_list) override {
    auto* list = dynamic_cast<ui::my_pet_list*>(&in_pet_list);
    // Revives just the pet with this index, and answers false when the list is not the player's
    // pet list.
    return list && list->revival(logic::pet_enum::INDEX_MOMO);
  }
};

// The player's own pets as the unit core's abilities read them (the raccoon ghost).
struct owned_pets : ::vesk::obj::unit::owned_pet_parts {
  bool check_is_party(int in_pet_index, int in_stage_id) override {
    return logic::pet_manager::getInstance().check_is_party(in_pet_index, in_stage_id, -1);
  }
  const ::vesk::obj::unit::stat::unit_stat* owned_stat(int in_pet_index) override {
    const auto* info = logic::info::pet_info_manager::getInstance().get_item(in_pet_index);
    // Unlike battle_side::get_stat, this does not rebuild the record. The reader gets the values
    // of the last refresh, for whichever dungeon and side that was; an unowned pet gives null.
    return info ? info->stat() : nullptr;
  }
};

// The kind's shares join when the program starts: they are wiring, and a test that
// installs the unit core's or crafting services finds them whatever it installs itself.
void join_shares() {
  ::vesk::logic::services::registry::join<::vesk::obj::unit::unit_record_parts>(1, std::make_shared<pet_records>());
  ::vesk::logic::services::registry::join<::vesk::obj::team::enemy_side_parts>("pet", std::make_shared<enemy_pets>());
  ::vesk::logic::services::registry::join<::vesk::obj::team::my_side_parts>("pet", std::make_shared<my_pets>());
  ::vesk::logic::services::registry::join<::vesk::obj::unit::owned_pet_parts>(std::make_shared<owned_pets>());
}
VESK_START_UP(wiring, pet, &join_shares)

}  // namespace

// Ties the pet data to saving and booting. Each save group name is bound to one data singleton, so
// a name changed here must change wherever the group is looked up.
void pet_installer::install() {
  auto& groups = vesk::logic::save_data::info::save_obj_info_manager::getInstance();
  groups.bind("pet_v2", logic::data::save_data::getInstance());
  groups.bind("pet_free", logic::data::save_free_data::getInstance());
  groups.bind("pet_party", logic::data::save_party_data::getInstance());
  groups.bind("pet_fix_free", logic::data::save_fix_free_data::getInstance());
  // Resets four info managers, one for each save group bound above. A group added there needs its
  // reset here too, or its manager would keep the values from before the saved data was reset.
  vesk::logic::game::boot_loader::getInstance().join_saved_data_reset("pet", [] {
    logic::info::pet_info_manager::getInstance().reset();
    logic::pet_free::pet_free_info_manager::getInstance().reset();
    logic::party_info::pet_party_info_manager::getInstance().reset();
    logic::pet_fix_free::pet_fix_free_info_manager::getInstance().reset(true);
  });
  auto& boot = ::vesk::logic::game::boot_loader::getInstance();
  // The pet records are checked before the parties, which refer to pets by index. Both belong to a
  // lower step number than the buff rebuild below, which works from these pets.
  boot.join_enter_game_step(5, "pet", [] {
    logic::info::pet_info_manager::getInstance().check_exception();
    (void)logic::party_info::pet_party_info_manager::getInstance().check_exception();
  });
  // Builds the global buffs for the story dungeon on entering the game. The result is dropped, so
  // a failed rebuild does not stop the entry.
  boot.join_enter_game_step(11, "pet", [] {
    (void)logic::pet_manager::getInstance().refresh_global_buff(
        false, ::vesk::common_lib::stage::stage_enum::ID_DUNGEON_STORY, true);
  });
}

// Registers one adapter for each service. The type in angle brackets is the interface callers ask
// for, so it must name the service and not the adapter struct; the registry shares ownership of
// the object.
void pet_installer::install_providers() {
  namespace services = ::vesk::logic::services;
  services::registry::install<services::pet_sync_service>(std::make_shared<save_sync>());
  services::registry::install<services::pet_record_service>(std::make_shared<kind_records>());
  services::registry::install<services::pet_party_service>(std::make_shared<parties>());
  services::registry::install<services::pet_battle_service>(std::make_shared<battle_side>());
  services::registry::install<services::pet_growth_service>(std::make_shared<growth>());
  services::registry::install<services::pet_grant_service>(std::make_shared<grants>());
  services::registry::install<services::pet_pick_service>(std::make_shared<picks>());
}

// Kept apart from install, so the services can be registered without binding save groups or
// joining boot steps.
VESK_START_UP(providers, pet, &pet_installer::install_providers)
VESK_START_UP(features, pet, &pet_installer::install)

}  // namespace vesk::obj::pet
