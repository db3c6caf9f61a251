/*
 * Runs the end screen of a levelled dungeon and turns the player's choice into the next step of
 * the game. Subclasses supply the texts, extra arguments and an entry check through virtual
 * methods, while this class builds the window and handles its buttons. The choice travels in
 * state_: a challenge stores a pending value, next_stage makes it final and hides the window, and
 * onHide carries it out. did_click_ is set with the final choice and blocks later taps.
 */
#include "contents/dungeon/ui/dungeon_level_result/dungeon_level_result.h"

#include <string>

#include "contents/dungeon/logic/dungeon_connect_manager.h"
#include "contents/dungeon/logic/dungeon_cooltime_manager.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/logic/dungeon_manager.h"
#include "contents/dungeon/ui/dungeon_result/obj/btn_challenge.h"
#include "contents/dungeon/ui/dungeon_result/obj/reward_group.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_select_util.h"
#include "loading/loading_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::dungeon::ui::dungeon_level_result {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_enum;
using select_util = dungeon_select::dungeon_select_util;
using dungeon_result::obj::btn_challenge;

dungeon_level_result::dungeon_level_result(int in_type, bool in_is_auto_remove, int32_t in_dungeon_id)
    : popup(in_type, in_is_auto_remove, true, true), dungeon_id_(in_dungeon_id) {}

void dungeon_level_result::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  make_atlas("expedition_reward", "contents/expedition_reward/");
}

void dungeon_level_result::init_contents() {
  init_group();
  auto* g = group_.get();
  const std::string font = texts::font();
  img_bg_ = texts::init_bg(g, atlas_, WIDTH, HEIGHT);
  txt_title_ = kit::init_text(g, 20, 14, WIDTH - 40, 40, 26, 0xFFFFFF, font, "center", "center");
  img_line1_ = select_util::img(g, atlas_, "line", 18, 60, WIDTH - 36, 2);
  txt_reward_title_ = kit::init_text(g, 20, 70, WIDTH - 40, 30, 20, 0xFFA640, font, "center", "center");
  kit::set_text(txt_reward_title_.get(), select_util::text(reward_title_key()));
  // The window owns its buttons and reward group, so their callbacks hold it weakly; a shared
  // pointer kept there would form a cycle and the window would never be freed.
  std::weak_ptr<dungeon_level_result> weak = self<dungeon_level_result>();
  // Each reward icon with a detail opens its window through the window's join of it.
  using rewards = dungeon_result::obj::reward_group;
  reward_group_ = rewards::create(atlas_, [weak](rewards::icon_join in_join) {
    if (auto me = weak.lock())
      me->join_opener(std::move(in_join.name), std::move(in_join.button), in_join.opens, std::move(in_join.arg));
  });
  reward_group_->set_y(110);
  g->add_child(reward_group_);
  img_line2_ = select_util::img(g, atlas_, "line", 18, 300, WIDTH - 36, 2);
  txt_desc_ = kit::init_text(g, 20, 310, WIDTH - 40, 50, 16, 0xCCCCCC, font, "center", "center");
  // Without the atlas the buttons still stand (plain plates): the popup is the only way on.
  auto tex_enter = atlas_ ? atlas_->get_texture("btn_enter") : nullptr;
  if (!tex_enter) tex_enter = kit::solid_texture(btn_challenge::WIDTH, btn_challenge::HEIGHT, 0x3A6EA5);
  // Builds both challenge buttons alike; they differ in their x, the method a click calls and the
  // member that keeps the listener, which dispose needs to cut the connection.
  auto make_challenge = [&](double in_x, platform::listener_handle& out_listener,
                            void (dungeon_level_result::*in_fn)()) {
    auto made = btn_challenge::create(tex_enter);
    made->set_position(static_cast<float>(in_x), 380);
    if (made->btn())
      texts::fit_placeholder(made->btn()->btn().get(), atlas_, btn_challenge::WIDTH, btn_challenge::HEIGHT);
    g->add_child(made);
    out_listener = platform::listen(
        *made, btn_challenge::EVENT_CLICK,
        platform::weak_call(
            weak, [in_fn](dungeon_level_result& in_self, const platform::common_event&) { (in_self.*in_fn)(); }));
    return made;
  };
  btn_challenge_ = make_challenge(WIDTH / 2 + 20, challenge_listener_, &dungeon_level_result::on_challenge);
  // Ends 20 left of the middle, as the exit button does. The two share this place, and refresh
  // shows one of them at a time.
  btn_challenge_current_ = make_challenge(WIDTH / 2 - 20 - btn_challenge::WIDTH, challenge_current_listener_,
                                          &dungeon_level_result::on_challenge_current);
  auto tex_confirm = atlas_ ? atlas_->get_texture("btn_confirm") : nullptr;
  if (!tex_confirm) tex_confirm = kit::solid_texture(250, 80, 0x4A5A6A);
  if (const auto& tex = tex_confirm) {
    btn_exit_ = kit::init_text_btn(
        g, tex, nullptr, true,
        platform::weak_call(weak,
                            [](dungeon_level_result& in_self, const platform::common_event&) { in_self.on_exit(); }),
        select_util::text(lang_enum::GO_TO_WORLD), WIDTH / 2 - 20 - 250, 380, 0, 22, 250, 36, 24, 0xFFFFFF);
    texts::fit_placeholder(btn_exit_->btn().get(), atlas_, 250, 80);
  }
  // Closing by this button is the same as the exit: it leaves the dungeon and does not merely put
  // the window away.
  btn_close_ = kit::init_btn_using_texture(
      g, texts::common_texture("btn/btn_close6_24"), nullptr,
      platform::weak_call(weak,
                          [](dungeon_level_result& in_self, const platform::common_event&) { in_self.on_exit(); }),
      WIDTH - 60, 12, true);
  texts::fit_placeholder(btn_close_.get(), nullptr, 48, 48);
  complete_init();
}

bool dungeon_level_result::show(const std::any& in_arg) {
  // Any argument other than a JSON object is passed over, and read_arg is not called for it.
  if (const auto* j = std::any_cast<nlohmann::json>(&in_arg); j && j->is_object()) {
    auto r = j->find("reward");
    // Only an array is taken as the reward; a missing key or another type, such as a number, gives
    // a null value.
    reward_ = r != j->end() && r->is_array() ? *r : nlohmann::json();
    // The default covers a missing key only: a value that is present but not a boolean makes the
    // JSON library throw.
    is_succ_ = j->value("is_succ", false);
    // Subclass fields have to be set before refresh below, whose refresh_contents draws from them.
    read_arg(*j);
  }
  if (!popup::show(in_arg)) return false;
  if (!refresh()) {
    hide(false);
    return false;
  }
  // show can run again on the same window, and this test keeps it from registering the listener
  // anew.
  if (!pool_listener_.active()) {
    std::weak_ptr<dungeon_level_result> weak = self<dungeon_level_result>();
    pool_listener_ = platform::listen(
        logic::dungeon_cooltime_manager::getInstance(), logic::dungeon_cooltime_manager::EVENT_REFRESH,
        platform::weak_call(
            weak, [](dungeon_level_result& in_self, const platform::common_event&) { in_self.refresh_challenge(); }));
  }
  remove_click_event();
  return true;
}

bool dungeon_level_result::refresh() {
  if (!txt_title_) return false;
  // Reset before the has_contents test, so that when show hides the window after a failed refresh,
  // onHide finds no challenge chosen and leaves the dungeon.
  state_ = STATE_NONE;
  if (!has_contents()) return false;
  (void)logic::dungeon_connect_manager::getInstance().cooltime_refresh();
  // The shown level is read now: after a clear the record already names the next level.
  refresh_contents(logic::dungeon_manager::getInstance().get_dungeon_story_lv_for_ui(dungeon_id_));
  // After a win the left place offers the cleared level again; after a failure it offers the way
  // out.
  kit::set_visible(btn_challenge_current_.get(), is_succ_);
  kit::set_visible(btn_exit_.get(), !is_succ_);
  refresh_challenge();
  return true;
}

// Runs from refresh and also whenever the entry pool reports a change, so the entry counts on the
// buttons stay current while the window is open.
void dungeon_level_result::refresh_challenge() {
  if (!btn_challenge_ || is_disposed()) return;
  auto& pool = logic::dungeon_cooltime_manager::getInstance();
  const int32_t shown = logic::dungeon_manager::getInstance().get_dungeon_story_lv_for_ui(dungeon_id_);
  btn_challenge_->set_info(shown, pool.count(), pool.max_count());
  // After a win the shown level is already the next one: with 8 shown, the right button offers 8
  // and this one 8 - 1 = 7.
  if (is_succ_) btn_challenge_current_->set_info(shown - 1, pool.count(), pool.max_count());
}

void dungeon_level_result::on_challenge() { challenge(STATE_NEXT_ING); }
void dungeon_level_result::on_challenge_current() { challenge(STATE_CURRENT_ING); }

void dungeon_level_result::challenge(int in_pending_state) {
  if (did_click_ || is_disposed()) return;
  texts::play_click();
  // A refusal leaves state_ and did_click_ untouched, so the player can try again or exit.
  if (!may_challenge()) return;
  state_ = in_pending_state;
  if (logic::dungeon_cooltime_manager::getInstance().is_enable_use()) {
    next_stage();
    return;
  }
  // When the pool gives no entry, the player is asked about a paid one first. did_click_ stays
  // false meanwhile, so declining leaves the window usable with only a pending state set.
  std::weak_ptr<dungeon_level_result> weak = self<dungeon_level_result>();
  select_util::confirm_paid_entry(logic::dungeon_info_manager::getInstance().get_name(dungeon_id_),
                                  platform::weak_call(weak, [](dungeon_level_result& in_self) {
                                    // The answer may come after the player has pressed exit or the
                                    // window has been disposed of, so both are tested again.
                                    if (!in_self.did_click_ && !in_self.is_disposed()) in_self.next_stage();
                                  }));
}

// Makes a pending choice final. With any state that names no challenge it returns before locking
// the buttons or hiding the window.
void dungeon_level_result::next_stage() {
  if (state_ == STATE_NEXT_ING)
    state_ = STATE_NEXT;
  else if (state_ == STATE_CURRENT_ING)
    state_ = STATE_CURRENT;
  else if (state_ != STATE_NEXT && state_ != STATE_CURRENT)
    return;
  // Set before hiding, so taps during the closing tween cannot start a second choice.
  did_click_ = true;
  hide(true);
}

void dungeon_level_result::on_exit() {
  if (did_click_ || is_disposed()) return;
  did_click_ = true;
  texts::play_click();
  // Drops a challenge left pending by an unanswered or declined paid entry; onHide then takes the
  // exit branch.
  state_ = STATE_NONE;
  hide(true);
}

void dungeon_level_result::onHide() {
  // Holds the window until the end of this method, since the event or the exit may release its
  // last other owner before popup::onHide runs.
  auto keep = shared_from_this();
  auto& hub = ::vesk::logic::game::game_manager::getInstance();
  if (state_ == STATE_NEXT) {
    (void)hub.dispatch_event(::vesk::logic::game::game_enum::EVENT_NEXT_STAGE);
  } else if (state_ == STATE_CURRENT) {
    // The record already names the next level after a win, so it is stepped back before the event
    // starts the stage: a stored 5 becomes 4 and the cleared level is played again. A stored 0
    // stays, as it would turn negative.
    auto& records = logic::dungeon_info_manager::getInstance();
    const int32_t stored = records.get_current_stage(dungeon_id_);
    if (stored >= 1) records.set_current_stage(dungeon_id_, stored - 1, true);
    (void)hub.dispatch_event(::vesk::logic::game::game_enum::EVENT_NEXT_STAGE);
  } else {
    (void)::vesk::logic::game::game_etc_manager::getInstance().exit_ingame();
  }
  popup::onHide();
}

void dungeon_level_result::dispose() {
  if (is_disposed()) return;
  // The entry pool is a shared manager that does not belong to the window, so listening ends
  // before the buttons it would refresh are cleared.
  pool_listener_.reset();
  challenge_listener_.reset();
  challenge_current_listener_.reset();
  img_line1_ = kit::clear_img(img_line1_, false);
  img_line2_ = kit::clear_img(img_line2_, false);
  txt_title_ = kit::clear_text(txt_title_);
  txt_reward_title_ = kit::clear_text(txt_reward_title_);
  txt_desc_ = kit::clear_text(txt_desc_);
  reward_group_ = kit::clear_sprite(reward_group_);
  btn_challenge_ = kit::clear_sprite(btn_challenge_);
  btn_challenge_current_ = kit::clear_sprite(btn_challenge_current_);
  btn_exit_ = kit::clear_text_btn(btn_exit_);
  btn_close_ = kit::clear_btn(btn_close_);
  reward_ = nlohmann::json();
  is_succ_ = false;
  state_ = -1;
  popup::dispose();
}

}  // namespace vesk::contents::dungeon::ui::dungeon_level_result
