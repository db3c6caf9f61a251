/*
 * Builds a popup that is the door to one hunt and runs it until the player enters or closes it. A
 * door_info copied at construction supplies the ids, texts, event and decoration, so the code
 * itself names no particular hunt apart from dragon_door(). show() refreshes the enter button and
 * then the direct entry, and the flags stored there decide later what a tap does. Both ways in end
 * in hand_over(), which dispatches the events and hides the popup. One timer serves two purposes
 * in turn: the countdown, then the time limit on the closing animation.
 */
#include "contents/dungeon/ui/dragon_stone/dragon_stone.h"

#include <string>

#include "contents/dungeon/logic/dungeon_manager.h"
#include "contents/dungeon/logic/dungeon_story_cooltime/dungeon_story_cooltime_info_manager.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_select_util.h"
#include "loading/loading_manager.h"
#include "logic/game/UserCurrency.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/notice/notice_manager.h"
#include "logic/services/registry.h"
#include "logic/services/shop_service.h"
#include "logic/user/user_data.h"
#include "logic/util/timeout_obj.h"
#include "logic/util/util_time.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/close_once.h"
#include "ui/gpu/decoration.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"
#include "ui/util/skeleton/util.h"

namespace vesk::contents::dungeon::ui::dragon_stone {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_enum;
using select_util = dungeon_select::dungeon_select_util;
using cooltimes = logic::dungeon_story_cooltime::dungeon_story_cooltime_info_manager;

namespace {
// The currency on_direct_enter() charges. It is fixed here rather than read from the shop's cost
// info, and matches the star stone icon drawn beside the price.
constexpr int32_t PAY_TYPE_STAR_STONE = 1;
}  // namespace

// The values fill door_info by position, so their order must follow the struct. Several neighbours
// share the type uint32_t, and swapping two of them would still compile and only show the wrong
// text. The lambdas capture nothing, which lets them convert to plain function pointers, and they
// ask the manager anew at each call.
door_info dragon_stone::dragon_door() {
  return door_info{23,
                   16,
                   ::vesk::logic::game::game_enum::EVENT_ENTER_DUNGEON_DRAGON,
                   lang_enum::DRAGON_STONE_BTN,
                   lang_enum::DRAGON_STONE_ENTER,
                   lang_enum::DRAGON_STONE_DESC_TITLE,
                   lang_enum::DRAGON_STONE_DESC,
                   lang_enum::DRAGON_STONE_NONE,
                   [] { return logic::dungeon_manager::getInstance().is_enable_battle_dragon(); },
                   true,
                   lang_enum::DUNGEON_DRAGON_NOT_ENABLE_CONFIRM,
                   [] { return logic::dungeon_manager::getInstance().did_clear_dragon(); },
                   "skeleton/worldmap/dragon_stone_deco",
                   "dragon_stone_deco"};
}

dragon_stone::dragon_stone(int in_type, bool in_is_auto_remove)
    : dragon_stone(in_type, in_is_auto_remove, dragon_door()) {}

// door_ is a copy, so a temporary such as the result of dragon_door() may be passed.
dragon_stone::dragon_stone(int in_type, bool in_is_auto_remove, const door_info& in_door)
    : popup(in_type, in_is_auto_remove, true, true), door_(in_door) {}
dragon_stone::~dragon_stone() = default;

void dragon_stone::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  make_atlas("dragon_stone", "popups/dragon_stone/");
}

void dragon_stone::init_contents() {
  init_group();
  auto* g = group_.get();
  const std::string font = texts::font();
  img_bg_ = texts::init_bg(g, atlas_, WIDTH, HEIGHT);
  txt_title_ = kit::init_text(g, 20, 14, WIDTH - 40, 40, 26, 0xFFFFFF, font, "center", "center");
  kit::set_text(txt_title_.get(), select_util::text(door_.title_key));
  img_line_ = select_util::img(g, atlas_, "line", 18, 60, WIDTH - 36, 2);
  txt_hard_ = kit::init_text(g, 20, 72, WIDTH - 40, 28, 20, 0xFF3333, font, "center", "center");
  kit::set_text(txt_hard_.get(), select_util::text(lang_enum::VERY_HARD));
  txt_desc_title_ = kit::init_text(g, 30, 110, WIDTH - 60, 28, 20, 0xFFFF99, font, "left", "center");
  kit::set_text(txt_desc_title_.get(), select_util::text(door_.desc_title_key));
  txt_desc_ = kit::init_text(g, 30, 142, WIDTH - 60, 150, 17, 0xDDDDDD, font, "left", "top");
  if (txt_desc_) txt_desc_->set_leading(-2);
  kit::set_text(txt_desc_.get(), select_util::text(door_.desc_key));
  txt_lock_ = kit::init_text(g, 20, 286, WIDTH - 40, 40, 16, 0xFF9966, font, "center", "center");
  if (txt_lock_) txt_lock_->set_visible(false);
  // Callbacks hold the popup weakly. The popup owns its buttons, timer and decoration, so a strong
  // pointer inside their callbacks would form a cycle that keeps it alive.
  std::weak_ptr<dragon_stone> weak = self<dragon_stone>();
  // Without the atlas the buttons still stand (plain plates).
  auto tex_use = atlas_ ? atlas_->get_texture("btn_use") : nullptr;
  if (!tex_use) tex_use = kit::solid_texture(230, 80, 0x3A6EA5);
  // The two buttons mirror each other about the middle. With WIDTH 600 this one starts at x = 320
  // and the direct entry at x = 50; at 230 wide each, they leave a gap of 40 between 280 and 320.
  btn_use_ = kit::init_text_btn(
      g, tex_use, nullptr, true,
      platform::weak_call(weak, [](dragon_stone& in_self, const platform::common_event&) { in_self.on_click_use(); }),
      select_util::text(door_.enter_key), WIDTH / 2 + 20, 330, 0, 22, 230, 36, 22, 0xFFFFFF);
  if (btn_use_) texts::fit_placeholder(btn_use_->btn().get(), atlas_, 230, 80);
  auto tex_weak = atlas_ ? atlas_->get_texture("btn_weak") : nullptr;
  if (!tex_weak) tex_weak = kit::solid_texture(230, 80, 0x4A5A6A);
  btn_direct_enter_ = kit::init_text_btn(
      g, tex_weak, nullptr, true,
      platform::weak_call(
          weak, [](dragon_stone& in_self, const platform::common_event&) { in_self.on_click_direct_enter(); }),
      select_util::text(lang_enum::DIRECT_ENTER), WIDTH / 2 - 20 - 230, 330, 0, 10, 230, 30, 20, 0x33FF00);
  if (btn_direct_enter_) texts::fit_placeholder(btn_direct_enter_->btn().get(), atlas_, 230, 80);
  // The offsets count from the direct-entry button's left edge at x = 50: the icon starts at 120
  // and, being 25 wide, ends at 145, just before the price at 150.
  img_star_stone_ =
      kit::init_img_using_texture(g, texts::common_texture("goods/star_stone"), WIDTH / 2 - 20 - 230 + 70, 372);
  if (img_star_stone_) {
    img_star_stone_->set_width(25);
    img_star_stone_->set_height(24);
  }
  txt_price_ = kit::init_text(g, WIDTH / 2 - 20 - 230 + 100, 368, 100, 30, 20, 0xFFFFFF, font, "left", "center");
  // Without cost info the label stays empty, and on_direct_enter() then returns without charging.
  if (const auto cost = ::vesk::logic::services::shop().calc_product_cost_info(door_.goods_direct_enter))
    kit::set_text(txt_price_.get(), ::vesk::logic::game::UserCurrency::thousandsSeperate(cost->second));
  btn_close_ = kit::init_btn_using_texture(
      g, texts::common_texture("btn/btn_close6_24"), nullptr,
      platform::weak_call(weak, [](dragon_stone& in_self, const platform::common_event&) { in_self.on_click_close(); }),
      WIDTH - 60, 12, true);
  texts::fit_placeholder(btn_close_.get(), nullptr, 48, 48);
  deco_ = ::vesk::ui::util::skeleton::util::init_deco(g, door_.deco_file, door_.deco_armature, WIDTH / 2, 0, false);
  // The handle is kept in a member so that dispose() can drop the listener before the decoration
  // goes. Without a decoration there is nothing to wait for, and leave_through_deco() hands over
  // at once.
  if (deco_)
    deco_complete_ =
        platform::listen(*deco_, ::vesk::ui::gpu::decoration::EVENT_ANI_COMPLETE,
                         platform::weak_call(weak, [](dragon_stone& in_self, const platform::common_event& in_e) {
                           if (const auto* info = in_e.get<::vesk::ui::gpu::decoration_complete_info>())
                             in_self.on_deco_complete(info->name);
                         }));
  complete_init();
}

bool dragon_stone::show(const std::any& in_arg) {
  if (!popup::show(in_arg)) return false;
  // The buttons exist only after init_contents() has run. Until then there is nothing to refresh,
  // yet the popup counts as shown.
  if (!btn_use_) return true;
  // The enter button first: it removes an ended cooldown that the direct entry reads.
  refresh_use_btn(true);
  refresh_direct_enter_btn();
  return true;
}

// Puts the enter button into one of three states: shut, ready or waiting. For example, 0.8 seconds
// left already counts as ready, while 65 seconds left shows a countdown and disables the button.
// It returns false only when there is no button.
bool dragon_stone::refresh_use_btn(bool in_need_start_timer) {
  if (!btn_use_) return false;
  // Clearing the flag matters as much as clearing the timeout, because tick() reads it to decide
  // whether to go on.
  auto stop_timer = [this] {
    if (timer_) timer_->clear_timeout();
    timer_running_ = false;
  };
  const bool open = door_.is_open();
  if (txt_lock_) {
    // The line needs a shut door, a text to say and a hunt not yet cleared. After a clear, meeting
    // the condition would no longer open the door, so the hint would mislead.
    const bool say_lock = !open && door_.lock_key != 0 && !door_.did_clear();
    kit::set_text(txt_lock_.get(), say_lock ? select_util::text(door_.lock_key) : "");
    txt_lock_->set_visible(say_lock);
  }
  if (!open) {
    use_enabled_ = false;
    btn_use_->set_text(select_util::text(door_.none_key));
    // A door that shuts during a countdown ends the countdown as well.
    stop_timer();
  } else if (const double remain = cooltimes::getInstance().get_remain_sec(door_.dungeon_id); remain < 1) {
    use_enabled_ = true;
    btn_use_->set_text(select_util::text(door_.enter_key));
    stop_timer();
    // The direct entry looks at the stored end time, not at the time left, so an ended cooldown
    // has to be removed before that button is refreshed.
    cooltimes::getInstance().remove_item(door_.dungeon_id, true);
  } else {
    use_enabled_ = false;
    btn_use_->set_text(::vesk::logic::util::util_time::time_to_str_brief(remain));
    // timer_running_ keeps a repeated show() from starting a second chain of ticks beside the
    // first.
    if (in_need_start_timer && !timer_running_) {
      if (!timer_) timer_ = std::make_unique<::vesk::logic::util::timeout_obj>();
      timer_running_ = true;
      std::weak_ptr<dragon_stone> weak = self<dragon_stone>();
      timer_->set_timeout(platform::weak_call(weak, [](dragon_stone& in_self) { in_self.tick(); }), TIMER_MS);
    }
  }
  btn_use_->set_enabled(use_enabled_);
  // A closed door or a running countdown dims the button, as the direct entry does.
  btn_use_->set_alpha(use_enabled_ ? 1.0F : 0.5F);
  return true;
}

// One step of the countdown. Each timeout fires once, so the step sets the next one itself and
// passes false to keep refresh_use_btn() from doing so. timer_ is not null here, because the flag
// is set only after the timer has been made and dispose() resets both.
void dragon_stone::tick() {
  if (is_disposed() || !timer_running_) return;
  refresh_use_btn(false);
  // The refresh clears the flag once the wait is over or the door has shut, and the chain ends
  // here.
  if (!timer_running_) return;
  std::weak_ptr<dragon_stone> weak = self<dragon_stone>();
  timer_->set_timeout(platform::weak_call(weak, [](dragon_stone& in_self) { in_self.tick(); }), TIMER_MS);
}

bool dragon_stone::refresh_direct_enter_btn() {
  if (!btn_direct_enter_) return false;
  // Paying only makes sense during a wait. An end time below 1 counts as no cooldown, and then the
  // ordinary enter button does the job.
  direct_enter_enabled_ = door_.is_open() && cooltimes::getInstance().get_end_sec(door_.dungeon_id) >= 1;
  // A direct entry that cannot act is dimmed as the door says: the whole control or its
  // button image alone. The button still takes the tap, which then says why.
  const float alpha = direct_enter_enabled_ ? 1.0F : 0.5F;
  if (door_.fade_whole_direct_enter) {
    // The icon and the price are children of the group, not of the button, so each must be dimmed
    // separately.
    btn_direct_enter_->set_alpha(alpha);
    if (img_star_stone_) img_star_stone_->set_alpha(alpha);
    if (txt_price_) txt_price_->set_alpha(alpha);
  } else if (btn_direct_enter_->btn()) {
    btn_direct_enter_->btn()->set_alpha(alpha);
  }
  return true;
}

// The order of the tests matters. on_click_direct_enter() calls this only for a disabled entry, so
// an open door here means that no wait is running. A shut door is explained by the earlier win if
// there was one, otherwise by its lock text, or by the general text when lock_key is 0.
std::string dragon_stone::direct_enter_refusal() const {
  if (door_.is_open()) return select_util::text(lang_enum::DIRECT_ENTER_NOT_NEEDED);
  if (door_.did_clear()) return select_util::text(lang_enum::FIRST_RUN_DONE);
  return select_util::text(door_.lock_key != 0 ? door_.lock_key : door_.none_key);
}

void dragon_stone::on_click_use() {
  if (did_click_ || is_disposed() || !use_enabled_) return;
  leave_through_deco();
}

void dragon_stone::leave_through_deco() {
  // Set before the animation starts, so that further taps on either entry button are ignored while
  // it plays.
  did_click_ = true;
  if (timer_) timer_->clear_timeout();
  timer_running_ = false;
  if (!deco_) {
    hand_over();
    return;
  }
  // Before the armature is in, the name is kept and played once it loads.
  (void)deco_->show(ANI_NAME_DISAPPEAR, true);
  // The timer may not exist yet, since it is otherwise made only when a countdown starts.
  if (!timer_) timer_ = std::make_unique<::vesk::logic::util::timeout_obj>();
  std::weak_ptr<dragon_stone> weak = self<dragon_stone>();
  timer_->set_timeout(platform::weak_call(weak,
                                          [](dragon_stone& in_self) {
                                            // The animation's end and this timeout compete, and
                                            // did_hand_over_ lets only the first of them through.
                                            if (!in_self.is_disposed() && !in_self.did_hand_over_) in_self.hand_over();
                                          }),
                      DISAPPEAR_MAX_MS);
}

// Reacts only to the exit animation after an accepted tap; the end of any other animation must not
// start the hunt.
void dragon_stone::on_deco_complete(const std::string& in_name) {
  if (is_disposed() || did_hand_over_ || !did_click_ || in_name != ANI_NAME_DISAPPEAR) return;
  hand_over();
}

// Asking does not set did_click_, so a player who declines can still use both buttons. The checks
// are repeated in on_direct_enter(), because the popup may change while the question is open.
void dragon_stone::on_click_direct_enter() {
  if (did_click_ || is_disposed()) return;
  if (!direct_enter_enabled_) {
    (void)::vesk::logic::notice::notice_manager::getInstance().show_notice(direct_enter_refusal());
    return;
  }
  std::weak_ptr<dragon_stone> weak = self<dragon_stone>();
  // The question names the price the entry takes.
  const auto cost = ::vesk::logic::services::shop().calc_product_cost_info(door_.goods_direct_enter);
  const std::string price = cost ? ::vesk::logic::game::UserCurrency::thousandsSeperate(cost->second) : "";
  ::vesk::ui::popup::gpu::popup_manager::getInstance().show_common_confirm_popup(
      select_util::text(lang_enum::CONFIRM),
      ::vesk::logic::lang::lang_manager::fill(select_util::text(lang_enum::DIRECT_ENTER_CONFIRM), {price}),
      platform::weak_call(weak, [](dragon_stone& in_self) { in_self.on_direct_enter(); }), true, "");
}

void dragon_stone::on_direct_enter() {
  if (did_click_ || is_disposed()) return;
  const auto cost = ::vesk::logic::services::shop().calc_product_cost_info(door_.goods_direct_enter);
  if (!cost) return;
  // A refused payment leaves did_click_ unset, so the popup stays usable.
  if (!::vesk::logic::user::user_data::getInstance().sub_cost(PAY_TYPE_STAR_STONE, cost->second, REASON_DIRECT_ENTER,
                                                              false))
    return;
  hand_over();
}

// The single exit for both entries. The flags are set before the events go out, so a handler that
// calls back into the popup finds it already left. The idle state is requested before the hunt,
// and hiding comes last.
void dragon_stone::hand_over() {
  did_click_ = true;
  did_hand_over_ = true;
  // When the animation reports its end in time, the fallback timeout is still pending and has to
  // be cancelled.
  if (timer_) timer_->clear_timeout();
  timer_running_ = false;
  (void)::vesk::logic::game::game_etc_manager::getInstance().dispatch_ingame_set_idle_state();
  (void)::vesk::logic::game::game_manager::getInstance().dispatch_event(door_.enter_event);
  hide(false);
}

void dragon_stone::on_click_close() { (void)::vesk::ui::common::hide_once(*this, did_click_); }

// Stops the timer first, then releases the children and calls the base last. The guard makes a
// second call harmless. group_, atlas_ and img_bg_ are inherited and are not touched here.
void dragon_stone::dispose() {
  if (is_disposed()) return;
  if (timer_) timer_->clear_timeout();
  timer_.reset();
  timer_running_ = false;
  img_line_ = kit::clear_img(img_line_, false);
  img_star_stone_ = kit::clear_img(img_star_stone_, false);
  txt_title_ = kit::clear_text(txt_title_);
  txt_hard_ = kit::clear_text(txt_hard_);
  txt_desc_title_ = kit::clear_text(txt_desc_title_);
  txt_desc_ = kit::clear_text(txt_desc_);
  txt_price_ = kit::clear_text(txt_price_);
  txt_lock_ = kit::clear_text(txt_lock_);
  btn_close_ = kit::clear_btn(btn_close_);
  btn_use_ = kit::clear_text_btn(btn_use_);
  btn_direct_enter_ = kit::clear_text_btn(btn_direct_enter_);
  deco_complete_ = {};
  deco_ = ::vesk::ui::util::skeleton::util::clear_deco(deco_);
  popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_DRAGON_STONE, .make = make_window<dragon_stone>, .atlas_file = "dragon_stone",
                  .atlas_folder = "popups/dragon_stone/")

}  // namespace vesk::contents::dungeon::ui::dragon_stone
