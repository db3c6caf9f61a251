/*
 * Answers per-type questions about ingredients from small tables and carries out the exchange of
 * one type for another. An exchange runs from the table row through the stock check, the payment
 * and the two inventory changes to the refresh event and the notice. Counts live in the inventory
 * singleton; the only state here is one slot position for each type, written and read by the
 * position methods.
 */
#include "contents/ingredient/logic/ingredient_manager.h"

#include <any>

#include "common_lib/image/image_manager.h"
#include "common_lib/popup/popup_enums.h"
#include "contents/ingredient/logic/ingredient_enum.h"
#include "contents/ingredient/logic/ingredient_info_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/popup_service.h"
#include "logic/services/tutorial_service.h"
#include "logic/user/user_data.h"
#include "platform/core/reset_registry.h"

namespace vesk::contents::ingredient::logic {

namespace {

using vesk::logic::lang::lang_enum;

// Guards the four-entry tables and positions_ in this code. Moving TYPE_END means extending each
// of them, or an index would run past the end.
bool is_type(int32_t in_type) { return in_type >= ingredient_enum::TYPE_START && in_type < ingredient_enum::TYPE_END; }

// need, result by [source][target]; {0, 0} marks a pair without a row.
constexpr ingredient_compose_data COMPOSE[4][4] = {
    {{0, 0}, {5, 1}, {15, 1}, {50, 1}},
    {{1, 5}, {0, 0}, {3, 1}, {10, 1}},
    {{1, 15}, {1, 3}, {0, 0}, {3, 1}},
    {{1, 50}, {1, 10}, {1, 3}, {0, 0}},
};

}  // namespace

ingredient_manager& ingredient_manager::getInstance() {
  static ingredient_manager instance;
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

std::shared_ptr<platform::texture> ingredient_manager::get_slot_tex() const {
  return common_lib::image::image_manager::getInstance().get_texture_from_atlas("common", "ingredient/slot");
}

// Names follow the type order, and an unknown type gives an empty string.
std::string ingredient_manager::tex_name(int32_t in_type) {
  static constexpr const char* names[] = {"ingredient/stone", "ingredient/tear", "ingredient/cube",
                                          "ingredient/red_stone"};
  return is_type(in_type) ? names[in_type] : "";
}

std::shared_ptr<platform::texture> ingredient_manager::get_tex(int32_t in_type) const {
  if (!is_type(in_type)) return nullptr;
  return common_lib::image::image_manager::getInstance().get_texture_from_atlas("common", tex_name(in_type));
}

std::string ingredient_manager::get_name(int32_t in_type) const {
  if (!is_type(in_type)) return "";
  const uint32_t keys[] = {lang_enum::INGREDIENT_D, lang_enum::INGREDIENT_C, lang_enum::INGREDIENT_B,
                           lang_enum::INGREDIENT_A};
  return vesk::logic::lang::lang_manager::getInstance().get_text(keys[in_type]);
}

uint32_t ingredient_manager::get_color(int32_t in_type) {
  static constexpr uint32_t colors[] = {0xFFFFFF, 0x11D9D9, 0xFF9900, 0xDE0067};
  // An unknown type falls back to white, which is also the colour of type 0.
  return is_type(in_type) ? colors[in_type] : 0xFFFFFF;
}

// Reads the row as [source][target]: 0 to 2 gives {15, 1}, so 15 are used for 1, and 3 to 0 gives
// {1, 50}. Equal types are turned away before the lookup, so the {0, 0} rows are not returned.
std::optional<ingredient_compose_data> ingredient_manager::get_compose_data(int32_t in_source, int32_t in_target) {
  if (!is_type(in_source) || !is_type(in_target) || in_source == in_target) return std::nullopt;
  return COMPOSE[in_source][in_target];
}

// Order matters here: the stock is checked, then the price is taken, then the counts change. With
// 40 of type 0 and target 2, 25 remain and one of type 2 is added. Unknown or equal types return
// false without a popup.
bool ingredient_manager::compose(int32_t in_source, int32_t in_target) {
  using common_lib::popup::popup_enums;
  const auto row = get_compose_data(in_source, in_target);
  if (!row) return false;
  auto& inventory = ingredient_info_manager::getInstance();
  auto& popups = vesk::logic::services::popups();
  // Checked before the payment, so a shortage of ingredients costs nothing.
  if (inventory.get_count(in_source) < row->need_value) {
    popups.show_popup(popup_enums::POPUP_COMMON, "INGREDIENT_COMPOSE_FAIL_SHORTAGE", "", nullptr);
    return false;
  }
  // The wallet shows its own shortage popup.
  if (!vesk::logic::user::user_data::getInstance().sub_cost(ingredient_enum::COMPOSE_COST_TYPE,
                                                            ingredient_enum::COMPOSE_COST, "ingredient_compose", false))
    return false;
  // Not saved here, but the inventory already sends its own refresh event for the source, at a
  // moment when the target has not been added yet.
  if (!inventory.use_item(in_source, row->need_value, false)) return false;
  // Saving with the target writes both changes at once.
  inventory.take_item(in_target, row->result_value, true);
  // Sent once both counts are final, so listeners that need the finished exchange should use this
  // event rather than the inventory's.
  dispatch_event_with(EVENT_REFRESH);
  // The result notice is left out while tutorial 0 is playing; the exchange itself is the same.
  if (!vesk::logic::services::tutorial().is_playing(0))
    popups.show_notice(vesk::logic::lang::lang_manager::getInstance().get_text(lang_enum::INGREDIENT_COMPOSE_RESULT));
  return true;
}

// A later call for the same type overwrites the earlier position.
bool ingredient_manager::set_pos_info(int32_t in_type, double in_x, double in_y) {
  if (!is_type(in_type)) return false;
  positions_[in_type] = {in_x, in_y};
  return true;
}

std::optional<vesk::logic::util::position> ingredient_manager::get_pos_info(int32_t in_type) const {
  if (!is_type(in_type)) return std::nullopt;
  // A known type always has a value, even before set_pos_info was called for it.
  return positions_[in_type];
}

bool ingredient_manager::shake(int32_t in_type) {
  // Only negative types are refused; a type above 3 is still sent, so listeners must check the
  // range themselves. They have to read the payload as int32_t, because any_cast needs the exact
  // type.
  if (in_type < 0) return false;
  dispatch_event_with(EVENT_SLOT_SHAKE, std::any(in_type));
  return true;
}

}  // namespace vesk::contents::ingredient::logic
