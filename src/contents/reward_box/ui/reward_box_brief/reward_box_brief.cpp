/*
 * Shows how long one box still has to wait and redraws that each second, closing once there is
 * nothing left to wait for. show takes the inventory index and gives up if refresh finds no
 * running countdown; on_tick then repeats refresh. The advert button passes the index to the
 * advert manager, while the open button reaches direct_open through a confirm, or straight away
 * during the tutorial. The methods share index_, the cost_ that refresh last worked out, and the
 * flags that block a second opening.
 */
#include "contents/reward_box/ui/reward_box_brief/reward_box_brief.h"

#include <string>

#include "contents/reward_box/logic/info/reward_box_info.h"
#include "contents/reward_box/logic/info/reward_box_info_manager.h"
#include "contents/reward_box/logic/reward_box_enum.h"
#include "contents/reward_box/logic/reward_box_manager.h"
#include "contents/reward_box/ui/obj/star_stone_price.h"
#include "logic/ad/ad_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/tutorial_service.h"
#include "logic/util/util_time.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::reward_box::ui::reward_box_brief {

namespace {
constexpr int STATE_FIND_REWARD_BOX_USE_STAR_STONE_BTN = 23;
constexpr uint32_t AD_TYPE_REWARD_BOX = 2;
}  // namespace

void reward_box_brief::init_contents() {
  auto* g = init_frame(lang_enum::REWARD_BOX_OPEN, 14, 36);
  const std::string font = texts::font();
  txt_sub_ = kit::init_text(g, 20, 52, WIDTH - 40, 24, 15, 0xB1A280, font, "center", "center");
  kit::set_text(txt_sub_.get(), advert_help());
  // Box and slot sit 20 either side of the centre line: with WIDTH 500 and BOX 103 the box starts
  // at 127 and ends at 230, and the slot starts at 270.
  add_box(WIDTH / 2 - BOX - 20, 90, BOX, BOX);
  img_box_->set_alpha(0.46f);
  add_slot_and_desc(WIDTH / 2 + 20, 90, BOX, 40);
  auto* question = kit::init_text(g, WIDTH / 2 + 20, 90, BOX, BOX, 48, 0xFFFFFF, font, "center", "center").get();
  kit::set_text(question, "?");
  // The two buttons leave 24 between them: this one spans 38 to 238, the other starts at 262, both
  // at y 306.
  btn_ad_ = add_btn("btn_ad", BTN_W, BTN_H, 0x5A7A3A, click(&reward_box_brief::on_ad),
                    lang_manager::fill(texts::text(lang_enum::REWARD_BOX_AD), {"30"}), WIDTH / 2 - BTN_W - 12,
                    HEIGHT - BTN_H - 40, {0, 14, BTN_W, 26, 17});
  btn_direct_open_ = add_btn("btn_open", BTN_W, BTN_H, 0x2F7FB0, click(&reward_box_brief::on_direct_open), "",
                             WIDTH / 2 + 12, HEIGHT - BTN_H - 40, {4, 14, 108, 26, 17});
  if (btn_direct_open_) {
    // The caption, then the star stone icon and the price.
    price_ = obj::star_stone_price::make(btn_direct_open_.get(), 114, 12, BTN_W - 148);
  }
  finish_frame();
}

bool reward_box_brief::show(const std::any& in_arg) {
  // An argument that holds no int leaves index_ as it was, which is -1 on a new popup.
  if (const int* i = std::any_cast<int>(&in_arg)) index_ = *i;
  if (!box_popup::show(in_arg)) return false;
  // The first refresh doubles as the check that the box can be shown. On failure the popup hides
  // again before the timer and the tutorial listener are set up.
  if (!refresh()) {
    (void)hide(false);
    return false;
  }
  is_used_ = false;
  arm_timer();
  // Listening comes before the tutorial is moved on, so that a state change raised by that step
  // can reach on_tutorial_state.
  listen_tutorial();
  (void)::vesk::logic::services::tutorial().next_step_if_playing(reward_box_enum::TUTORIAL_REWARD_BOX, -1);
  return true;
}

// Answers false when the popup is not built or already disposed, when the box is gone, or when
// less than a second is left; show and on_tick both close the popup on that answer.
bool reward_box_brief::refresh() {
  if (!is_built() || is_disposed()) return false;
  const auto box = logic::info::reward_box_info_manager::getInstance().get_info(index_);
  if (!box || box->remain_cooltime_sec() < 1) return false;
  const int32_t remain = box->remain_cooltime_sec();
  kit::set_text(txt_desc_.get(), lang_manager::fill(texts::text(lang_enum::REWARD_BOX_DESC),
                                                    {::vesk::logic::util::util_time::time_to_str_num(remain)}));
  // The price depends on the seconds left, so it is worked out anew at each refresh and kept for
  // the confirm's text. A negative cost leaves the button's caption and price as they were.
  cost_ = logic::reward_box_manager::getInstance().get_direct_open_cost(remain);
  if (btn_direct_open_ && cost_ >= 0) {
    btn_direct_open_->set_text(texts::text(lang_enum::REWARD_BOX_DIRECT_OPEN));
    price_.set_amount(cost_);
  }
  set_box_face(box->grade());
  if (btn_ad_) {
    auto& ads = ::vesk::logic::ad::ad_manager::getInstance();
    // The button needs both answers, but its caption below looks at availability alone: with a
    // video available that may not be shown now, it is dimmed and disabled yet keeps its normal
    // caption.
    const bool enable = ads.is_reward_video_available() && ads.is_enable_show_ad();
    btn_ad_->set_enabled(enable);
    btn_ad_->set_alpha(enable ? 1.0f : 0.5f);
    btn_ad_->set_text(ads.is_reward_video_available()
                          ? lang_manager::fill(texts::text(lang_enum::REWARD_BOX_AD), {"30"})
                          : lang_manager::getInstance().get_text_using_str("SHOP_AD_UNAVAILABLE"));
  }
  kit::set_text(txt_sub_.get(), advert_help());
  return true;
}

std::string reward_box_brief::advert_help() {
  // A device that shows no adverts says so, as the shop's free page does.
  if (!::vesk::logic::ad::ad_manager::getInstance().is_reward_video_available()) {
    std::string line = lang_manager::getInstance().get_text_using_str("SHOP_AD_UNAVAILABLE_DESC");
    for (char& c : line)
      if (c == '\n') c = ' ';
    return line;
  }
  return lang_manager::fill(texts::text(lang_enum::REWARD_BOX_AD_HELP), {"30"});
}

// The timer fires once per arming, so each successful tick arms the next one. When refresh fails
// the countdown ends here and the popup is hidden by its kind.
void reward_box_brief::on_tick() {
  if (!refresh()) {
    stop_timer();
    ::vesk::ui::popup::gpu::popup_manager::getInstance().hide(static_cast<unsigned>(type()));
    return;
  }
  arm_timer();
}

void reward_box_brief::on_tutorial_state(int in_type) {
  if (in_type != STATE_FIND_REWARD_BOX_USE_STAR_STONE_BTN || is_disposed()) return;
  auto& tutorial = ::vesk::logic::services::tutorial();
  auto rect = btn_direct_open_ ? kit::get_rect(btn_direct_open_.get()) : nullptr;
  // The tutorial gets the button's rectangle to point at. Without a button or a rectangle, or if
  // the step is refused, the tutorial ends instead of waiting on something that cannot be shown.
  if (!rect || !tutorial.next_step(0, std::any(*rect))) (void)tutorial.end();
}

void reward_box_brief::on_ad() {
  // Besides the used and disposed checks, a negative index stops the request, since it names no
  // box. No flag is set here, so the popup stays open and later ticks redraw the time.
  if (did_click_ || is_used_ || is_disposed() || index_ < 0) return;
  texts::play_click();
  (void)::vesk::logic::ad::ad_manager::getInstance().dispatch_show_ad(AD_TYPE_REWARD_BOX, index_);
}

void reward_box_brief::on_direct_open() {
  if (did_click_ || is_used_ || is_disposed()) return;
  texts::play_click();
  // A playing tutorial skips the confirm: if it accepts the step, the box is opened directly.
  if (::vesk::logic::services::tutorial().next_step_if_playing(reward_box_enum::TUTORIAL_REWARD_BOX, -1)) {
    direct_open();
    return;
  }
  // The confirm popup can outlive this one, so its callback holds a weak pointer and does nothing
  // once this popup is gone or disposed.
  std::weak_ptr<reward_box_brief> weak = self<reward_box_brief>();
  (void)::vesk::ui::popup::gpu::popup_manager::getInstance().show_common_confirm_popup(
      // The price of this moment; the time left only falls, so the opening takes no more.
      texts::text(lang_enum::CONFIRM),
      lang_manager::fill(texts::text(lang_enum::REWARD_BOX_DIRECT_OPEN_CONFIRM),
                         {texts::thousands(static_cast<long long>(cost_))}),
      [weak] {
        if (auto self = weak.lock(); self && !self->is_disposed()) self->direct_open();
      },
      true, "");
}

void reward_box_brief::direct_open() {
  // Checked again because the confirm is answered some time after the press that raised it.
  if (is_used_ || did_click_) return;
  // A refused opening (short of star stones, no connection) keeps the popup open.
  if (!logic::reward_box_manager::getInstance().direct_open(index_)) return;
  // The flags are set after the manager has accepted, so a refused opening leaves both buttons
  // working.
  is_used_ = true;
  did_click_ = true;
  ::vesk::ui::popup::gpu::popup_manager::getInstance().hide(static_cast<unsigned>(type()));
}

// The price goes before the button that holds it, and the base class comes last, after this
// popup's own parts are released. The check at the top makes a second call do nothing.
void reward_box_brief::dispose() {
  if (is_disposed()) return;
  txt_sub_ = kit::clear_text(txt_sub_);
  btn_ad_ = kit::clear_text_btn(btn_ad_);
  price_.clear();
  btn_direct_open_ = kit::clear_text_btn(btn_direct_open_);
  index_ = -1;
  box_popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_REWARD_BOX_BRIEF, .make = make_window<reward_box_brief>, .atlas_file = "reward_box_brief",
                  .atlas_folder = "contents/reward_box_brief/")

}  // namespace vesk::contents::reward_box::ui::reward_box_brief
