/*
 * Static helpers for building the dungeon cards' pictures, buttons and texts, and for deciding
 * whether a tap may leave for a dungeon. Entry runs in two steps: can_enter_stage refuses with a
 * notice or popup where one applies, and enter then performs the departure without repeating those
 * checks, so callers must run them first. A paid entry goes through confirm_paid_entry, which
 * hands control back through a callback. No state is kept here; everything is read from the
 * managers at the time of the call.
 */
#include "contents/dungeon/ui/dungeon_select/dungeon_select_util.h"

#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_manager.h"
#include "contents/dungeon/logic/dungeon_manager.h"
#include "logic/game/UserCurrency.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/notice/notice_manager.h"
#include "logic/services/registry.h"
#include "logic/services/shop_service.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/placeholder.h"
#include "platform/display/texture_atlas.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::dungeon::ui::dungeon_select {

const std::string& dungeon_select_util::text(std::uint32_t in_key) {
  return ::vesk::ui::popups::popups_util::text(in_key);
}

std::shared_ptr<platform::image> dungeon_select_util::img(platform::display_object_container* in_parent,
                                                          const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                          const std::string& in_name, double in_x, double in_y,
                                                          double in_w, double in_h) {
  // The picture is created first, because fit_placeholder works on the finished object and needs
  // the atlas to settle whether the nominal size applies.
  auto out = ::vesk::ui::util::gpu::util::init_img(in_parent, in_atlas, in_name, in_x, in_y);
  ::vesk::ui::popups::popups_util::fit_placeholder(out.get(), in_atlas, in_w, in_h);
  return out;
}

std::shared_ptr<::vesk::ui::util::gpu::text_button> dungeon_select_util::card_btn(
    platform::display_object_container* in_parent, const std::shared_ptr<platform::texture_atlas>& in_atlas,
    std::function<void(const platform::common_event&)> in_on_click, double in_card_width, double in_y) {
  constexpr double BTN_WIDTH = 230;
  auto tex = in_atlas ? in_atlas->get_texture("list/btn_enter") : nullptr;
  // A null atlas and a missing picture end the same way, so callers must be ready for a card
  // without a button.
  if (!tex) return nullptr;
  // The x position centres the 230 wide button on the card: a card 514 wide gives (514 - 230) / 2
  // = 142. The caption starts empty and is left for the caller to set.
  auto btn = ::vesk::ui::util::gpu::util::init_text_btn(in_parent, tex, nullptr, true, std::move(in_on_click), "",
                                                        (in_card_width - BTN_WIDTH) / 2, in_y, 0, 14, BTN_WIDTH, 28, 20,
                                                        0xFFFFFF);
  ::vesk::ui::popups::popups_util::fit_placeholder(btn->btn().get(), in_atlas, BTN_WIDTH, 56);
  return btn;
}

std::shared_ptr<platform::image> dungeon_select_util::star_stone_icon(platform::display_object_container* in_parent,
                                                                      double in_x, double in_y) {
  constexpr int ICON_W = 33;
  constexpr int ICON_H = 34;
  auto tex = ::vesk::ui::popups::popups_util::common_texture("goods/star_stone");
  auto icon = ::vesk::ui::util::gpu::util::init_img_using_texture(
      in_parent, tex ? tex : platform::placeholder::make_texture("goods/star_stone", ICON_W, ICON_H), in_x, in_y);
  icon->set_width(ICON_W);
  icon->set_height(ICON_H);
  return icon;
}

std::string dungeon_select_util::admission_fee_text() {
  // The cost record is a pair whose second part is the amount; only that is formatted here, while
  // confirm_paid_entry passes both parts on to the shop's own cost text.
  const auto cost = ::vesk::logic::services::shop().calc_product_cost_info(logic::dungeon_manager::GOODS_ADMISSION_FEE);
  return cost ? ::vesk::logic::game::UserCurrency::thousandsSeperate(cost->second) : std::string();
}

std::string dungeon_select_util::green(const std::string& in_text) {
  return ::vesk::ui::util::gpu::util::str_html_text(in_text, "33FF00");
}

// The running-dungeon check comes first and refuses silently; only a failed is_enable_enter brings
// up the popup. Calling this is therefore not a plain query: use it in answer to a tap, not while
// refreshing a card.
bool dungeon_select_util::can_enter(int32_t in_stage_id) {
  if (common_lib::stage::stage_manager::getInstance().is_current_stage_dungeon()) return false;
  auto& rules = logic::dungeon_manager::getInstance();
  if (rules.is_enable_enter(in_stage_id)) return true;
  (void)rules.show_not_enable_popup(in_stage_id);
  return false;
}

// The sign test has to precede the cast: a stage id of -1 would otherwise turn into 4294967295 and
// be looked up as a stage.
bool dungeon_select_util::is_open(int32_t in_stage_id) {
  return in_stage_id >= 0 &&
         common_lib::stage::stage_manager::getInstance().is_stage_built(static_cast<unsigned>(in_stage_id));
}

const std::string& dungeon_select_util::not_open_text() {
  return ::vesk::logic::lang::lang_manager::getInstance().get_text_using_str("COMING_SOON");
}

// Whether the stage is built is settled before can_enter, so a player below the entry level of an
// unbuilt dungeon sees the not-open notice and not the level popup.
bool dungeon_select_util::can_enter_stage(int32_t in_stage_id) {
  if (is_open(in_stage_id)) return can_enter(in_stage_id);
  (void)::vesk::logic::notice::notice_manager::getInstance().show_notice(not_open_text());
  return false;
}

// The game type is set before the curtain starts, since the curtain leads to the stage change. The
// result is that of hiding the selection popup alone; it does not tell whether the stage change
// went through.
bool dungeon_select_util::enter(int in_game_type) {
  ::vesk::logic::game::game_manager::getInstance().set_game_type(in_game_type);
  (void)::vesk::logic::game::game_etc_manager::getInstance().show_curtain_before_next_stage();
  return ::vesk::ui::popup::gpu::popup_manager::getInstance().hide(
      ::vesk::common_lib::popup::popup_enums::POPUP_DUNGEON_SELECT);
}

bool dungeon_select_util::confirm_paid_entry(const std::string& in_title, std::function<void()> in_on_paid_ok) {
  auto& shop = ::vesk::logic::services::shop();
  const auto cost = shop.calc_product_cost_info(logic::dungeon_manager::GOODS_ADMISSION_FEE);
  // Without a price there is nothing to quote, so the callback is dropped and never runs.
  if (!cost) return false;
  using ::vesk::logic::lang::lang_enum;
  using ::vesk::logic::lang::lang_manager;
  // The result speaks for the popup only, not for the player's answer, which arrives later through
  // the lambda. The lambda owns in_on_paid_ok, so whatever that captured must still be valid, or
  // be checked, when the player confirms.
  return ::vesk::ui::popup::gpu::popup_manager::getInstance().show_common_confirm_popup(
      text(lang_enum::CONFIRM),
      lang_manager::fill(text(lang_enum::DUNGEON_ENTER_CONFIRM), {shop.str_cost_in_text(cost->first, cost->second)}),
      [fn = std::move(in_on_paid_ok)] {
        // The fee call stands first, so it runs even without a callback; testing fn afterwards
        // keeps an empty function from being called, which would throw.
        if (logic::dungeon_manager::getInstance().use_admission_fee(false) && fn) fn();
      },
      true, in_title);
}

}  // namespace vesk::contents::dungeon::ui::dungeon_select
