#pragma once
// The one door through which screens, battles, rewards and other features act on
// pets: growth (level-up, reinforcement, star up, transcendence, restores, trade) paid
// through the wallet or the shop, the fighting party of each dungeon, where a pet sits
// and how it leaves a party, the pets' part of the global buffs and their stat build,
// and the pet texts, pictures and popups. Sends "refresh", "refresh_party",
// "refresh_party_count", "refresh_free_count" and "refresh_after_trade" on itself.
// Keeps almost no state. Process-wide.
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common_lib/popup/popup_call.h"
#include "obj/pet/logic/data/pet_make_data.h"
#include "obj/pet/logic/util/util_buff.h"
#include "obj/pet/logic/util/util_pick.h"
#include "obj/pet/logic/util/util_restore.h"
#include "obj/pet/logic/util/util_star_add.h"
#include "obj/pet/logic/util/util_stat.h"
#include "obj/pet/logic/util/util_str.h"
#include "obj/pet/logic/util/util_transcedence.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::logic::ability {
class ability_container;
}
namespace vesk::platform {
class texture;
}
namespace vesk::obj::unit::stat {
class unit_stat;
}
namespace vesk::obj::unit::util {
class unit_level_up_data;
}

namespace vesk::obj::pet::logic {

namespace data {
class pet_data;
}
namespace info {
class pet_info;
}

class pet_manager : public platform::event_dispatcher {
 public:
  static constexpr const char* EVENT_REFRESH = "refresh";
  static constexpr const char* EVENT_REFRESH_PARTY = "refresh_party";
  static constexpr const char* EVENT_REFRESH_PARTY_COUNT = "refresh_party_count";
  static constexpr const char* EVENT_REFRESH_FREE_COUNT = "refresh_free_count";
  static constexpr const char* EVENT_REFRESH_AFTER_TRADE = "refresh_after_trade";
  static constexpr const char* REASON_LEVEL_UP = "pet level up";
  static constexpr const char* REASON_REINFORCEMENT = "pet reinforcement";
  static constexpr const char* REASON_TRADE = "pet trade";
  static constexpr int32_t GOODS_TRADE = 72;
  static constexpr int32_t SHOP_PAID = 99;
  static constexpr int32_t TUTORIAL_REINFORCEMENT = 50;
  static constexpr int32_t MISSION_PET_REINFORCEMENT = 37;
  static constexpr int32_t MISSION_PET_LEVEL_UP = 38;
  static constexpr int32_t PART_PET = 2;

  static pet_manager& getInstance();

  // ---- Draws and taking ----
  bool pick_normal();
  bool pick_premium();
  bool pick_all();
  bool pick_normal_free();
  bool pick_premium_free();
  bool pick_choice(int32_t in_pet_index, int32_t in_pick_type);
  bool take(int32_t in_pet_index, bool in_need_show_popup);
  int32_t get_random_pet_index(int32_t in_pick_type);
  static int32_t get_star_min(int32_t in_pick_type);
  static int32_t get_star_max(int32_t in_pick_type);

  // ---- Growth ----
  double get_level_up_cost(int32_t in_pet_index) const;
  double get_level_up_cost_using_info(const info::pet_info* in_info) const;
  bool level_up(int32_t in_pet_index, bool in_is_continuity, bool in_need_show_notice);
  bool level_up_multi(int32_t in_pet_index, int32_t in_count);
  bool level_up_auto(const unit::util::unit_level_up_data* in_data);
  bool reinforcement(int32_t in_pet_index);
  bool reinforcement_multi(int32_t in_pet_index, int32_t in_count);
  bool star_add(int32_t in_pet_index);
  static int32_t get_star_add_cost(int32_t in_star);
  bool transcedence(int32_t in_pet_index);
  static double get_transcedence_cost(int32_t in_transcedence_lv);
  static int32_t get_transcedence_card_count(int32_t in_transcedence_lv);
  bool is_enable_transcedence(double in_cost, int32_t in_card_count, const info::pet_info* in_info) const;
  bool restore();
  bool rebirth_stone_restore(int32_t in_pet_index);
  // What the rebirth stone restore window is given for that pet: its restore question, or
  // its help (informing only).
  static std::any rebirth_stone_restore_arg(int32_t in_pet_index, bool in_is_help);
  bool show_rebirth_stone_restore_popup(int32_t in_pet_index, bool in_is_help);

  // ---- Trade ----
  bool trade(int32_t in_pet_index1, int32_t in_pet_index2);
  int32_t get_star_origin(int32_t in_pet_index) const;
  static bool is_star_origin_range_same(int32_t in_src_star, int32_t in_dest_star);
  bool is_star_origin_range_same_using_pet_index(int32_t in_src, int32_t in_dest) const;

  // ---- Events ----
  bool dispatch_refresh(int32_t in_pet_index);
  bool dispatch_refresh_free_count(int32_t in_type, int32_t in_count);
  bool dispatch_refresh_party_count();
  bool dispatch_refresh_party(int32_t in_dungeon_index, int32_t in_party_index);

  // ---- Texts ----
  std::string str_star(int32_t in_star) const { return util_str_.str_star(in_star); }
  std::string str_type(int32_t in_pet_type) const { return util_str_.str_type(in_pet_type); }
  std::string str_range_type(int32_t in_range, int32_t in_pet_type) const {
    return util_str_.str_range_type(in_range, in_pet_type);
  }
  std::string str_name(int32_t in_pet_index) const { return util_str_.str_name(in_pet_index); }
  std::string str_full_name(const std::string& in_job, const std::string& in_name) const {
    return util_str_.str_full_name(in_job, in_name);
  }
  std::string str_full_name_count(const std::string& in_job, const std::string& in_name, int32_t in_count) const {
    return util_str_.str_full_name_count(in_job, in_name, in_count);
  }
  std::string str_info_etc(const data::pet_data* in_data) const { return util_str_.str_info_etc(in_data); }
  std::string str_pick_type(int32_t in_pick_type) const { return util_str_.str_pick_type(in_pick_type); }
  // The common message box (no title, one confirm button) with a text-table text or a
  // built text; an empty text shows nothing.
  bool show_message(std::uint32_t in_text_key) const;
  bool show_message_text(const std::string& in_text) const;

  // ---- Table, texts and pictures ----
  std::shared_ptr<data::pet_data> get_data(int32_t in_pet_index) const;
  std::string get_name(int32_t in_pet_index) const;
  std::string get_pic_big(int32_t in_pet_index) const;
  std::string file_name(int32_t in_pet_index) const;
  std::shared_ptr<platform::texture> get_pic_tex(int32_t in_pet_index) const;
  std::shared_ptr<platform::texture> get_pic_empty() const;
  std::shared_ptr<platform::texture> get_slot_tex() const;
  std::optional<data::pet_make_data> make_default_make_data(int32_t in_pet_index, bool in_is_for_ui) const;

  // ---- Popups ----
  bool show_manage(int32_t in_member_change_pet_index = -1, int32_t in_member_change_party_index = -1);
  bool show_manage_dungeon(int32_t in_dungeon_index);
  bool show_card(int32_t in_pet_index, int32_t in_dungeon_index, int32_t in_party_index, int32_t in_show_type);
  bool show_card_brief(int32_t in_pet_index, int32_t in_show_type, const std::vector<int32_t>& in_pet_index_vec = {});
  // The arguments show_manage, show_card and show_card_brief give their windows, for a window's join
  // that opens the card or the brief on a tap (a party of -1: the current party).
  static std::any manage_arg(int32_t in_member_change_pet_index, int32_t in_member_change_party_index);
  static std::any card_arg(int32_t in_pet_index, int32_t in_dungeon_index, int32_t in_party_index,
                           int32_t in_show_type);
  static std::any card_brief_arg(int32_t in_pet_index, int32_t in_show_type,
                                 const std::vector<int32_t>& in_pet_index_vec = {});
  // The popup show_card_brief shows and its argument, answered instead of shown; none for a
  // negative pet index.
  static std::optional<common_lib::popup::popup_call> card_brief_call(
      int32_t in_pet_index, int32_t in_show_type, const std::vector<int32_t>& in_pet_index_vec = {});

  // ---- Parties ----
  // The slots of the party that fights in a dungeon (-1: the stage shown now).
  std::vector<int32_t>* get_party_data_vec(int32_t in_dungeon_index) const;
  int32_t find_party_dungeon(int32_t in_pet_index) const;
  bool check_is_party(int32_t in_pet_index, int32_t in_dungeon_index, int32_t in_party_index) const;
  // -1 not owned, STATE_IDLE, STATE_PARTY (only asked with in_is_check_party) or
  // STATE_EXPEDITION.
  int32_t get_state(int32_t in_pet_index, bool in_is_check_party) const;
  int32_t get_state_using_dungeon_index(int32_t in_pet_index, int32_t in_dungeon_index) const;
  bool party_remove(int32_t in_dungeon_index, int32_t in_pet_index);
  bool refresh_after_party_change(int32_t in_pet_index, int32_t in_party_index);
  bool is_enable_kai_dual() const;

  // ---- Global buffs and stats ----
  bool refresh_global_buff(bool in_need_dispatch, int32_t in_dungeon_index, bool in_need_force);
  bool refresh_global_buff_enemy();
  bool refresh_global_buff_item(int32_t in_pet_index, int32_t in_team, int32_t in_star, int32_t in_dungeon_index,
                                int32_t in_lv, int32_t in_reinforcement_lv);
  // The pet stat build wearing the ring and ring pet of the side's record for the dungeon.
  bool refresh_stat(int32_t in_pet_index, unit::stat::unit_stat* in_stat,
                    ::vesk::logic::ability::ability_container* in_ability, int32_t in_lv, int32_t in_reinforcement_lv,
                    int32_t in_star, int32_t in_transcedence_lv, int32_t in_dungeon_index, int32_t in_team,
                    bool in_tutorial_rule = true) const;
  // The same build wearing the ring and ring pet given (none: bare), for a screen whose
  // loadout is chosen apart from the dungeon of the buffs.
  bool refresh_stat(int32_t in_pet_index, unit::stat::unit_stat* in_stat,
                    ::vesk::logic::ability::ability_container* in_ability, int32_t in_lv, int32_t in_reinforcement_lv,
                    int32_t in_star, int32_t in_transcedence_lv, const unit::info::unit_equipment_info* in_equipment,
                    const info::pet_equipment_ring_pet_info* in_ring_pet, int32_t in_dungeon_index, int32_t in_team,
                    bool in_tutorial_rule = true) const;
  double get_dps(int32_t in_dungeon_index) const;

  // ---- Battle rules ----
  int32_t random_index_for_summon() const;
  static bool is_summon_enable(int32_t in_pet_index);
  static bool is_raccoon_type(int32_t in_pet_index);

  int32_t temp_pick_type() const { return temp_pick_type_; }
  void set_temp_pick_type(int32_t in_type) { temp_pick_type_ = in_type; }
  bool did_party_change() const { return did_party_change_; }
  void set_did_party_change(bool in_on) { did_party_change_ = in_on; }
  // Forgets the dungeons whose pet buffs were built (tests; the game never does).
  void clear();

 private:
  pet_manager() = default;
  void show_result_notice(int32_t in_pet_index, std::uint32_t in_text_key, int64_t in_value) const;
  void after_growth(int32_t in_pet_index, info::pet_info& in_info) const;

  util::util_stat util_stat_;
  util::util_pick util_pick_;
  util::util_star_add util_star_add_;
  util::util_transcedence util_transcedence_;
  util::util_restore util_restore_;
  util::util_str util_str_;
  util::util_buff util_buff_;
  int32_t temp_pick_type_ = -1;
  bool did_party_change_ = false;
};

}  // namespace vesk::obj::pet::logic
