/*
 * Shows what a dungeon run earned and turns the player's choice into a flag that is acted on only
 * when the popup has hidden. show() copies the argument into the fields, runs the base show and
 * then has refresh_contents() write those fields into the widgets made by init_contents(). A tap
 * on either button ends in goes_on_ being set and hide(true) being called; the inherited onHide()
 * reads goes_on_ to pick the next stage or the world. did_click_ locks the choice once it is made.
 * While the popup is up, a listener on the cooltime manager keeps the free-entry count current.
 */
#include "contents/dungeon/ui/dungeon_result/dungeon_result.h"

#include <string>

#include "contents/dungeon/logic/dungeon_cooltime_manager.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/logic/dungeon_manager.h"
#include "contents/dungeon/ui/dungeon_result/obj/btn_challenge.h"
#include "contents/dungeon/ui/dungeon_result/obj/reward_group.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_select_util.h"
#include "loading/loading_manager.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::dungeon::ui::dungeon_result {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_enum;
using ::vesk::logic::lang::lang_manager;
using select_util = dungeon_select::dungeon_select_util;

dungeon_result::dungeon_result(int in_type, bool in_is_auto_remove) : result_frame(in_type, in_is_auto_remove) {}

void dungeon_result::init_contents() {
  // The frame has to be built first: it creates the group that all the widgets below are added to.
  auto* g = init_frame();
  const std::string font = texts::font();
  // This line shares the area of the reward row, which starts at y 110, so refresh_contents()
  // shows it only when the row stays empty.
  txt_no_reward_ = kit::init_text(g, 20, 140, WIDTH - 40, 40, 18, 0xAAAAAA, font, "center", "center");
  kit::set_text(txt_no_reward_.get(), lang_manager::getInstance().get_text_using_str("DUNGEON_RESULT_NO_REWARD"));
  txt_outcome_ = kit::init_text(g, 20, 250, WIDTH - 40, 44, 30, 0xFFDD55, font, "center", "center");
  add_lower_rule();
  txt_desc_ = kit::init_text(g, 20, 310, WIDTH - 40, 50, 16, 0xCCCCCC, font, "center", "center");
  kit::set_text(txt_desc_.get(), select_util::text(lang_enum::DUNGEON_RESULT_DESC));
  std::weak_ptr<dungeon_result> weak = self<dungeon_result>();
  // Without the atlas or its texture the result is still an object, but one with no inner button,
  // hence the check of btn() before it is fitted. The two buttons mirror each other around the
  // middle at 337: the world button covers x 67 to 317, this one 357 to 607.
  btn_challenge_ = obj::btn_challenge::create(atlas_ ? atlas_->get_texture("btn_enter") : nullptr);
  btn_challenge_->set_position(static_cast<float>(WIDTH / 2 + 20), 380);
  if (btn_challenge_->btn())
    texts::fit_placeholder(btn_challenge_->btn()->btn().get(), atlas_, obj::btn_challenge::WIDTH,
                           obj::btn_challenge::HEIGHT);
  g->add_child(btn_challenge_);
  // The handler holds the popup weakly, so the listener does not keep a closed popup alive.
  challenge_listener_ = platform::listen(
      *btn_challenge_, obj::btn_challenge::EVENT_CLICK,
      platform::weak_call(weak,
                          [](dungeon_result& in_self, const platform::common_event&) { in_self.on_challenge(); }));
  // The world button exists only when its texture is found; otherwise btn_world_ stays null.
  if (auto tex = atlas_ ? atlas_->get_texture("btn_confirm") : nullptr) {
    btn_world_ = kit::init_text_btn(
        g, tex, nullptr, true,
        platform::weak_call(weak, [](dungeon_result& in_self, const platform::common_event&) { in_self.on_world(); }),
        select_util::text(lang_enum::GO_TO_WORLD), WIDTH / 2 - 20 - 250, 380, 0, 22, 250, 36, 24, 0xFFFFFF);
    texts::fit_placeholder(btn_world_->btn().get(), atlas_, 250, 80);
  }
  complete_init();
}

// An argument that is not a JSON object leaves the fields as they were, while an object replaces
// all five, absent keys falling back to -1 or false. The fields are set before the base show and
// read after it.
bool dungeon_result::show(const std::any& in_arg) {
  if (const auto* j = std::any_cast<nlohmann::json>(&in_arg); j && j->is_object()) {
    auto r = j->find("reward");
    // Only an array counts as a reward list. A missing or null "reward" makes the show fail
    // further down, whereas an empty array is valid and leads to the no-reward line.
    has_reward_ = r != j->end() && r->is_array();
    reward_ = has_reward_ ? *r : nlohmann::json();
    dungeon_index_ = j->value("dungeon_index", -1);
    act_ = j->value("act", -1);
    is_clear_ = j->value("is_clear", false);
  }
  if (!popup::show(in_arg)) return false;
  // Reached with false when no reward array was given: the popup is hidden again, the caller gets
  // false and no pool listener is registered.
  if (!refresh_contents()) {
    hide(false);
    return false;
  }
  std::weak_ptr<dungeon_result> weak = self<dungeon_result>();
  // Registered only once the contents are filled, because the handler rewrites the challenge
  // button's cost line. dispose() drops the handle.
  pool_listener_ = platform::listen(
      logic::dungeon_cooltime_manager::getInstance(), logic::dungeon_cooltime_manager::EVENT_REFRESH,
      platform::weak_call(weak,
                          [](dungeon_result& in_self, const platform::common_event&) { in_self.refresh_challenge(); }));
  remove_click_event();
  return true;
}

bool dungeon_result::refresh_contents() {
  if (!has_reward_) return false;
  // With act 3 the ACT text is filled with "3" first, and the result becomes the second argument
  // of DUNGEON_RESULT_TITLE after the name. Act 0 or the default -1 takes DUNGEON_RESULT_TITLE2,
  // which receives the name alone.
  const std::string name = logic::dungeon_info_manager::getInstance().get_name(dungeon_index_);
  // "3막" beside the name once an act was cleared; a loss in the first act names none.
  kit::set_text(txt_title_.get(),
                act_ >= 1 ? lang_manager::fill(
                                select_util::text(lang_enum::DUNGEON_RESULT_TITLE),
                                {name, lang_manager::fill(select_util::text(lang_enum::ACT), {std::to_string(act_)})})
                          : lang_manager::fill(select_util::text(lang_enum::DUNGEON_RESULT_TITLE2), {name}));
  kit::set_text(txt_reward_.get(), lang_manager::fill(select_util::text(lang_enum::DUNGEON_RESULT_REWARD), {name}));
  kit::set_text(txt_outcome_.get(), select_util::text(is_clear_ ? lang_enum::WIN2 : lang_enum::LOSE2));
  if (txt_outcome_) txt_outcome_->set_color(is_clear_ ? 0xFFDD55 : 0xFF6060);
  // reward_ is known to be an array here, so false can only mean an empty list, and that is when
  // the no-reward line appears.
  const bool earned = reward_group_->refresh(&reward_);
  kit::set_visible(txt_no_reward_.get(), !earned);
  refresh_challenge();
  return true;
}

void dungeon_result::refresh_challenge() {
  // This runs from the pool event as well as from refresh_contents(), so the button may be missing
  // or the popup already disposed.
  if (!btn_challenge_ || is_disposed()) return;
  auto& pool = logic::dungeon_cooltime_manager::getInstance();
  // The level -1 is below 1 and so selects the retry title instead of a level challenge.
  btn_challenge_->set_info(-1, pool.count(), pool.max_count());
}

void dungeon_result::on_challenge() {
  if (did_click_ || is_disposed()) return;
  texts::play_click();
  auto& rules = logic::dungeon_manager::getInstance();
  // The order matters: use_admission_fee() is called only when the pool says an entry can be used.
  // If either answers false, the player is asked to confirm a paid entry instead.
  if (logic::dungeon_cooltime_manager::getInstance().is_enable_use() && rules.use_admission_fee(false)) {
    go_on();
    return;
  }
  std::weak_ptr<dungeon_result> weak = self<dungeon_result>();
  // did_click_ stays false while the confirmation is open, so the world button can still be chosen
  // in the meantime. The callback therefore repeats both checks before going on, and it holds the
  // popup weakly because the answer may come after the popup is gone.
  select_util::confirm_paid_entry(logic::dungeon_info_manager::getInstance().get_name(dungeon_index_),
                                  platform::weak_call(weak, [](dungeon_result& in_self) {
                                    if (!in_self.did_click_ && !in_self.is_disposed()) in_self.go_on();
                                  }));
}

// Both flags are set before hide(), since onHide() reads goes_on_ and did_click_ must already turn
// away further taps while the popup closes.
void dungeon_result::go_on() {
  did_click_ = true;
  goes_on_ = true;
  hide(true);
}

// The counterpart of go_on(): the same lock and the same hide, but goes_on_ is false, so onHide()
// leaves the dungeon.
void dungeon_result::on_world() {
  if (did_click_ || is_disposed()) return;
  did_click_ = true;
  texts::play_click();
  goes_on_ = false;
  hide(true);
}

// The listeners go first, so no pool event or tap reaches widgets being cleared. The fields return
// to their defaults, goes_on_ included, which is why onHide() has to read it before disposal. The
// base comes last and clears the shared frame.
void dungeon_result::dispose() {
  if (is_disposed()) return;
  pool_listener_.reset();
  challenge_listener_.reset();
  txt_desc_ = kit::clear_text(txt_desc_);
  txt_outcome_ = kit::clear_text(txt_outcome_);
  txt_no_reward_ = kit::clear_text(txt_no_reward_);
  btn_challenge_ = kit::clear_sprite(btn_challenge_);
  btn_world_ = kit::clear_text_btn(btn_world_);
  reward_ = nlohmann::json();
  has_reward_ = false;
  dungeon_index_ = -1;
  act_ = -1;
  is_clear_ = false;
  goes_on_ = false;
  result_frame::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_DUNGEON_RESULT, .make = make_window<dungeon_result>, .atlas_file = "expedition_reward",
                  .atlas_folder = "contents/expedition_reward/")

}  // namespace vesk::contents::dungeon::ui::dungeon_result
