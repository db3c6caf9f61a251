/*
 * Shows one opened reward beside its box and lets the player open another box without leaving the
 * popup. show keeps the first reward and the grade from its argument, then set_info fills the
 * widgets that init_contents built and looks up next_box_ for that grade. Pressing next hands this
 * box to the manager, while confirming hides the popup. Both buttons do nothing once did_click_ is
 * set.
 */
#include "contents/reward_box/ui/reward_box_reward/reward_box_reward.h"

#include <string>

#include "contents/reward_box/logic/info/reward_box_info.h"
#include "contents/reward_box/logic/info/reward_box_info_manager.h"
#include "contents/reward_box/logic/reward_box_enum.h"
#include "contents/reward_box/logic/reward_box_manager.h"
#include "contents/reward_box/ui/reward_pic/reward_pic_factory.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/tutorial_service.h"
#include "obj/reward/logic/reward_data.h"
#include "obj/reward/logic/reward_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/display_object_container.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::reward_box::ui::reward_box_reward {

namespace {
// The one tutorial state that on_tutorial_state acts on; it ignores the others.
constexpr int STATE_FIND_CONFIRM_BTN = 39;
}  // namespace

void reward_box_reward::init_contents() {
  (void)init_frame(lang_enum::REWARD_BOX_RESULT, 14, 36);
  // The box spans x 117 to 220 and the slot starts at 280, so each stands 30 from the centre line
  // at 250.
  add_box(WIDTH / 2 - BOX_W - 30, 70, BOX_W, BOX_H);
  add_slot_and_desc(WIDTH / 2 + 30, 66, SLOT, 50);
  btn_confirm_ = add_btn("btn_ad", BTN_W, BTN_H, 0x5A7A3A, click(&reward_box_reward::on_confirm),
                         texts::text(lang_enum::CONFIRM), (WIDTH - BTN_W) / 2, BTN_Y, {0, 14, BTN_W, 26, 18});
  btn_next_ = add_btn("btn_open", BTN_W, BTN_H, 0x2F7FB0, click(&reward_box_reward::on_next),
                      texts::text(lang_enum::REWARD_BOX_NEXT_OPEN), WIDTH / 2 + 12, BTN_Y, {0, 14, BTN_W, 26, 18});
  finish_frame();
}

bool reward_box_reward::show(const std::any& in_arg) {
  // The pointer form of any_cast gives null for another type instead of throwing, so such a call
  // keeps the reward and grade already stored. An empty reward list stores null, which makes
  // set_info fail.
  if (const auto* result = std::any_cast<logic::reward_box_result>(&in_arg)) {
    reward_ = result->reward.empty() ? nullptr : result->reward.front();
    grade_ = result->grade;
  }
  if (!box_popup::show(in_arg)) return false;
  // set_info refuses an unbuilt popup, so it follows the base show. If it fails, the popup is
  // hidden again instead of staying open without a reward.
  if (!set_info()) {
    (void)hide(false);
    return false;
  }
  listen_tutorial();
  (void)::vesk::logic::services::tutorial().next_step_if_playing(reward_box_enum::TUTORIAL_REWARD_BOX, -1);
  return true;
}

bool reward_box_reward::set_info() {
  if (!reward_ || !is_built() || is_disposed()) return false;
  next_box_ = logic::info::reward_box_info_manager::getInstance().get_enable_receive_reward_info(grade_);
  // The popup can be refilled while open, so the old picture goes first; otherwise the new one
  // would be stacked on it.
  if (reward_pic_) reward_pic_ = kit::clear_sprite(reward_pic_);
  reward_pic_ = reward_pic::reward_pic_factory::make(reward_.get());
  // A reward without a picture leaves the slot empty but still gets its text below.
  if (reward_pic_) {
    // Centres the 100 wide picture in the 110 wide slot: x is 280 + 5 = 285 and y is 66 + 5 = 71.
    reward_pic_->set_position(WIDTH / 2 + 30 + (SLOT - reward_pic::reward_pic_factory::SIZE) / 2,
                              66 + (SLOT - reward_pic::reward_pic_factory::SIZE) / 2);
    group_->add_child(reward_pic_);
  }
  kit::set_text(txt_desc_.get(),
                lang_manager::fill(
                    texts::text(lang_enum::REWARD_TAKE_DESC),
                    {::vesk::obj::reward::logic::reward_manager::getInstance().str_reward_using_data(reward_.get())}));
  set_box_face(grade_);
  if (btn_next_ && btn_confirm_) {
    btn_next_->set_visible(next_box_ != nullptr);
    // With a next box the buttons stand at x 58 and 262, 24 apart around the centre; alone, the
    // confirm button is centred at 160.
    btn_confirm_->set_x(next_box_ ? WIDTH / 2 - BTN_W - 12 : (WIDTH - BTN_W) / 2);
  }
  return true;
}

void reward_box_reward::on_tutorial_state(int in_type) {
  if (in_type != STATE_FIND_CONFIRM_BTN || is_disposed()) return;
  auto& tutorial = ::vesk::logic::services::tutorial();
  // If the confirm button is missing or the step cannot use it, the tutorial ends instead of
  // waiting on a button it cannot point to.
  if (!btn_confirm_ || !tutorial.next_step_using_obj(btn_confirm_.get(), 0, 0, 0, 0)) (void)tutorial.end();
}

void reward_box_reward::on_confirm() {
  if (did_click_ || is_disposed()) return;
  // Set before the popup is hidden, so a second tap during the hide does nothing.
  did_click_ = true;
  texts::play_click();
  ::vesk::ui::popup::gpu::popup_manager::getInstance().hide(static_cast<unsigned>(type()));
  auto& tutorial = ::vesk::logic::services::tutorial();
  if (tutorial.is_playing(reward_box_enum::TUTORIAL_REWARD_BOX)) (void)tutorial.next_step(0, {});
}

// did_click_ is set only when the manager accepts the box, so after a refusal both buttons still
// respond.
void reward_box_reward::on_next() {
  if (did_click_ || is_disposed() || !next_box_) return;
  texts::play_click();
  // Accepted: the grant shows this kind again one frame later and refills it in place.
  if (logic::reward_box_manager::getInstance().receive_reward_using_info(next_box_)) did_click_ = true;
}

void reward_box_reward::dispose() {
  if (is_disposed()) return;
  if (reward_pic_) reward_pic_ = kit::clear_sprite(reward_pic_);
  btn_confirm_ = kit::clear_text_btn(btn_confirm_);
  btn_next_ = kit::clear_text_btn(btn_next_);
  reward_.reset();
  next_box_.reset();
  grade_ = -1;
  box_popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_REWARD_BOX_REWARD, .make = make_window<reward_box_reward>, .atlas_file = "reward_box_brief",
                  .atlas_folder = "contents/reward_box_brief/")

}  // namespace vesk::contents::reward_box::ui::reward_box_reward
