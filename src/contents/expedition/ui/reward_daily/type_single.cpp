/*
 * Lays out one daily reward and handles its two buttons. The create call stores the width and
 * close callback and then has build make the nodes; set_info fills in a reward record and decides
 * where the buttons stand. Confirm hands control to the close callback, while enter sets the game
 * type for the stored dungeon and hides the popups itself. Both paths share did_click_, so only
 * one of them takes effect until set_info clears it.
 */
#include "contents/expedition/ui/reward_daily/type_single.h"

#include <string>

#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_manager.h"
#include "contents/expedition/logic/expedition_manager.h"
#include "contents/expedition/ui/pic_reward/pic_reward.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/registry.h"
#include "obj/reward/logic/reward_dungeon_data.h"
#include "obj/reward/logic/reward_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::expedition::ui::reward_daily {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_manager;

namespace {
std::string single_text(const char* in_key) { return lang_manager::getInstance().get_text_using_str(in_key); }
constexpr double SINGLE_SLOT = 100;
constexpr double SINGLE_BTN_W = 220;
}  // namespace

std::shared_ptr<type_single> type_single::create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                 double in_width, std::function<void()> in_on_close) {
  auto out = platform::make_node<type_single>();
  out->width_ = in_width;
  out->on_close_ = std::move(in_on_close);
  // Runs after make_node because build calls shared_from_this, which needs an owning shared
  // pointer, and after width_ is set because the layout is calculated from it.
  out->build(in_atlas);
  return out;
}

void type_single::build(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  const std::string font = texts::font();
  // The column runs downwards without overlap: title 0 to 30, picture 36 to 136, reward 142 to
  // 170, description 176 to 252, buttons from 264.
  txt_title_ = kit::init_text(this, 20, 0, width_ - 40, 30, 20, 0xFFFF99, font, "center", "center");
  pic_reward_ = pic_reward::pic_reward::create(in_atlas ? in_atlas->get_texture("slot") : nullptr);
  pic_reward_->set_position(static_cast<float>((width_ - SINGLE_SLOT) / 2), 36);
  if (pic_reward_->img_frame())
    texts::fit_placeholder(pic_reward_->img_frame().get(), in_atlas, SINGLE_SLOT, SINGLE_SLOT);
  add_child(pic_reward_);
  txt_reward_ = kit::init_text(this, 20, 142, width_ - 40, 28, 20, 0x00FFFF, font, "center", "center", true);
  txt_desc_ = kit::init_text(this, 20, 176, width_ - 40, 76, 15, 0xCCCCCC, font, "center", "center");
  auto& manager = logic::expedition_manager::getInstance();
  // The remaining time is read once, when the layout is built. A later set_info does not rewrite
  // this text.
  kit::set_text(
      txt_desc_.get(),
      lang_manager::fill(single_text("EXPEDITION_REWARD_DAILY_DESC1"), {manager.str_reward_daily_remain_time(-1)}) +
          "\n" + single_text("EXPEDITION_REWARD_DAILY_DESC2") + "\n" + single_text("EXPEDITION_REWARD_DAILY_DESC3"));
  std::weak_ptr<type_single> weak = std::static_pointer_cast<type_single>(shared_from_this());
  // Both buttons start at x = 0 and get their real place in set_info. Either one stays null when
  // its texture is not found, so later code tests the pointers.
  if (auto tex = in_atlas ? in_atlas->get_texture("btn_confirm") : nullptr) {
    btn_confirm_ = kit::init_text_btn(
        this, tex, nullptr, true,
        platform::weak_call(weak, [](type_single& in_self, const platform::common_event&) { in_self.on_confirm(); }),
        single_text("CONFIRM"), 0, 264, 0, 22, SINGLE_BTN_W, 36, 22, 0xFFFFFF);
    texts::fit_placeholder(btn_confirm_->btn().get(), in_atlas, SINGLE_BTN_W, 80);
  }
  if (auto tex = in_atlas ? in_atlas->get_texture("btn_enter") : nullptr) {
    btn_enter_ = kit::init_text_btn(
        this, tex, nullptr, true,
        platform::weak_call(weak, [](type_single& in_self, const platform::common_event&) { in_self.on_enter(); }),
        single_text("EXPEDITION_ENTER"), 0, 264, 0, 22, SINGLE_BTN_W, 36, 22, 0xFFFFFF);
    texts::fit_placeholder(btn_enter_->btn().get(), in_atlas, SINGLE_BTN_W, 80);
  }
}

// Entering needs an unused click and a current stage that is not a dungeon. The stage is read on
// every call, so the answer can change while the layout is open.
bool type_single::can_enter() const {
  return !did_click_ && !common_lib::stage::stage_manager::is_dungeon(
                            static_cast<int>(common_lib::stage::stage_manager::getInstance().current_stage_id()));
}

bool type_single::set_info(const obj::reward::logic::reward_dungeon_data* in_data) {
  // A null record is refused before any state changes, so the previous dungeon, texts and click
  // flag remain.
  if (!in_data) return false;
  dungeon_index_ = in_data->dungeon_index();
  // Has to come before can_enter below, which answers false while the flag is set and would hide
  // the enter button on a refill.
  did_click_ = false;
  kit::set_text(txt_title_.get(), lang_manager::fill(single_text("EXPEDITION_REWARD_DAILY_TITLE"),
                                                     {::vesk::logic::services::dungeons().get_name(dungeon_index_)}));
  // Only the first item is shown. With none, the picture and reward text keep their earlier
  // content.
  if (!in_data->items().empty() && in_data->items().front()) {
    const auto& reward = *in_data->items().front();
    (void)pic_reward_->set_pic(reward.type(), reward.index());
    kit::set_text(
        txt_reward_.get(),
        kit::str_html_text(::vesk::obj::reward::logic::reward_manager::getInstance().str_reward_using_data(&reward),
                           "00FFFF"));
  }
  const bool enter = can_enter();
  if (btn_enter_) btn_enter_->set_visible(enter);
  // With both buttons, confirm ends 10 px left of the middle and enter starts 10 px right of it;
  // alone, confirm is centred. At width 600 that is x = 70 and 310 for the pair, or 190 alone.
  if (btn_confirm_)
    btn_confirm_->set_x(static_cast<float>(enter ? width_ / 2 - 10 - SINGLE_BTN_W : (width_ - SINGLE_BTN_W) / 2));
  if (btn_enter_) btn_enter_->set_x(static_cast<float>(width_ / 2 + 10));
  return true;
}

void type_single::on_confirm() {
  if (did_click_) return;
  // Taken before the callback, so neither button can act again while it runs.
  did_click_ = true;
  texts::play_click();
  if (on_close_) on_close_();
}

void type_single::on_enter() {
  if (did_click_) return;
  texts::play_click();
  // Checked again because the stage may have changed since set_info placed the button. A refusal
  // leaves the flag clear, so confirm still works.
  if (!can_enter()) return;
  // Set only after can_enter, which would refuse if the flag were already up. From here the close
  // callback is not used: this path hides the reward popup and the dungeon selection directly.
  did_click_ = true;
  ::vesk::logic::game::game_manager::getInstance().set_game_type(
      ::vesk::contents::expedition::logic::expedition_manager::game_type(dungeon_index_));
  (void)::vesk::logic::game::game_etc_manager::getInstance().show_curtain_before_next_stage();
  auto& popups = ::vesk::ui::popup::gpu::popup_manager::getInstance();
  (void)popups.hide(common_lib::popup::popup_enums::POPUP_EXPEDITION_REWARD_DAILY);
  (void)popups.hide(common_lib::popup::popup_enums::POPUP_DUNGEON_SELECT);
}

void type_single::dispose() {
  if (is_disposed()) return;
  txt_title_ = kit::clear_text(txt_title_);
  txt_reward_ = kit::clear_text(txt_reward_);
  txt_desc_ = kit::clear_text(txt_desc_);
  pic_reward_ = kit::clear_sprite(pic_reward_);
  btn_confirm_ = kit::clear_text_btn(btn_confirm_);
  btn_enter_ = kit::clear_text_btn(btn_enter_);
  // Drops whatever the callback captured, so a disposed layout no longer holds on to it.
  on_close_ = nullptr;
  display_object_container::dispose();
}

}  // namespace vesk::contents::expedition::ui::reward_daily
