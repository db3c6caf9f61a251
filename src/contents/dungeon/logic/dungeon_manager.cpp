/*
 * Answers dungeon questions and carries out the actions that reach several managers at once:
 * taking a pet out of parties, opening result popups, charging admission and cutting the tower
 * back. Progress comes from the records in dungeon_info_manager, and a method that changes one
 * calls save itself, since the records do not. A stored stage is the one to play next, so a
 * cleared stage N shows as N + 1, which explains the offsets and strict comparisons below.
 */
#include "contents/dungeon/logic/dungeon_manager.h"

#include <cstdint>
#include <nlohmann/json.hpp>

#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "contents/dungeon/logic/dungeon_cooltime_manager.h"
#include "contents/dungeon/logic/dungeon_info.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "logic/game/game_etc_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/services/ranking_service.h"
#include "logic/services/registry.h"
#include "logic/services/ring_pet_service.h"
#include "logic/services/shop_service.h"
#include "logic/user/user_data.h"
#include "obj/hero/logic/hero_manager.h"
#include "obj/hero/logic/info/hero_info.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/unit/stat/stat_manager.h"
#include "ui/popup/gpu/common_popup_btn_data.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::contents::dungeon::logic {

namespace {

using ::vesk::logic::lang::lang_enum;

constexpr int32_t MAIN = 20;
constexpr int32_t DRAGON = 23;
constexpr int32_t TOWER = 24;
constexpr int32_t TOWER_RESTORE_FLOOR = 1000;

dungeon_info_manager& records() { return dungeon_info_manager::getInstance(); }

bool is_expedition(int32_t in_id) { return common_lib::stage::stage_manager::is_dungeon_expedition(in_id); }

auto& lang() { return ::vesk::logic::lang::lang_manager::getInstance(); }

}  // namespace

dungeon_manager& dungeon_manager::getInstance() {
  static dungeon_manager instance;
  return instance;
}

// Covers ordinary and expedition dungeons alike; when several hold the pet, the first in table
// order is returned.
int32_t dungeon_manager::find_party_dungeon_all(int32_t in_pet_index) const {
  if (in_pet_index < 0) return -1;
  for (int32_t id : records().index_vec())
    if (records().is_party(id, in_pet_index)) return id;
  return -1;
}

bool dungeon_manager::is_party_dungeon(int32_t in_pet_index) const {
  if (in_pet_index < 0) return false;
  for (int32_t id : records().index_vec())
    if (!is_expedition(id) && records().is_party(id, in_pet_index)) return true;
  return false;
}

bool dungeon_manager::is_party_expedition(int32_t in_pet_index) const {
  if (in_pet_index < 0) return false;
  for (int32_t id : records().index_vec())
    if (is_expedition(id) && records().is_party(id, in_pet_index)) return true;
  return false;
}

// The first expedition dungeon holding the pet decides the answer; later ones are not looked at.
bool dungeon_manager::is_party_expedition_already_start(int32_t in_pet_index) const {
  if (in_pet_index < 0) return false;
  for (int32_t id : records().index_vec())
    if (is_expedition(id) && records().is_party(id, in_pet_index)) return records().is_playing_expedition(id);
  return false;
}

// Goes through every dungeon rather than stopping at the first, because a pet may sit in several
// parties. The refresh event is sent for each party that really lost the pet, and one save follows
// the whole walk.
bool dungeon_manager::party_remove_where(int32_t in_pet_index, bool in_expedition_only) {
  if (in_pet_index < 0) return false;
  bool removed = false;
  for (int32_t id : records().index_vec()) {
    // With the flag set, ordinary dungeons keep the pet.
    if (in_expedition_only && !is_expedition(id)) continue;
    auto info = records().get_item(id);
    // A running expedition keeps its party.
    if (!info || info->is_playing_expedition() || !info->party_remove(in_pet_index)) continue;
    removed = true;
    obj::pet::logic::pet_manager::getInstance().dispatch_refresh_party(id, -1);
  }
  if (removed) records().save();
  return removed;
}

bool dungeon_manager::party_remove_all(int32_t in_pet_index) { return party_remove_where(in_pet_index, false); }

bool dungeon_manager::party_remove_expedition(int32_t in_pet_index) { return party_remove_where(in_pet_index, true); }

// The JSON keys are the popup's input, so renaming one here means changing its reader as well.
bool dungeon_manager::show_result(int32_t in_dungeon_index, const nlohmann::json& in_rewards, int32_t in_act,
                                  bool in_is_clear) {
  if (in_dungeon_index < 0) return false;
  return ::vesk::ui::popup::gpu::popup_manager::getInstance().show(
      common_lib::popup::popup_enums::POPUP_DUNGEON_RESULT,
      nlohmann::json{
          {"dungeon_index", in_dungeon_index}, {"reward", in_rewards}, {"act", in_act}, {"is_clear", in_is_clear}});
}

bool dungeon_manager::show_dungeon_dragon_result(const nlohmann::json& in_rewards, bool in_is_succ,
                                                 bool in_is_refused) {
  return ::vesk::ui::popup::gpu::popup_manager::getInstance().show(
      common_lib::popup::popup_enums::POPUP_DUNGEON_DRAGON_RESULT,
      nlohmann::json{{"reward", in_rewards}, {"is_succ", in_is_succ}, {"is_refused", in_is_refused}});
}

bool dungeon_manager::show_dungeon_trial_result(const nlohmann::json& in_rewards, int32_t in_act, bool in_is_succ) {
  return ::vesk::ui::popup::gpu::popup_manager::getInstance().show(
      common_lib::popup::popup_enums::POPUP_DUNGEON_TRIAL_RESULT,
      nlohmann::json{{"reward", in_rewards}, {"act", in_act}, {"is_succ", in_is_succ}});
}

// Compares the all-time best of the main dungeon, so a rebirth does not lock a dungeon again. With
// an entry level of 100 a best of 100 is refused and 101, meaning stage 100 is cleared, is enough.
// Test builds skip the check.
bool dungeon_manager::is_enable_enter(int32_t in_stage_id) const {
  if (conf::is_test()) return true;
  return records().get_max_stage_all_time(MAIN) > records().get_enter_enable_stage_lv(in_stage_id);
}

bool dungeon_manager::show_not_enable_popup(int32_t in_stage_id) const {
  const int32_t level = records().get_enter_enable_stage_lv(in_stage_id);
  // A level below 1, including the -1 given for an unknown id, has no requirement to show, so no
  // popup opens.
  if (level < 1) return false;
  using ::vesk::ui::popup::gpu::common_popup_btn_data;
  return ::vesk::ui::popup::gpu::popup_manager::getInstance().show_common_popup(
      lang().get_text(lang_enum::DUNGEON_NOT_ENABLE_TITLE),
      ::vesk::logic::lang::lang_manager::fill(lang().get_text(lang_enum::DUNGEON_NOT_ENABLE), {std::to_string(level)}),
      {common_popup_btn_data{common_popup_btn_data::INDEX_CONFIRM, nullptr, ""}});
}

// Shows the last cleared stage: stage 8 to play gives 7, while stages 0 and 1 both give 0. A
// negative id gives -1, so -1 here does not mean the stage shown now.
int32_t dungeon_manager::get_dungeon_story_lv_for_ui(int32_t in_stage_id) const {
  if (in_stage_id < 0) return -1;
  const int32_t lv = records().get_current_stage(in_stage_id) - 1;
  return lv < 1 ? 0 : lv;
}

int32_t dungeon_manager::get_dungeon_story_max_lv_for_ui(int32_t in_stage_id) const {
  if (in_stage_id < 0) return -1;
  const int32_t lv = records().get_max_stage_all_time(in_stage_id) - 1;
  return lv < 1 ? 0 : lv;
}

std::string dungeon_manager::str_dungeon_story_name_for_ui(int32_t in_stage_id) const {
  if (in_stage_id < 0) return {};
  const std::string name = records().get_name(in_stage_id);
  const int32_t lv = records().get_current_stage(in_stage_id) - 1;
  // Before the first clear the name stands alone, without a level.
  if (lv < 1) return name;
  return ::vesk::logic::lang::lang_manager::fill("{0} {1}",
                                                 {name, obj::unit::stat::stat_manager::getInstance().str_level(lv)});
}

// Each stage past the first adds 0.02, so stage 2 gives 0.02 and stage 6 gives 0.1, before the
// worn ability is added. Below stage 2 the result is 0 and the ability does not count.
double dungeon_manager::get_ring_pet_grade_prob(int32_t in_stage_lv, int32_t in_dungeon_index) const {
  if (in_stage_lv < 2) return 0;
  // The unique bonus: pet 33 wearing, for that dungeon, an active ring pet whose first
  // ability is 329.
  constexpr int32_t BONUS_PET = 33;
  constexpr int32_t ABILITY_RING_PET_UNIQUE_PROB_ADD = 329;
  return (in_stage_lv - 1) * 0.02 + ::vesk::logic::services::ring_pets().get_worn_first_ability_ratio(
                                        BONUS_PET, in_dungeon_index, ABILITY_RING_PET_UNIQUE_PROB_ADD);
}

int32_t dungeon_manager::get_ring_pet_material_value(int32_t in_stage_lv, int32_t in_act) const {
  static constexpr int32_t TABLE[5][3] = {{1, 1, 1}, {2, 2, 3}, {3, 3, 5}, {4, 5, 6}, {6, 6, 8}};
  // These bounds match the table exactly and must change with it: rows stand for stages 2 to 6,
  // columns for acts 1 to 3. Stage 5 with act 3 reads TABLE[3][2], which is 6; anything outside
  // gives -1.
  if (in_stage_lv < 2 || in_stage_lv > 6 || in_act < 1 || in_act > 3) return -1;
  return TABLE[in_stage_lv - 2][in_act - 1];
}

std::string dungeon_manager::str_trial_phase(int32_t in_act) const {
  switch (in_act) {
    case 1:
      return lang().get_text(lang_enum::TRIAL_1ST);
    case 2:
      return lang().get_text(lang_enum::TRIAL_2ND);
    // Any act other than 1 or 2 gets the third phase's text.
    default:
      return lang().get_text(lang_enum::TRIAL_3RD);
  }
}

bool dungeon_manager::infinity_tower_restore() { return restore_tower_to(TOWER_RESTORE_FLOOR); }

bool dungeon_manager::infinity_tower_restore_again(const nlohmann::json& in_seen) {
  auto tower = records().get_item(TOWER);
  if (!tower) return false;
  // The floors the copy climbed since the take stay climbed, above the floor the restore cuts to.
  int64_t floor = TOWER_RESTORE_FLOOR;
  // The type is checked before the value is taken, because get would throw on a text value; a
  // document without a usable stage falls back to floor 1000.
  if (in_seen.is_object() && in_seen.contains("c_s") && in_seen.at("c_s").is_number_integer()) {
    const int64_t seen = in_seen.at("c_s").get<int64_t>();
    // If the document saw floor 1200 and the tower now stands at 1250, the 50 floors climbed since
    // are kept and the cut goes to 1050. A seen floor below 1000, or one not below the current
    // floor, adds nothing.
    if (seen >= TOWER_RESTORE_FLOOR && tower->current_stage() > seen) floor += tower->current_stage() - seen;
  }
  return restore_tower_to(static_cast<int32_t>(floor));
}

bool dungeon_manager::restore_tower_to(int32_t in_floor) {
  auto tower = records().get_item(TOWER);
  auto* hero = obj::hero::logic::info::hero_info_manager::getInstance().info();
  // Only ever cuts down: a tower at or under the floor answers false and nothing is saved or sent.
  // Both the tower and the hero are checked first, so neither is changed without the other.
  if (!tower || !hero || tower->current_stage() <= in_floor) return false;
  // Only the current stage drops here, since set_current_stage never lowers the bests.
  tower->set_current_stage(in_floor, false);
  hero->check_exception_berry(true);
  // Both changed groups are saved before the sync is asked for and the ranking is given the new
  // floor.
  records().save();
  obj::hero::logic::hero_manager::getInstance().save();
  ::vesk::logic::save_data::save_data_manager::getInstance().sync(-1, true);
  (void)::vesk::logic::services::ranking().ranking_infinity_tower_set(in_floor);
  return true;
}

// Call this after the party itself has changed: it refreshes the buffs, then tells listeners, then
// saves the records and raises the two change flags. Negative ids are refused, so -1 cannot stand
// for the current stage.
bool dungeon_manager::refresh_after_party_change(int32_t in_stage_id, int32_t in_pet_index) {
  if (in_stage_id < 0 || in_pet_index < 0) return false;
  (void)::vesk::logic::services::ring_pets().refresh_global_buff(false, in_stage_id, true);
  auto& pets = obj::pet::logic::pet_manager::getInstance();
  pets.refresh_global_buff(false, in_stage_id, true);
  pets.dispatch_refresh_party(in_stage_id, -1);
  pets.dispatch_refresh(in_pet_index);
  records().save();
  pets.set_did_party_change(true);
  ::vesk::logic::game::game_etc_manager::getInstance().set_did_change_pvp_info(true);
  return true;
}

bool dungeon_manager::use_admission_fee(bool in_is_real) {
  auto& pool = dungeon_cooltime_manager::getInstance();
  // A free entry is used before any price is looked up. With in_is_real false nothing is spent,
  // and since that answer reserves nothing, the real call decides afresh.
  if (pool.is_enable_use()) return in_is_real ? pool.use_count() : true;
  auto& shop = ::vesk::logic::services::shop();
  const auto price = shop.calc_product_cost_info(GOODS_ADMISSION_FEE);
  // Without a price the entry is refused rather than given for nothing.
  if (!price) return false;
  auto& wallet = ::vesk::logic::user::user_data::getInstance();
  // The trial run is where the player is told of a shortage; the real run below just answers false
  // if the cost cannot be taken.
  if (!in_is_real) {
    if (wallet.has_cost(price->first, price->second)) return true;
    shop.show_cost_shortage_popup(price->first);
    return false;
  }
  return wallet.sub_cost(price->first, price->second, REASON_ADMISSION_FEE, false);
}

// A best of 2 means stage 1 was cleared; the trial below follows the same rule.
bool dungeon_manager::did_clear_dragon() const { return records().get_max_stage_all_time(DRAGON) >= 2; }

bool dungeon_manager::did_clear_trial() const {
  return records().get_max_stage_all_time(common_lib::stage::stage_enum::ID_DUNGEON_TRIAL) >= 2;
}

// Open once main stage 1000 is cleared (best 1001), while the story is still the normal dungeon
// and the dragon is not yet beaten.
bool dungeon_manager::is_enable_battle_dragon() const {
  return !did_clear_dragon() && records().get_normal_dungeon_index() == MAIN &&
         records().get_max_stage_all_time(MAIN) > 1000;
}

// Needs a main best of 2001, exactly the highest value dungeon_info::load keeps, so lowering that
// limit would close the trial after a load.
bool dungeon_manager::is_enable_battle_trial() const {
  return !did_clear_trial() && records().get_normal_dungeon_index() == MAIN &&
         records().get_max_stage_all_time(MAIN) > 2000;
}

}  // namespace vesk::contents::dungeon::logic
