/*
 * Lets the player trade a bolteron run for its reserved soul stones, once or doubled. The amounts
 * and the permission come from the bolteron record, which refresh_contents() reads at each
 * successful show(). A tap leads through confirm() to do_return(), and once the record accepts, a
 * white curtain and a short delay lead to go_world(). did_click_ lets only one confirmed answer
 * through, while is_returning_ keeps the popup from being hidden between the accepted return and
 * go_world().
 */
#include "contents/dungeon/ui/dungeon_bolteron_return/dungeon_bolteron_return.h"

#include <string>

#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "contents/dungeon/logic/dungeon_bolteron/dungeon_bolteron_info_manager.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/ui/dungeon_bolteron_return/obj/return_reward.h"
#include "contents/dungeon/ui/dungeon_bolteron_return/obj/return_x2_btn.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_select_util.h"
#include "loading/loading_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/util/timeout_obj.h"
#include "obj/unit/stat/stat_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/close_once.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::dungeon::ui::dungeon_bolteron_return {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_enum;
using ::vesk::logic::lang::lang_manager;
using select_util = dungeon_select::dungeon_select_util;

namespace {
constexpr uint32_t BOLTERON_CURTAIN_WHITE = 0xFFFFFF;
// The curtain times are in seconds, but the delay before go_world() is in milliseconds, as
// timeout_obj expects.
constexpr double BOLTERON_CURTAIN_SHOW_S = 0.5;
constexpr double BOLTERON_CURTAIN_HIDE_S = 2;
constexpr double BOLTERON_GO_WORLD_DELAY_MS = 1000;
constexpr const char* BOLTERON_AMOUNT_COLOR = "00CCFF";

logic::dungeon_bolteron_info_manager& bolteron_record() { return logic::dungeon_bolteron_info_manager::getInstance(); }
std::string bolteron_level_text(int in_level) {
  return ::vesk::obj::unit::stat::stat_manager::getInstance().str_level(in_level);
}
}  // namespace

dungeon_bolteron_return::dungeon_bolteron_return(int in_type, bool in_is_auto_remove)
    : popup(in_type, in_is_auto_remove, true, true) {}

void dungeon_bolteron_return::init() {
  kit::set_origin_scale3(this);
  ::vesk::loading::loading_manager::getInstance().show_circle();
  make_atlas("rebirth", "contents/rebirth/");
}

void dungeon_bolteron_return::init_contents() {
  init_group();
  auto* g = group_.get();
  const std::string font = texts::font();
  // Made before the buttons, so that it is there when a return reaches after_curtain().
  timeout_ = std::make_shared<::vesk::logic::util::timeout_obj>();
  img_bg_ = texts::init_bg(g, atlas_, WIDTH, HEIGHT);
  txt_title_ = kit::init_text(g, 32, 18, 260, 40, 26, 0xFFFFFF, font, "left", "center");
  kit::set_text(txt_title_.get(), texts::text(lang_enum::DUNGEON_BOLTERON_RETURN));
  // The total sits right after the end of the title's text.
  const auto bounds = txt_title_->text_bounds();
  // With text bounds of x = 0 and width 150, the total starts at 32 + 0 + 150 + 14 = 196. The
  // title must have its text before it is measured; a longer translation moves the total to the
  // right.
  txt_total_ = kit::init_text(g, 32 + bounds.x + bounds.width + 14, 22, 280, 34, 18, 0xCCCCCC, font, "left", "center");
  img_line_ = select_util::img(g, atlas_, "line", 18, 68, WIDTH - 36, 2);
  img_dungeon_ = select_util::img(g, atlas_, "img_dungeon_bolteron", 32, 88, 160, 150);
  txt_desc_title_ = kit::init_text(g, 212, 88, WIDTH - 244, 32, 20, 0xFFFF99, font, "left", "center");
  kit::set_text(txt_desc_title_.get(), texts::text(lang_enum::DUNGEON_BOLTERON_RETURN_DESC1));
  txt_desc_ = kit::init_text(g, 212, 126, WIDTH - 244, 112, 17, 0xDDDDDD, font, "left", "top");
  // The level in the text is the same constant that refresh_contents() tests, so the description
  // and the rule stay in step.
  kit::set_text(txt_desc_.get(), lang_manager::fill(texts::text(lang_enum::DUNGEON_BOLTERON_RETURN_DESC2),
                                                    {bolteron_level_text(RETURN_ENABLE_LV)}));
  reward_ = obj::return_reward::create(atlas_, obj::return_reward::WIDTH_RESERVE, "slot");
  reward_->set_position(static_cast<float>((WIDTH - obj::return_reward::WIDTH_RESERVE) / 2), 262);
  g->add_child(reward_);

  std::weak_ptr<dungeon_bolteron_return> weak = self<dungeon_bolteron_return>();
  btn_close_ = kit::init_btn_using_texture(
      g, texts::common_texture("btn/btn_close6_24"), nullptr,
      platform::weak_call(weak,
                          [](dungeon_bolteron_return& in_self, const platform::common_event&) { in_self.on_close(); }),
      WIDTH - 46, -19, true);
  // A button whose image gave it no size would leave nothing to tap, so it gets 40 by 40.
  if (btn_close_ && btn_close_->width() < 1) {
    btn_close_->set_width(40);
    btn_close_->set_height(40);
  }
  // This button exists only when the atlas has its texture, which is why refresh_contents() tests
  // it for null. The doubled button is created in any case.
  if (auto tex = atlas_ ? atlas_->get_texture("btn_rebirth") : nullptr) {
    btn_return_ = kit::init_text_btn(
        g, tex, nullptr, true,
        platform::weak_call(
            weak, [](dungeon_bolteron_return& in_self, const platform::common_event&) { in_self.on_return(); }),
        texts::text(lang_enum::DUNGEON_BOLTERON_RETURN), 36, 404, 6, 0, 228, 64, 20, 0xFFFFFF);
    texts::fit_placeholder(btn_return_->btn().get(), atlas_, 240, 64);
    btn_return_->set_text_valign("center");
    btn_return_->caption()->set_outline(2, 0x000000);
    btn_return_->set_alphaWhenDisabled(0.5f);
  }
  btn_x2_ = obj::return_x2_btn::create(
      atlas_, platform::weak_call(weak, [](dungeon_bolteron_return& in_self) { in_self.on_return_x2(); }));
  // The label and button together end 36 before the right edge, matching the plain button's left
  // margin of 36.
  btn_x2_->set_position(
      static_cast<float>(WIDTH - 36 - obj::return_x2_btn::LABEL_WIDTH - obj::return_x2_btn::BTN_WIDTH), 404);
  g->add_child(btn_x2_);
  complete_init();
}

void dungeon_bolteron_return::complete_init() {
  popup::complete_init();
  (void)refresh_pos_except_stat();
}

bool dungeon_bolteron_return::show(const std::any& in_arg) {
  if (!popup::show(in_arg)) return false;
  refresh_contents();
  return true;
}

// txt_total_ stands for the whole contents: init_contents() makes it together with reward_ and
// btn_x2_, which are used below without a test of their own.
void dungeon_bolteron_return::refresh_contents() {
  if (!txt_total_ || is_disposed()) return;
  auto& r = bolteron_record();
  kit::set_text(txt_total_.get(),
                lang_manager::fill(texts::text(lang_enum::TOTAL_RETURN), {std::to_string(r.return_count())}));
  (void)reward_->set_info(r.reserved_soul_stone());
  bool enabled = false;
  std::string caption;
  // The first reason that applies gives the caption: the record no longer allows a return, then
  // the stage is too low. A stage equal to RETURN_ENABLE_LV is enough; one below it disables both
  // buttons and names the level needed.
  if (!r.is_enable_return()) {
    caption = texts::text(lang_enum::DUNGEON_BOLTERON_RETURN_ONCE);
  } else if (logic::dungeon_info_manager::getInstance().get_current_stage(
                 common_lib::stage::stage_enum::ID_DUNGEON_BOLTERON) < RETURN_ENABLE_LV) {
    caption = lang_manager::fill(texts::text(lang_enum::DUNGEON_BOLTERON_RETURN_NOT_ENABLE),
                                 {bolteron_level_text(RETURN_ENABLE_LV)});
  } else {
    enabled = true;
    caption = texts::text(lang_enum::DUNGEON_BOLTERON_RETURN);
  }
  if (btn_return_) {
    btn_return_->set_text(caption);
    btn_return_->set_enabled(enabled);
  }
  // The doubled return follows the same condition, but the reason for a refusal appears only on
  // the plain button.
  btn_x2_->set_enabled(enabled);
}

void dungeon_bolteron_return::on_close() { (void)::vesk::ui::common::hide_once(*this, did_click_); }

void dungeon_bolteron_return::on_return() { confirm(false); }
void dungeon_bolteron_return::on_return_x2() { confirm(true); }

// Asks before anything is taken. did_click_ is not set yet, so declining leaves both buttons
// usable.
void dungeon_bolteron_return::confirm(bool in_is_x2) {
  if (did_click_ || is_disposed()) return;
  texts::play_click();
  const long long reserve = bolteron_record().reserved_soul_stone();
  // This amount is for the question only: a reserve of 1500 is announced as 3000 for the doubled
  // return. do_return() receives just the flag, and the record works out what it grants.
  const std::string amount =
      kit::str_html_text(texts::thousands(in_is_x2 ? reserve * 2 : reserve), BOLTERON_AMOUNT_COLOR);
  const auto key =
      in_is_x2 ? lang_enum::DUNGEON_BOLTERON_RETURN_X2_CONFIRM : lang_enum::DUNGEON_BOLTERON_RETURN_CONFIRM;
  std::weak_ptr<dungeon_bolteron_return> weak = self<dungeon_bolteron_return>();
  (void)::vesk::ui::popup::gpu::popup_manager::getInstance().show_common_confirm_popup(
      texts::text(lang_enum::CONFIRM), lang_manager::fill(texts::text(key), {amount}),
      platform::weak_call(weak,
                          [in_is_x2](dungeon_bolteron_return& in_self) {
                            // Time passes before the answer, so the state is tested again. Setting
                            // did_click_ ahead of do_return() stops a second answer from returning
                            // twice.
                            if (in_self.did_click_ || in_self.is_disposed()) return;
                            in_self.did_click_ = true;
                            in_self.is_x2_ = in_is_x2;
                            in_self.do_return();
                          }),
      true);
}

void dungeon_bolteron_return::do_return() {
  // The record settles the return before any visual effect starts, so a refusal leaves no curtain
  // behind.
  if (!bolteron_record().do_return(is_x2_)) {
    // Refused (closed, empty, price refused): the popup stays usable.
    did_click_ = false;
    return;
  }
  // From here on hide() refuses, until go_world() or dispose() clears the flag.
  is_returning_ = true;
  std::weak_ptr<dungeon_bolteron_return> weak = self<dungeon_bolteron_return>();
  ::vesk::loading::loading_manager::getInstance().show_curtain(
      platform::weak_call(weak, [](dungeon_bolteron_return& in_self) { in_self.after_curtain(); }),
      BOLTERON_CURTAIN_SHOW_S, BOLTERON_CURTAIN_WHITE);
}

// Holds the curtain for a moment before moving on. If there is no timer or it does not accept the
// timeout, go_world() runs at once; otherwise the popup would stay locked behind the curtain.
void dungeon_bolteron_return::after_curtain() {
  if (!timeout_ || !timeout_->set_timeout(
                       [weak = std::weak_ptr<dungeon_bolteron_return>(self<dungeon_bolteron_return>())] {
                         if (auto s = weak.lock()) s->go_world();
                       },
                       BOLTERON_GO_WORLD_DELAY_MS))
    go_world();
}

void dungeon_bolteron_return::go_world() {
  // Changing the stage or hiding may release the last outside owner, so this pointer keeps the
  // object alive until the method returns.
  auto keep = shared_from_this();
  // Inside the dungeon the world takes over: leaving the stage closes this popup and the
  // world opens popup 110 with the amount taken.
  is_returning_ = false;
  // Without a stage change the popup finishes the job here: it lifts the curtain, shows the result
  // and closes itself.
  if (common_lib::stage::stage_manager::getInstance().change_stage(common_lib::stage::stage_enum::ID_WORLD)) return;
  using common_lib::popup::popup_enums;
  auto& popups = ::vesk::ui::popup::gpu::popup_manager::getInstance();
  (void)::vesk::loading::loading_manager::getInstance().hide_curtain(BOLTERON_CURTAIN_HIDE_S);
  (void)popups.show(popup_enums::POPUP_DUNGEON_BOLTERON_RETURN_RESULT, bolteron_record().take_soul_stone());
  // The reset must follow the show() above, which still reads the amount from the record.
  bolteron_record().reset_take_soul_stone();
  // The dungeon selection is closed too if it is open, so that it does not remain behind the
  // result.
  if (popups.is_show(popup_enums::POPUP_DUNGEON_SELECT)) (void)popups.hide(popup_enums::POPUP_DUNGEON_SELECT);
  (void)hide(false);
}

// A false return means that the popup stays open. go_world() clears is_returning_ before it
// changes the stage or hides, since its own closing would otherwise be refused as well.
bool dungeon_bolteron_return::hide(bool in_use_tween) {
  // A paid return runs to its end: the close button, a tap outside and the back key wait.
  if (is_returning_ && !is_disposed()) return false;
  return popup::hide(in_use_tween);
}

void dungeon_bolteron_return::dispose() {
  if (is_disposed()) return;
  is_returning_ = false;
  // Dropping the timer cancels a pending go_world(). The weak pointer in its callback would not be
  // enough, because a disposed popup can still have owners.
  timeout_.reset();
  img_line_ = kit::clear_img(img_line_, false);
  img_dungeon_ = kit::clear_img(img_dungeon_, false);
  txt_title_ = kit::clear_text(txt_title_);
  txt_total_ = kit::clear_text(txt_total_);
  txt_desc_title_ = kit::clear_text(txt_desc_title_);
  txt_desc_ = kit::clear_text(txt_desc_);
  reward_ = kit::clear_sprite(reward_);
  btn_close_ = kit::clear_btn(btn_close_);
  btn_return_ = kit::clear_text_btn(btn_return_);
  btn_x2_ = kit::clear_sprite(btn_x2_);
  popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_DUNGEON_BOLTERON_RETURN, .make = make_window<dungeon_bolteron_return>, .atlas_file = "rebirth",
                  .atlas_folder = "contents/rebirth/")

}  // namespace vesk::contents::dungeon::ui::dungeon_bolteron_return
