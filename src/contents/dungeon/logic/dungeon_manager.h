#pragma once
// The rules other parts of the game ask about dungeons, built on the dungeon records:
// which dungeon parties a pet sits in and how it leaves them, entry levels and the
// refusal popup, the leveled dungeons' texts and reward tables, the result popups, the
// infinity tower's floor restore, the refresh after a party edit, the shared entry fee
// and the first dragon hunt and trial tests. Holds no data. Process-wide.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace vesk::contents::dungeon::logic {

class dungeon_manager {
 public:
  static constexpr int32_t GOODS_ADMISSION_FEE = 28;
  static constexpr const char* REASON_ADMISSION_FEE = "dragon_direct_enter";

  static dungeon_manager& getInstance();

  int32_t find_party_dungeon_all(int32_t in_pet_index) const;
  bool is_party_dungeon(int32_t in_pet_index) const;
  bool is_party_expedition(int32_t in_pet_index) const;
  bool is_party_expedition_already_start(int32_t in_pet_index) const;
  bool party_remove_all(int32_t in_pet_index);
  bool party_remove_expedition(int32_t in_pet_index);

  // in_is_clear: the run was won (its last act cleared), not lost.
  bool show_result(int32_t in_dungeon_index, const nlohmann::json& in_rewards, int32_t in_act, bool in_is_clear);
  // in_is_refused: the ring pet won could not be stored (the inventory is full).
  bool show_dungeon_dragon_result(const nlohmann::json& in_rewards, bool in_is_succ, bool in_is_refused = false);
  bool show_dungeon_trial_result(const nlohmann::json& in_rewards, int32_t in_act, bool in_is_succ);

  bool is_enable_enter(int32_t in_stage_id) const;
  bool show_not_enable_popup(int32_t in_stage_id) const;

  int32_t get_dungeon_story_lv_for_ui(int32_t in_stage_id) const;
  int32_t get_dungeon_story_max_lv_for_ui(int32_t in_stage_id) const;
  std::string str_dungeon_story_name_for_ui(int32_t in_stage_id) const;
  double get_ring_pet_grade_prob(int32_t in_stage_lv, int32_t in_stage_id) const;
  int32_t get_ring_pet_material_value(int32_t in_stage_lv, int32_t in_act) const;
  std::string str_trial_phase(int32_t in_act) const;

  bool infinity_tower_restore();
  // The restore done again over a loaded copy, in_seen what the take saw ({"c_s": the floor it
  // cut}): the floors the copy climbed since stay climbed above the restore's floor (null: cut
  // to that floor, as the take did).
  bool infinity_tower_restore_again(const nlohmann::json& in_seen);
  bool refresh_after_party_change(int32_t in_stage_id, int32_t in_pet_index);
  bool use_admission_fee(bool in_is_real);

  bool did_clear_dragon() const;
  bool did_clear_trial() const;
  bool is_enable_battle_dragon() const;
  bool is_enable_battle_trial() const;

 private:
  dungeon_manager() = default;
  bool party_remove_where(int32_t in_pet_index, bool in_expedition_only);
  // The tower cut back to in_floor (false when it stands no higher).
  bool restore_tower_to(int32_t in_floor);
};

}  // namespace vesk::contents::dungeon::logic
