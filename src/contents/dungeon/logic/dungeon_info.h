#pragma once
// The player's progress in one dungeon, keyed by its stage id: the stage to play next,
// the best since the last rebirth and the best ever, a play count, the pet party sent
// into it (none for 20 and 21) and, for the expedition dungeons, the running
// expedition. Owned by dungeon_info_manager.
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "common_lib/data/data_object.h"

namespace vesk::obj::pet::logic::party_info {
class pet_party_info;
}
namespace vesk::contents::expedition::api {
class expedition_info;
}

namespace vesk::contents::dungeon::logic {

class dungeon_info : public common_lib::data::data_object {
 public:
  static constexpr const char* KEY_INDEX = "i";
  static constexpr const char* KEY_CURRENT_STAGE = "c_s";
  static constexpr const char* KEY_MAX_STAGE_THIS_TIME = "m_s_t";
  static constexpr const char* KEY_MAX_STAGE_ALL_TIME = "m_s_a";
  static constexpr const char* KEY_PLAY_COUNT = "p_c";
  static constexpr const char* KEY_DID_SET_PARTY = "d_s_p";
  static constexpr const char* KEY_PARTY_INFO = "p_i";
  static constexpr const char* KEY_EXPEDITION_INFO = "e_i";

  dungeon_info(int32_t in_index, bool in_use_party, int32_t in_party_size, std::string in_name,
               int32_t in_enter_enable_stage_lv);
  ~dungeon_info() override;
  dungeon_info(const dungeon_info&) = delete;
  dungeon_info& operator=(const dungeon_info&) = delete;

  nlohmann::json save() const;
  bool load(const nlohmann::json* in_obj);
  // False for a negative or unchanged value; raises both bests when passed.
  bool set_current_stage(int32_t in_value, bool in_is_init);
  bool rebirth(bool in_use_boost);
  bool add_play_count();
  bool copy_party_data(const std::vector<int32_t>* in_pets);
  bool party_set(int32_t in_slot, int32_t in_pet_index);
  bool party_remove(int32_t in_pet_index);
  bool is_party(int32_t in_pet_index) const;
  bool reset_stage(int32_t in_current, int32_t in_this_time, int32_t in_all_time);
  bool start_expedition();
  bool stop_expedition();

  int32_t index() const { return index_; }
  const std::string& name() const { return name_; }
  int32_t enter_enable_stage_lv() const { return enter_enable_stage_lv_; }
  int32_t current_stage() const { return current_stage_; }
  int32_t max_stage_this_time() const { return max_stage_this_time_; }
  int32_t max_stage_all_time() const { return max_stage_all_time_; }
  int32_t play_count() const { return play_count_; }
  obj::pet::logic::party_info::pet_party_info* party_info() const { return party_info_.get(); }
  std::vector<int32_t>* party_data() const;
  bool did_set_party() const { return did_set_party_; }
  expedition::api::expedition_info* expedition_info() const { return expedition_info_.get(); }
  bool is_playing_expedition() const;

 private:
  int32_t index_;
  std::string name_;
  int32_t enter_enable_stage_lv_;
  int32_t current_stage_ = 0;
  int32_t max_stage_this_time_ = 0;
  int32_t max_stage_all_time_ = 0;
  int32_t play_count_ = 0;
  bool did_set_party_ = false;
  std::unique_ptr<obj::pet::logic::party_info::pet_party_info> party_info_;
  std::unique_ptr<expedition::api::expedition_info> expedition_info_;
};

}  // namespace vesk::contents::dungeon::logic
