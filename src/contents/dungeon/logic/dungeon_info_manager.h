#pragma once
// The player's fifteen dungeon records in table order, and a table of the same shape
// holding the PvP opponent's records (only their parties are read). Records handed out
// are live; a caller that changes one calls save. Id -1 means the stage shown now where
// the operation says so. Process-wide.
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "common_lib/data/data_struct.h"

namespace vesk::obj::pet::logic::party_info {
class pet_party_info;
}
namespace vesk::contents::expedition::api {
class expedition_info;
}

namespace vesk::contents::dungeon::logic {

class dungeon_info;

class dungeon_info_manager {
 public:
  static dungeon_info_manager& getInstance();

  // -1 = the current stage id.
  std::shared_ptr<dungeon_info> get_item(int32_t in_dungeon_index) const;
  std::shared_ptr<dungeon_info> get_item_enemy(int32_t in_dungeon_index) const;
  int32_t get_current_stage(int32_t in_dungeon_index = -1) const;
  int32_t get_max_stage_this_time(int32_t in_dungeon_index = -1) const;
  int32_t get_max_stage_all_time(int32_t in_dungeon_index = -1) const;
  int32_t get_play_count(int32_t in_dungeon_index = -1) const;
  bool set_current_stage(int32_t in_dungeon_index, int32_t in_stage, bool in_is_save);
  bool add_play_count(int32_t in_dungeon_index, bool in_is_save);
  bool rebirth_dungeon(int32_t in_dungeon_index, bool in_use_boost);
  bool rebirth();
  int32_t get_normal_dungeon_index() const;
  int32_t get_current_normal_stage() const;
  // Empty without a record.
  std::string get_name(int32_t in_dungeon_index) const;
  expedition::api::expedition_info* get_expedition_info(int32_t in_dungeon_index) const;
  std::vector<int32_t>* get_party_data_enemy(int32_t in_dungeon_index) const;

  // Negative ids are refused.
  bool is_party(int32_t in_dungeon_index, int32_t in_pet_index) const;
  std::vector<int32_t>* get_party_data(int32_t in_dungeon_index) const;
  obj::pet::logic::party_info::pet_party_info* get_party_info(int32_t in_dungeon_index) const;
  bool start_expedition(int32_t in_dungeon_index);
  bool stop_expedition(int32_t in_dungeon_index);
  bool is_playing_expedition(int32_t in_dungeon_index) const;
  int32_t get_enter_enable_stage_lv(int32_t in_dungeon_index) const;

  const std::vector<int32_t>& index_vec() const { return items_.index_vec(); }
  // The login repair, once every save group has loaded: empties every party slot whose
  // pet the player does not own, saving once when one was; true then.
  bool check_exception_party();
  void save();
  nlohmann::json save_info() const;
  bool load_info(const nlohmann::json* in_obj);
  // Rebuilds the opponent's table from the defaults first, so that a record the new
  // document lacks never keeps the previous opponent's values.
  bool load_info_enemy(const nlohmann::json* in_obj);
  bool reset_enemy();
  bool reset();

 private:
  dungeon_info_manager();
  static void make_defaults(common_lib::data::data_struct& out_store);
  static bool load_into(common_lib::data::data_struct& in_store, const nlohmann::json* in_obj);
  static int32_t resolve(int32_t in_dungeon_index);

  common_lib::data::data_struct items_;
  common_lib::data::data_struct enemy_;
};

}  // namespace vesk::contents::dungeon::logic
