/*
 * Answers for ring pet kinds, their pictures, names and draw pools, and wraps the inventory with
 * its price, popups and events. It holds no items itself: inventory() reaches the owned ones and
 * local_data the kinds. The pool functions share is_pool as their bounds check, and both picture
 * variants share icon_name. Buying room runs from price to payment to growth, and only then to the
 * notice and the event.
 */
#include "contents/equipment/logic/ring_pet/ring_pet_manager.h"

#include <any>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

#include "common_lib/image/image_manager.h"
#include "common_lib/popup/popup_enums.h"
#include "conf.h"
#include "contents/equipment/logic/ring_pet/data/local_data.h"
#include "contents/equipment/logic/ring_pet/data/ring_pet_data.h"
#include "contents/equipment/logic/ring_pet/info/ring_pet_info.h"
#include "contents/equipment/logic/ring_pet/info/ring_pet_info_manager.h"
#include "logic/enums.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/popup_service.h"
#include "logic/services/tutorial_service.h"
#include "logic/user/user_data.h"
#include "platform/core/reset_registry.h"
#include "platform/display/texture_atlas.h"

namespace vesk::contents::equipment::logic::ring_pet {

namespace {

using common_lib::popup::popup_enums;
using E = ring_pet_enum;

// The row number is the composition type, and the order within a row is the order handed out. The
// number of rows must match COMPOSITION_TYPE_END, since is_pool lets each type below it index this
// table.
constexpr std::array<std::array<int32_t, 10>, 6> POOLS = {{
    {17, 15, 16, 27, 34, 14, 41, 49, 12, 31},
    {23, 28, 29, 42, 32, 21, 25, 26, 1, 38},
    {0, 2, 3, 11, 20, 44, 45, 35, 47, 40},
    {10, 33, 48, 4, 51, 7, 24, 37, 53, 18},
    {5, 6, 13, 36, 30, 57, 22, 56, 54, 19},
    {8, 55, 52, 9, 46, 39, 43, 58, 59, 60},
}};

// The end is exclusive: 5 is the last pool and 6 is none. The lower bound matters as much, because
// a negative type cast to size_t would become a huge index.
bool is_pool(int32_t in_type) { return in_type >= E::COMPOSITION_TYPE_START && in_type < E::COMPOSITION_TYPE_END; }

info::ring_pet_info_manager& inventory() { return info::ring_pet_info_manager::getInstance(); }

// The level counts for unique ring pets only: +4 gives "1" and +5 gives "2". Another grade gives
// null, which callers must test before building a string from it.
const char* icon_name(int32_t in_grade, int32_t in_lv) {
  if (in_grade == E::GRADE_NORMAL) return "0";
  if (in_grade == E::GRADE_UNIQUE) return in_lv < E::ABILITY_ENANLE_REINFOREMENT_LV ? "1" : "2";
  return nullptr;
}

}  // namespace

ring_pet_manager& ring_pet_manager::getInstance() {
  static ring_pet_manager instance;
  // The object outlives a reset, so its listeners, buff memo and chosen card are dropped one by
  // one. The inventory is not touched here; it joins the registry itself.
  static const bool joined = vesk::platform::reset_registry::join([] {
    instance.remove_event_listeners();
    instance.buff_.clear_memo();
    instance.temp_pick_card_type = -1;
  });
  (void)joined;
  return instance;
}

std::shared_ptr<data::ring_pet_data> ring_pet_manager::get_data(int32_t in_ring_pet_index) const {
  return data::local_data::getInstance().get_data_using_index(in_ring_pet_index);
}

std::string ring_pet_manager::get_icon_path(int32_t in_grade, int32_t in_reinforcement_lv) const {
  const char* name = icon_name(in_grade, in_reinforcement_lv);
  if (!name) return {};
  return conf::cdnurl() + vesk::logic::enums::IMG_BASE_PATH + "overview_img/ring_pet/" + name + ".png";
}

std::string ring_pet_manager::get_icon_path_using_index(int32_t in_ring_pet_index) const {
  const auto record = get_data(in_ring_pet_index);
  // An index names a kind, not an owned item, so level 0 is used and a unique kind shows picture
  // "1", not the bright one.
  return record ? get_icon_path(record->grade(), 0) : std::string();
}

std::shared_ptr<platform::texture> ring_pet_manager::get_icon_tex(int32_t in_grade, int32_t in_reinforcement_lv) const {
  const char* name = icon_name(in_grade, in_reinforcement_lv);
  auto atlas = common_lib::image::image_manager::getInstance().get_atlas("common");
  // Both are tested before the path is built, as a std::string must not be made from a null
  // pointer.
  if (!name || !atlas) return nullptr;
  return atlas->get_texture(std::string("ring_pet/") + name);
}

std::shared_ptr<platform::texture> ring_pet_manager::get_icon_tex_using_index(int32_t in_ring_pet_index) const {
  const auto record = get_data(in_ring_pet_index);
  return record ? get_icon_tex(record->grade(), 0) : nullptr;
}

// Types count from 0 and the suffix from 1: type 0 gives "_1", type 5 gives "_6", and a type
// outside the pools gives an empty string.
std::string ring_pet_manager::str_composition_type(int32_t in_composition_type) {
  return is_pool(in_composition_type) ? "_" + std::to_string(in_composition_type + 1) : std::string();
}

std::string ring_pet_manager::str_name(int32_t in_composition_type) const {
  return vesk::logic::lang::lang_manager::getInstance().get_text_using_str("RING_PET_PICK") +
         str_composition_type(in_composition_type);
}

std::string ring_pet_manager::str_card_name(int32_t in_composition_type) const {
  return vesk::logic::lang::lang_manager::getInstance().get_text_using_str("RING_PET_PICK_CHOICE") +
         str_composition_type(in_composition_type);
}

std::optional<std::vector<int32_t>> ring_pet_manager::get_pet_composition_index_vec(int32_t in_composition_type) {
  if (!is_pool(in_composition_type)) return std::nullopt;
  const auto& pool = POOLS[static_cast<std::size_t>(in_composition_type)];
  // A copy, so the caller may reorder or filter it without touching the shared table.
  return std::vector<int32_t>(pool.begin(), pool.end());
}

// Card types and composition types are the same numbers, so this and its inverse below only check
// the range and answer -1 outside it.
int32_t ring_pet_manager::get_card_type(int32_t in_composition_type) {
  return is_pool(in_composition_type) ? in_composition_type : -1;
}

int32_t ring_pet_manager::get_composition_type_using_card_type(int32_t in_card_type) {
  return is_pool(in_card_type) ? in_card_type : -1;
}

int32_t ring_pet_manager::inventory_obj_count() const { return inventory().total_size(); }

int32_t ring_pet_manager::inventory_max_count() const { return inventory().max_count(); }

// The answer depends on the room alone, not on whether the popup could be shown.
bool ring_pet_manager::check_inventory_max(bool in_is_show_popup) const {
  if (!is_inventory_max()) return false;
  if (in_is_show_popup) (void)show_inventory_max_popup();
  return true;
}

bool ring_pet_manager::show_inventory_max_popup() const {
  return vesk::logic::services::popups().show_popup(popup_enums::POPUP_COMMON, "RING_PET_INVENTORY_FULL", "", [] {});
}

int32_t ring_pet_manager::get_add_max_count_cost() const {
  const int32_t capacity = inventory().max_count();
  if (capacity >= E::MAX_COUNT) return -1;
  // Integer division gives the number of whole steps bought: 100 costs 200, 120 costs 400, 130
  // still 400, and 280 costs 2000. The difference is not negative, because set_max_count refuses a
  // capacity below 100.
  return 200 + 200 * ((capacity - E::DEFAULT_MAX_COUNT) / E::ADD_MAX_COUNT);
}

bool ring_pet_manager::add_max_count() {
  const int32_t price = get_add_max_count_cost();
  // At the top capacity the price is -1, so the purchase ends before anything is paid.
  if (price < 1) return false;
  // Paid before the capacity grows, so a refused payment leaves the inventory as it was.
  if (!vesk::logic::user::user_data::getInstance().sub_cost(E::COST_TYPE_ADD_MAX_COUNT, price,
                                                            "ring_pet_inven_add_max_count")) {
    return false;
  }
  // Tests the same upper bound the price was based on, so with an unchanged capacity it does not
  // refuse after the payment.
  if (!inventory().add_max_count()) return false;
  // Only the notice is held back while this tutorial plays; the event below is sent either way.
  if (!vesk::logic::services::tutorial().is_playing(0)) {
    (void)vesk::logic::services::popups().show_notice(
        vesk::logic::lang::lang_manager::getInstance().get_text_using_str("BUY_COMPLETE2"));
  }
  dispatch_event(EVENT_BUY_ADD_MAX, -1);
  return true;
}

bool ring_pet_manager::take(const info::ring_pet_info* in_item, bool in_is_force, bool in_is_save) const {
  // One flag serves as both the server and the save flag of add_item. The answer there is an
  // index, and 0 is a valid one, hence the comparison with 0 instead of a test for non-zero.
  return inventory().add_item(in_item, in_is_save, in_is_save, in_is_force) >= 0;
}

// False has two causes: an unknown index, which shows nothing, and a locked item, which shows the
// popup.
bool ring_pet_manager::check_lock_for_action(int32_t in_inventory_index) const {
  const auto item = inventory().get_info_using_inventory_index(in_inventory_index);
  if (!item) return false;
  if (!item->is_lock()) return true;
  (void)vesk::logic::services::popups().show_popup(popup_enums::POPUP_COMMON, "EQUIPMENT_UNLOCK_FIRST", "", [] {});
  return false;
}

bool ring_pet_manager::show_card_brief(int32_t in_ring_pet_index, int32_t in_composition_type) const {
  const auto call = card_brief_call(in_ring_pet_index, in_composition_type);
  // The pointer form of any_cast answers null on a type mismatch instead of throwing, and the null
  // is tested before the popup is asked for.
  const auto* record = std::any_cast<nlohmann::json>(&call.arg);
  return record && vesk::logic::services::popups().show(static_cast<int>(call.kind), *record);
}

// The argument must be stored as exactly nlohmann::json, because any_cast in show_card_brief
// matches the exact type and does not convert.
common_lib::popup::popup_call ring_pet_manager::card_brief_call(int32_t in_ring_pet_index,
                                                                int32_t in_composition_type) {
  return {popup_enums::POPUP_RING_PET_BRIEF_WITH_ARROW,
          std::any(nlohmann::json{{"ring_pet_index", in_ring_pet_index}, {"composition_type", in_composition_type}})};
}

void ring_pet_manager::dispatch_touch(int32_t in_inventory_index, int32_t in_equip_state) {
  (void)dispatch_event_with(EVENT_TOUCH, ring_pet_touch_event{in_inventory_index, in_equip_state});
}

// Only tells the listeners; the equip state itself is changed through set_equip and toggle_equip.
void ring_pet_manager::dispatch_equip(int32_t in_inventory_index, bool in_is_equip, int32_t in_pet_index) {
  (void)dispatch_event_with(EVENT_EQUIP, ring_pet_equip_event{in_inventory_index, in_is_equip, in_pet_index});
}

void ring_pet_manager::dispatch_pick() { (void)dispatch_event_with(EVENT_PICK); }

}  // namespace vesk::contents::equipment::logic::ring_pet
