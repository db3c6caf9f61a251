#pragma once
// Owned pets and their parties as the save synchronisation, the units and the stat
// calculation need them. Provided by the pets package (installed from its installer);
// the null stand-in answers as if no pet were owned.
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "logic/services/service_slot.h"
#include "logic/services/unit_level_record.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::obj::unit::util {
class unit_level_up_data;
}
namespace vesk::platform {
class display_object;
}  // namespace vesk::platform
namespace vesk::obj::unit::stat {
class unit_stat;
}

namespace vesk::logic::services {

class pet_service {
 public:
  virtual ~pet_service() = default;

  // The number of owned pets.
  virtual int32_t data_length() = 0;
  // True when the pets group's "i" records must not be uploaded.
  virtual bool check_exception_save(const nlohmann::json* in_records) = 0;
  // The pet indexes of the party that fights on the stage (-1: the current one); an
  // empty slot holds a negative index. No party without the pets package.
  virtual std::vector<int32_t> get_party_data_vec(int32_t in_stage_id) = 0;
  // The gold of the pet's next level, 0 at its maximum level or for a pet not owned.
  virtual double get_level_up_cost_using_info(int32_t in_pet_index) = 0;

  // The summed damage per second of the party that fights in that dungeon (-1: the
  // current stage); 0 without a party.
  virtual double get_dps(int32_t in_dungeon_index) = 0;
  // pet_manager.get_data(index)->type; -1 when the pet kind has no record.
  virtual int32_t get_type(int32_t in_pet_index) = 0;
  // pet_manager.is_raccoon_type: the pet is one of the raccoon group.
  virtual bool is_raccoon_type(int32_t in_pet_index) = 0;
  // pet_manager.file_name: the armature name of the pet's model; empty without a record.
  virtual std::string file_name(int32_t in_pet_index) = 0;
  // pet_manager.check_is_party(pet, dungeon, current party): the pet fights there.
  virtual bool check_is_party(int32_t in_pet_index, int32_t in_dungeon_index) = 0;
  // The pet's record stat refreshed for the dungeon and side (the opponent's copy for
  // side 2 when in_is_enemy); null when the pet is not owned.
  virtual const obj::unit::stat::unit_stat* get_stat(int32_t in_pet_index, int32_t in_dungeon_index, int32_t in_team,
                                                     bool in_is_enemy) = 0;
  // pet_info_manager.get_item(index): the owned pet's level, cap, star and lock; empty
  // for a pet not owned.
  virtual std::optional<unit_level_record> get_level_record(int32_t in_pet_index) = 0;
  // pet_manager.level_up_auto: applies the levels an automatic level-up run paid for.
  virtual bool level_up_auto(const obj::unit::util::unit_level_up_data& in_data) = 0;
  // pet_info_manager.save: writes the pets group.
  virtual void save() = 0;
  // pet_manager.dispatch_refresh: tells the pets' listeners that a pet's stats changed
  // (-1: every pet's).
  virtual void dispatch_refresh(int32_t in_pet_index) = 0;
  // pet_info_manager.reset_did_refresh_stat: the owned pets' stats are built anew on
  // their next read; false without a pet.
  virtual bool reset_did_refresh_stat() = 0;
  // The pickable pets of exactly that star, in pet table order (a fresh list).
  virtual std::vector<int32_t> get_pick_enable_index_vec(int32_t in_star) = 0;
  // The star of a pet's record; -1 without one.
  virtual int32_t get_star(int32_t in_pet_index) = 0;
  // A display unit of the pet's default record (level 1, star 1, player side, for the
  // screens); none without a record.
  virtual std::shared_ptr<platform::display_object> make_display_pet(int32_t in_pet_index) = 0;
  // Tickets held of a pick type, and the paid draws counted towards the next ticket of a
  // paid pick type (-1 for a pick type without a counter).
  virtual int32_t get_free_count(int32_t in_pick_type) = 0;
  virtual int32_t get_fix_free_count(int32_t in_pick_type) = 0;
  // pet_free_info_manager.add_count: adds tickets of a pick type, saved; false for a count
  // below 1 or an unknown pick type.
  virtual bool add_free_count(int32_t in_pick_type, int32_t in_count) = 0;
  // pet_manager.take: a new pet, or a card of an owned one, saved and uploaded; with
  // in_need_show_popup the draw result shows. False for an unknown pet.
  virtual bool take(int32_t in_pet_index, bool in_need_show_popup) = 0;
  // pet_manager.restore: the full restore of the pets the game server keeps; false when
  // it was not asked.
  virtual bool restore() = 0;
  // The draws of pet_manager; true when a pet was given.
  virtual bool pick_normal() = 0;
  virtual bool pick_premium() = 0;
  virtual bool pick_all() = 0;
  virtual bool pick_normal_free() = 0;
  virtual bool pick_premium_free() = 0;
  virtual bool pick_choice(int32_t in_pet_index, int32_t in_pick_type) = 0;
  // The pick type the pet choice popup was last opened for (-1 before).
  virtual int32_t temp_pick_type() = 0;
  virtual std::string str_pick_type(int32_t in_pick_type) = 0;
  // The pet card brief at a pet with a show type (which pets it leafs through).
  virtual bool show_card_brief(int32_t in_pet_index, int32_t in_show_type) = 0;
  // pet_manager as the sender of "refresh" (after every draw and change of a pet); the
  // null stand-in's sender stays silent.
  virtual platform::event_dispatcher& events() = 0;
  // The pet part of the opponent side's global buffs of the PvP dungeon, emptied first and
  // built from the opponent's PvP party and pet copies.
  virtual bool refresh_global_buff_enemy() = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_pet_service : public pet_service {
 public:
  int32_t data_length() override;
  bool check_exception_save(const nlohmann::json* in_records) override;
  std::vector<int32_t> get_party_data_vec(int32_t) override { return {}; }
  double get_level_up_cost_using_info(int32_t) override { return 0; }
  double get_dps(int32_t) override { return 0; }
  int32_t get_type(int32_t) override { return -1; }
  bool is_raccoon_type(int32_t) override { return false; }
  std::string file_name(int32_t) override { return {}; }
  bool check_is_party(int32_t, int32_t) override { return false; }
  const obj::unit::stat::unit_stat* get_stat(int32_t, int32_t, int32_t, bool) override { return nullptr; }
  std::optional<unit_level_record> get_level_record(int32_t) override { return std::nullopt; }
  bool level_up_auto(const obj::unit::util::unit_level_up_data&) override { return false; }
  void save() override {}
  void dispatch_refresh(int32_t) override {}
  bool reset_did_refresh_stat() override { return false; }
  std::vector<int32_t> get_pick_enable_index_vec(int32_t) override { return {}; }
  int32_t get_star(int32_t) override { return -1; }
  std::shared_ptr<platform::display_object> make_display_pet(int32_t) override { return nullptr; }
  int32_t get_free_count(int32_t) override { return 0; }
  int32_t get_fix_free_count(int32_t) override { return -1; }
  bool add_free_count(int32_t, int32_t) override { return false; }
  bool take(int32_t, bool) override { return false; }
  bool restore() override { return false; }
  bool pick_normal() override { return false; }
  bool pick_premium() override { return false; }
  bool pick_all() override { return false; }
  bool pick_normal_free() override { return false; }
  bool pick_premium_free() override { return false; }
  bool pick_choice(int32_t, int32_t) override { return false; }
  int32_t temp_pick_type() override { return -1; }
  std::string str_pick_type(int32_t) override { return {}; }
  bool show_card_brief(int32_t, int32_t) override { return false; }
  platform::event_dispatcher& events() override { return events_; }
  bool refresh_global_buff_enemy() override { return false; }

 private:
  platform::event_dispatcher events_;
};

VESK_SERVICE_SLOT(pet_service, pets, "obj/pet/pet_installer.h")

}  // namespace vesk::logic::services
