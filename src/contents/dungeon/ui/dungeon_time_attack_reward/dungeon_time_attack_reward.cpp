/*
 * Shows the time attack's reward table together with the player's own standing. show() leads to
 * refresh(), which sets the title and help text, lets my_record fill its row and has list_obj_
 * rebuild the band rows. my_record and the rows both read the week's record from
 * dungeon_time_attack_info_manager, so they agree when refreshed together. add_event() and
 * remove_event() extend the base popup's input handling to the scrolling list.
 */
#include "contents/dungeon/ui/dungeon_time_attack_reward/dungeon_time_attack_reward.h"

#include <string>

#include "common_lib/stage/stage_enum.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/logic/dungeon_time_attack/dungeon_time_attack_info_manager.h"
#include "contents/dungeon/logic/dungeon_time_attack/dungeon_time_attack_manager.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_select_util.h"
#include "contents/dungeon/ui/dungeon_time_attack_reward/list/list.h"
#include "loading/loading_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/registry.h"
#include "logic/services/reward_service.h"
#include "obj/unit/stat/stat_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/close_once.h"
#include "ui/common/list_obj.h"
#include "ui/gpu/decorator/scrollv_decorator.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::dungeon::ui::dungeon_time_attack_reward {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using select_util = dungeon_select::dungeon_select_util;
using ::vesk::logic::lang::lang_enum;
using ::vesk::logic::lang::lang_manager;
namespace ta = logic::dungeon_time_attack;

namespace {
// Shared by the help text and the my-record row so both name the same bonus. The cast drops the
// fraction: 12.5 would read "12".
std::string bonus_percent() {
  return std::to_string(static_cast<int>(::vesk::obj::unit::stat::stat_manager::convert_to_percent(
      ta::dungeon_time_attack_manager::NEW_RECORD_ADD_RATIO)));
}
}  // namespace

// Recomputes the row from the current records; returns false while the text fields do not exist,
// that is before init_contents() and after dispose().
bool my_record::refresh() {
  if (!txt_distance) return false;
  auto& record = ta::dungeon_time_attack_info_manager::getInstance();
  const int week = record.record_this_week();
  const int best = record.record_max();
  kit::set_text(txt_distance.get(), lang_manager::fill(select_util::text(lang_enum::DUNGEON_TIME_ATTACK_DESC1),
                                                       {std::to_string(week) + "m"}));
  const auto* band = ta::dungeon_time_attack_manager::getInstance().get_reward_item(
      ta::dungeon_time_attack_manager::get_distance_index(week));
  // Blank while nothing has been run this week, since 0 m earns no reward, and also when the
  // manager has no entry for the band; the null test has to come before band is read.
  kit::set_text(txt_reward.get(), week < 1 || !band
                                      ? ""
                                      : ::vesk::logic::services::rewards().str_reward(
                                            band->reward.type(), band->reward.index(), band->reward.value()));
  kit::set_text(txt_new.get(),
                lang_manager::fill(select_util::text(lang_enum::DUNGEON_TIME_ATTACK_REWARD_NEW), {bonus_percent()}));
  // Strictly greater: with a best of 500, a week of 500 hides the bonus text and 501 shows it.
  kit::set_visible(txt_new.get(), week > best);
  return true;
}

dungeon_time_attack_reward::dungeon_time_attack_reward(int in_type, bool in_is_auto_remove)
    : popup(in_type, in_is_auto_remove, true, true) {}

void dungeon_time_attack_reward::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  make_atlas("dungeon_time_attack_reward", "contents/dungeon_time_attack_reward/");
}

// Builds the fixed parts of the window and an empty list; rows appear only when refresh() calls
// make_list(). The text fields are kept in members because refresh() rewrites them on each show.
void dungeon_time_attack_reward::init_contents() {
  init_group();
  auto* g = group_.get();
  const std::string font = texts::font();
  img_bg_ = texts::init_bg(g, atlas_, WIDTH, HEIGHT);
  txt_title_ = kit::init_text(g, 20, 14, WIDTH - 40, 40, 26, 0xFFFFFF, font, "center", "center");
  txt_help_ = kit::init_text(g, 27, 60, LIST_WIDTH, 50, 16, 0xCCCCCC, font, "center", "center");
  (void)select_util::img(g, atlas_, "line", 18, 114, WIDTH - 36, 2);
  my_record_.txt_distance = kit::init_text(g, 27, 122, 420, 40, 22, 0xFFFFFF, font, "left", "center");
  my_record_.txt_reward = kit::init_text(g, 450, 122, 380, 40, 22, 0xFFD200, font, "center", "center");
  my_record_.txt_new = kit::init_text(g, 840, 122, 313, 40, 20, 0x66FF66, font, "right", "center");
  (void)select_util::img(g, atlas_, "line", 18, 168, WIDTH - 36, 2);
  list_obj_ = ::vesk::ui::common::list_obj::create();
  // (1180 - 1126) / 2 = 27, the same left edge as the help text and the my-record row.
  list_obj_->set_position(static_cast<float>((WIDTH - LIST_WIDTH) / 2), 180);
  g->add_child(list_obj_);
  // The order is fixed by what each step needs: the viewport is created inside list_obj_, the rows
  // need the viewport, and the scroll decorator needs the rows. List and decorator share the same
  // rows object.
  auto viewport = kit::make_list_bg(list_obj_.get(), 0, 0, LIST_WIDTH, LIST_HEIGHT);
  auto rows = std::make_shared<list::list>(list_obj_.get(), viewport);
  list_obj_->set_list(rows);
  list_obj_->set_scroll(std::make_shared<::vesk::ui::gpu::decorator::scrollv_decorator>(rows));
  // Weak, because the popup owns the button that stores this callback; a shared pointer would keep
  // the popup from ever being freed.
  std::weak_ptr<dungeon_time_attack_reward> weak = self<dungeon_time_attack_reward>();
  btn_close_ = kit::init_btn_using_texture(
      g, texts::common_texture("btn/btn_close6_24"), nullptr,
      platform::weak_call(
          weak, [](dungeon_time_attack_reward& in_self, const platform::common_event&) { in_self.on_close(); }),
      WIDTH - 60, 12, true);
  texts::fit_placeholder(btn_close_.get(), nullptr, 48, 48);
  complete_init();
}

// The base goes first, and when it declines the list is left unconnected too, so the two stay in
// the same state.
bool dungeon_time_attack_reward::add_event() {
  if (!popup::add_event()) return false;
  if (list_obj_) (void)list_obj_->add_event();
  return true;
}

// Mirrors add_event() in reverse: the list is disconnected before the base popup.
bool dungeon_time_attack_reward::remove_event() {
  if (list_obj_) (void)list_obj_->remove_event();
  return popup::remove_event();
}

// Gives null once dispose() has cleared list_obj_, or if the list held there is of another type,
// so callers must check it.
std::shared_ptr<list::list> dungeon_time_attack_reward::band_list() const {
  return list_obj_ ? std::dynamic_pointer_cast<list::list>(list_obj_->get_list()) : nullptr;
}

// Unlike a bare popup::show(), this also reports false when the window is shown but its contents
// are not built yet.
bool dungeon_time_attack_reward::show(const std::any& in_arg) {
  if (!popup::show(in_arg)) return false;
  return refresh();
}

bool dungeon_time_attack_reward::refresh() {
  if (!txt_title_) return false;
  const std::string name =
      logic::dungeon_info_manager::getInstance().get_name(common_lib::stage::stage_enum::ID_DUNGEON_TIME_ATTACK);
  kit::set_text(txt_title_.get(),
                lang_manager::fill(select_util::text(lang_enum::DUNGEON_TIME_ATTACK_REWARD_TITLE), {name}));
  kit::set_text(txt_help_.get(),
                lang_manager::fill(select_util::text(lang_enum::DUNGEON_TIME_ATTACK_REWARD_HELP), {bonus_percent()}));
  (void)my_record_.refresh();
  if (list_obj_) {
    // The empty argument is enough because list::make() ignores it and fetches the bands itself.
    list_obj_->make_list(atlas_, std::any{});
    // Comes after make_list() so that the scroll area is measured with the new rows in place.
    list_obj_->refresh_scroll_rect();
  }
  return true;
}

void dungeon_time_attack_reward::on_close() { (void)::vesk::ui::common::hide_once(*this, did_click_); }

void dungeon_time_attack_reward::dispose() {
  if (is_disposed()) return;
  // The list is disposed explicitly before its sprite is cleared; the null check covers a popup
  // that is closed before init_contents() has run.
  if (list_obj_) list_obj_->dispose();
  list_obj_ = kit::clear_sprite(list_obj_);
  txt_title_ = kit::clear_text(txt_title_);
  txt_help_ = kit::clear_text(txt_help_);
  my_record_.txt_distance = kit::clear_text(my_record_.txt_distance);
  my_record_.txt_reward = kit::clear_text(my_record_.txt_reward);
  my_record_.txt_new = kit::clear_text(my_record_.txt_new);
  btn_close_ = kit::clear_btn(btn_close_);
  popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_DUNGEON_TIME_ATTACK_REWARD, .make = make_window<dungeon_time_attack_reward>,
                  .atlas_file = "dungeon_time_attack_reward", .atlas_folder = "contents/dungeon_time_attack_reward/")

}  // namespace vesk::contents::dungeon::ui::dungeon_time_attack_reward
