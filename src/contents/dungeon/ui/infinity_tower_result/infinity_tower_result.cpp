/*
 * Shows the reward of a tower floor and counts down to the same choice the next button makes. show
 * stores the argument, and refresh_contents writes the texts and arms the first tick; on_tick and
 * schedule_tick then re-arm each other until the count runs out. Both buttons and the expired
 * count end in choose, which lets one choice through, records it in goes_on_ and hides the popup.
 * hide and dispose both stop the timer, so no tick outlives the window.
 */
#include "contents/dungeon/ui/infinity_tower_result/infinity_tower_result.h"

#include <string>

#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/ui/dungeon_result/obj/reward_group.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_select_util.h"
#include "loading/loading_manager.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/util/timeout_obj.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::dungeon::ui::infinity_tower_result {

namespace {
// Dungeon index under which the title's name is looked up.
constexpr int32_t TOWER = 24;
constexpr double BTN_W = 250;
// The captions are 36 px high and start 22 px down, which centres them in this height: (80 - 36) /
// 2 = 22.
constexpr double BTN_H = 80;
}  // namespace

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_enum;
using ::vesk::logic::lang::lang_manager;
using select_util = dungeon_select::dungeon_select_util;

infinity_tower_result::infinity_tower_result(int in_type, bool in_is_auto_remove)
    : result_frame(in_type, in_is_auto_remove), timer_(std::make_unique<::vesk::logic::util::timeout_obj>()) {}

// Defined here because the header only forward-declares timeout_obj, and unique_ptr needs the
// complete type to delete it.
infinity_tower_result::~infinity_tower_result() = default;

void infinity_tower_result::init_contents() {
  auto* g = init_frame();
  const std::string font = texts::font();
  add_lower_rule();
  txt_count_ = kit::init_text(g, 20, 310, WIDTH - 40, 50, 18, 0xCCCCCC, font, "center", "center");
  std::weak_ptr<infinity_tower_result> weak = self<infinity_tower_result>();
  // Without its picture the next button is left out; the count-down does not depend on it and
  // still moves on.
  if (auto tex = atlas_ ? atlas_->get_texture("btn_enter") : nullptr) {
    btn_next_ = kit::init_text_btn(
        g, tex, nullptr, true,
        platform::weak_call(weak,
                            [](infinity_tower_result& in_self, const platform::common_event&) { in_self.on_next(); }),
        select_util::text(lang_enum::NEXT_STAGE), WIDTH / 2 + 20, 380, 0, 22, BTN_W, 36, 24, 0xFFFFFF);
    texts::fit_placeholder(btn_next_->btn().get(), atlas_, BTN_W, BTN_H);
  }
  // Mirrors the next button: this one ends 20 px left of the middle and the other starts 20 px
  // right of it, a gap of 40 px.
  if (auto tex = atlas_ ? atlas_->get_texture("btn_confirm") : nullptr) {
    btn_exit_ = kit::init_text_btn(
        g, tex, nullptr, true,
        platform::weak_call(weak,
                            [](infinity_tower_result& in_self, const platform::common_event&) { in_self.on_exit(); }),
        select_util::text(lang_enum::GO_TO_WORLD), WIDTH / 2 - 20 - BTN_W, 380, 0, 22, BTN_W, 36, 24, 0xFFFFFF);
    texts::fit_placeholder(btn_exit_->btn().get(), atlas_, BTN_W, BTN_H);
  }
  complete_init();
}

bool infinity_tower_result::show(const std::any& in_arg) {
  if (const auto* j = std::any_cast<nlohmann::json>(&in_arg); j && j->is_object()) {
    auto r = j->find("reward");
    // Only an array counts as a reward, and an empty one does too, which is why a flag is kept
    // beside the list.
    has_reward_ = r != j->end() && r->is_array();
    reward_ = has_reward_ ? *r : nlohmann::json();
    auto lv = j->find("stage_lv");
    // Stricter than a plain number check: 12 is taken, while 12.0 or "12" gives -1.
    stage_lv_ = lv != j->end() && lv->is_number_integer() ? lv->get<int32_t>() : -1;
  }
  if (!popup::show(in_arg)) return false;
  // Without a reward the popup, already opened by the base, is closed again with no tween, and the
  // caller gets false.
  if (!refresh_contents()) {
    hide(false);
    return false;
  }
  remove_click_event();
  return true;
}

bool infinity_tower_result::refresh_contents() {
  // Leaving before the timer is armed means a popup without a reward never starts counting.
  if (!has_reward_) return false;
  const auto& records = logic::dungeon_info_manager::getInstance();
  kit::set_text(txt_title_.get(), records.get_name(TOWER));
  // The floor text is filled first and then goes into the reward sentence as its single value.
  kit::set_text(
      txt_reward_.get(),
      lang_manager::fill(select_util::text(lang_enum::DUNGEON_RESULT_REWARD),
                         {lang_manager::fill(select_util::text(lang_enum::FLOOR), {texts::thousands(stage_lv_)})}));
  reward_group_->refresh(&reward_);
  // Each show starts from the full count, and 5 is on screen before the first tick is due.
  remain_sec_ = COUNT_DOWN_S;
  refresh_count();
  schedule_tick();
  return true;
}

void infinity_tower_result::refresh_count() {
  kit::set_text(txt_count_.get(), lang_manager::fill(select_util::text(lang_enum::INFINITY_TOWER_AUTO_START),
                                                     {std::to_string(remain_sec_)}));
}

void infinity_tower_result::schedule_tick() {
  std::weak_ptr<infinity_tower_result> weak = self<infinity_tower_result>();
  // The timeout fires once, so every further second needs a new call. The weak pointer keeps the
  // timer from holding the popup alive, and the disposed check covers a popup that others still
  // hold after dispose.
  timer_->set_timeout(
      [weak] {
        if (auto me = weak.lock(); me && !me->is_disposed()) me->on_tick();
      },
      TICK_MS);
}

bool infinity_tower_result::is_counting() const { return timer_ && timer_->is_playing(); }

// Starting at 5, four ticks show 4, 3, 2 and 1 and re-arm the timer; the fifth shows 0 and goes on
// to the next floor, about 5000 ms after the show.
void infinity_tower_result::on_tick() {
  --remain_sec_;
  refresh_count();
  if (remain_sec_ >= 1) {
    schedule_tick();
    return;
  }
  on_next();
}

void infinity_tower_result::stop_count() {
  if (timer_) timer_->clear_timeout();
}

void infinity_tower_result::on_next() { choose(true); }
void infinity_tower_result::on_exit() { choose(false); }

// The expired count comes through here as well, so it plays the click sound like a tap. did_click_
// is set before anything else, so a second tap or a late tick finds the choice made. goes_on_ is
// set before hide, so the choice is already readable when closing begins.
void infinity_tower_result::choose(bool in_is_next) {
  if (did_click_ || is_disposed()) return;
  did_click_ = true;
  texts::play_click();
  goes_on_ = in_is_next;
  stop_count();
  hide(true);
}

bool infinity_tower_result::hide(bool in_use_tween) {
  // A close of any kind ends the count-down, so no tick turns a close into a choice.
  stop_count();
  return popup::hide(in_use_tween);
}

void infinity_tower_result::dispose() {
  if (is_disposed()) return;
  // The timer is stopped before the texts go, since a tick would write to the count text.
  stop_count();
  txt_count_ = kit::clear_text(txt_count_);
  btn_next_ = kit::clear_text_btn(btn_next_);
  btn_exit_ = kit::clear_text_btn(btn_exit_);
  reward_ = nlohmann::json();
  has_reward_ = false;
  stage_lv_ = -1;
  result_frame::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_INFINITY_TOWER_RESULT, .make = make_window<infinity_tower_result>,
                  .atlas_file = "expedition_reward", .atlas_folder = "contents/expedition_reward/")

}  // namespace vesk::contents::dungeon::ui::infinity_tower_result
