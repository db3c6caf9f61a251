/*
 * Builds the fixed table of save groups and lets features attach their group object to its row.
 * The rows are created once, in table order, with the core's own three groups bound at once; the
 * other rows stay empty until bind() is called for them. The lookups and reports read the same
 * list, so the reports follow table order. Refused binds are traced and collected for later
 * inspection.
 */
#include "logic/save_data/info/save_obj_info_manager.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "common_lib/save_data/save_data_abstract.h"
#include "logic/ad/data/save_data.h"
#include "logic/game/save_data.h"
#include "logic/user/save_data.h"
#include "platform/core/trace.h"

namespace vesk::logic::save_data::info {

namespace {

constexpr const char* TAG = "save_obj_info_manager";

// The views point at string literals, which live for the whole process; the constructor copies
// them into strings.
struct group_row {
  std::string_view key;
  std::string_view data_name;
  bool has_enemy;
};

// Registry order: key, data name of the local record, takes a PvP opponent's copy. The
// rows are fixed: the upload document, the stored records and the order of every walk
// depend on them. A new group adds its row here, at the end.
constexpr auto rows = std::to_array<group_row>({
    {"user", "user_data", false},
    {"game", "game_data", false},
    {"dungeon", "d_d", true},
    {"dungeon_story_cooltime", "dsc_d", false},
    {"equip_ring", "equipment_ring_data", true},
    {"equip_armor", "equipment_armor_data", true},
    {"equip_shield", "equipment_shield_data", true},
    {"equip_weapon", "equipment_weapon_data", true},
    {"equip_card", "equipment_card_data", false},
    {"equip_fix_grade", "equipment_fix_data", false},
    {"equip_etc", "equipment_etc_data", false},
    {"equip_deck", "equipment_deck_data", false},
    {"rebirth", "rebirth_data", false},
    {"hero", "hero_data", true},
    {"equip_set", "equip_s_d", true},
    {"skill", "skill_data", true},
    {"skill_etc", "skill_etc_data", false},
    {"skill_set", "sk_s_d", true},
    {"pet_v2", "pet_data", true},
    {"pet_free", "pet_free_data", false},
    {"pet_party", "p_p_d", false},
    {"pet_deck", "pet_deck_data", true},
    {"pet_fix_free", "pet_fix_free_data", false},
    {"tuto", "tutorial_data", false},
    {"story", "story_data", false},
    {"reward", "reward_box_data", false},
    {"reward_box", "reward_box_etc_data", false},
    {"daily_m", "daily_mission_data", false},
    {"mission", "ach_data", false},
    {"ingredient", "ingredient_data", false},
    {"artifact", "artifact_data", true},
    {"monster", "monster_data", false},
    {"material", "material_data", false},
    {"buff_doll", "buff_doll_data", false},
    {"ad", "ad_cooltime_data", false},
    {"berry", "berry_data", false},
    {"ring_pet", "ring_pet_data", true},
    {"ring_pet_fix_grade", "ring_pet_fix_data", false},
    {"ring_pet_etc", "ring_pet_etc_data", false},
    {"ring_pet_card", "ring_pet_card_data", false},
    {"ring_pet_m", "ring_pet_m", false},
    {"styling", "styling_data", false},
    {"animal", "animal_data", true},
    {"animal_shop", "animal_shop_data", false},
    {"soul_stone", "bol_s", false},
    {"dungeon_b", "du_b_d", false},
    {"dungeon_ta", "du_ta", false},
    {"equip_album", "equipment_album_data", true},
    {"pvp_shop", "pvp_shop", false},
});

}  // namespace

save_obj_info_manager& save_obj_info_manager::getInstance() {
  static save_obj_info_manager instance;
  return instance;
}

// Runs inside the first getInstance(), so the three singletons fetched here must not call this
// registry's getInstance() from their own constructors: the static would still be under
// construction.
save_obj_info_manager::save_obj_info_manager() {
  items_.reserve(rows.size());
  // Every row starts without a group; the owning feature binds its own from its installer.
  for (const auto& row : rows) items_.emplace_back(std::string(row.key), std::string(row.data_name), row.has_enemy);
  // The groups of the core's own records.
  bind("user", user::save_data::getInstance());
  bind("game", game::save_data::getInstance());
  bind("ad", ad::data::save_data::getInstance());
}

// Searches by key and stops at the first match. Key "pet_v2" takes a group whose record is
// "pet_data"; the same group under "pet_free" is refused, as that row names "pet_free_data". A
// second fitting bind replaces the group of the first.
bool save_obj_info_manager::bind(const std::string& in_key, common_lib::save_data::save_data_abstract& in_group) {
  // Stands unless the loop meets the key; a record mismatch overwrites it before leaving.
  std::string why = "no row holds the key";
  for (auto& item : items_) {
    if (item.key() != in_key) continue;
    // The group must be the one whose local record the row names, or the player's
    // stored record would be read by the wrong class.
    if (item.data_name() != in_group.data_name()) {
      why = "the row's record is " + item.data_name();
      break;
    }
    item.bind(&in_group);
    return true;
  }
  platform::trace_error(TAG, "bind refused : " + in_key + " " + in_group.data_name() + " (" + why + ")");
  const std::string refused = in_key + " " + in_group.data_name();
  // The trace is written at each refusal, but the list takes each pair once, so repeated installs
  // do not make it grow.
  if (std::find(refused_.begin(), refused_.end(), refused) == refused_.end()) refused_.push_back(refused);
  return false;
}

// The pointer goes into items_, which gets no more rows after the constructor, so it stays valid
// for the process and a later bind shows through it.
const save_obj_info* save_obj_info_manager::get_item(const std::string& in_key) const {
  if (in_key.empty()) return nullptr;
  for (const auto& item : items_)
    if (item.key() == in_key) return &item;
  return nullptr;
}

const save_obj_info* save_obj_info_manager::get_item_using_index(std::size_t in_index) const {
  return in_index < items_.size() ? &items_[in_index] : nullptr;
}

std::vector<std::string> save_obj_info_manager::report_unbound() const {
  std::vector<std::string> out;
  for (const auto& item : items_) {
    if (item.instance()) continue;
    platform::trace_error(TAG, "no save group bound : " + item.key() + " " + item.data_name());
    out.push_back(item.key());
  }
  return out;
}

std::vector<std::string> save_obj_info_manager::unreadable_keys() const {
  std::vector<std::string> out;
  // An unbound row has no state to ask, so it is left out here; report_unbound is what names it.
  for (const auto& item : items_)
    if (item.instance() && item.instance()->is_unreadable()) out.push_back(item.key());
  return out;
}

void save_obj_info_manager::clear_unreadable_all() {
  for (const auto& item : items_)
    if (item.instance()) item.instance()->clear_unreadable();
}

}  // namespace vesk::logic::save_data::info
