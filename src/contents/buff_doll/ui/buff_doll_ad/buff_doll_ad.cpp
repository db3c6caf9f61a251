/*
 * Shows what a doll may give and passes a tap on the advert button to the ad manager.
 * init_contents builds the parts, show stores the doll type and fills them through refresh, and
 * hide ends the pause that show began. The did_pause_ flag ties the two together, so each pause
 * sent gets one resume on an accepted hide. The doll is not granted here; the window just asks for
 * the advert and closes.
 */
#include "contents/buff_doll/ui/buff_doll_ad/buff_doll_ad.h"

#include <string>

#include "contents/buff_doll/logic/buff_doll_data_manager.h"
#include "contents/buff_doll/logic/buff_doll_enum.h"
#include "logic/ability/ability_manager.h"
#include "logic/ad/ad_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/button.h"
#include "platform/display/texture_atlas.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::buff_doll::ui::buff_doll_ad {

using kit = vesk::ui::util::gpu::util;
using texts = vesk::ui::popups::popups_util;
using vesk::logic::lang::lang_enum;
using vesk::logic::lang::lang_manager;

namespace {
constexpr double WIDTH = 600;
constexpr double HEIGHT = 400;
constexpr uint32_t AD_TYPE_BUFF_DOLL = 3;
}  // namespace

buff_doll_ad::buff_doll_ad(int in_type, bool in_is_auto_remove)
    : buff_doll_popup(in_type, in_is_auto_remove, "buff_doll_detail", "contents/buff_doll_detail/", WIDTH, HEIGHT) {}

buff_doll_ad::~buff_doll_ad() = default;

// Builds the parts with the text that is the same for every doll. The ability lines depend on the
// type and are left to refresh.
void buff_doll_ad::init_contents() {
  init_frame(true, 40, 80);
  auto* g = group_.get();
  const std::string font = texts::font();
  txt_desc_ = kit::init_text(g, 220, 70, WIDTH - 250, 40, 18, 0xFFE08A, font, "left", "center");
  kit::set_text(txt_desc_.get(), lang_manager::fill(texts::text(lang_enum::BUFF_DOLL_DESC),
                                                    {std::to_string(logic::buff_doll_enum::BUFF_MIN)}));
  txt_reward_ = kit::init_text(g, 220, 116, WIDTH - 250, 150, 17, 0xFFFFFF, font, "left", "top");
  // The texture may be null without the atlas; the button is then still made, and fit_placeholder
  // is given its intended 220 by 60 size.
  auto tex = atlas_ ? atlas_->get_texture("btn_ad") : nullptr;
  btn_ad_ =
      kit::init_text_btn(g, tex, nullptr, true, call<buff_doll_ad>(&buff_doll_ad::on_ad),
                         texts::text(lang_enum::AD_SHOW), (WIDTH - 220) / 2, HEIGHT - 90, 0, 10, 220, 40, 20, 0xFFFFFF);
  if (btn_ad_) texts::fit_placeholder(btn_ad_->btn().get(), atlas_, 220, 60);
  complete_init();
}

// The type is stored first because refresh looks the doll up by it.
bool buff_doll_ad::show(const std::any& in_arg) {
  keep_type(in_arg);
  if (!popup::show(in_arg)) return false;
  // A window that cannot be filled is hidden without a tween before the pause is sent, so that
  // hide has nothing to resume.
  if (!refresh()) {
    hide(false);
    return false;
  }
  // Showing the window again while it is open sends no second pause.
  if (!did_pause_) {
    did_pause_ = true;
    vesk::logic::game::game_manager::getInstance().dispatch_event(vesk::logic::game::game_enum::EVENT_PAUSE);
  }
  return true;
}

// Returns false while the window is not built or its frame cannot be refreshed, which makes show
// give up.
bool buff_doll_ad::refresh() {
  if (!is_built() || !refresh_frame()) return false;
  const auto* table = logic::buff_doll_data_manager::getInstance().get_item(buff_doll_type_);
  const auto& abilities = vesk::logic::ability::ability_manager::getInstance();
  std::string lines;
  for (const auto& range : table->ability_vec()) {
    // The break goes before each line but the first, so two abilities give two lines and no empty
    // one at the end.
    if (!lines.empty()) lines += "\n";
    lines += lang_manager::fill("- {0}", {abilities.str_ability_minmax_using_data(&range)});
  }
  kit::set_text(txt_reward_.get(), lines);
  return true;
}

// A refused hide returns before the resume, so the battle stays paused while the window is still
// up.
bool buff_doll_ad::hide(bool in_use_tween) {
  if (!popup::hide(in_use_tween)) return false;
  // Every way out (close, advert, tap outside, back key) lets the battle go on.
  if (did_pause_) {
    // Cleared before the event goes out, so a handler that hides the window again cannot cause a
    // second resume.
    did_pause_ = false;
    vesk::logic::game::game_manager::getInstance().dispatch_event(vesk::logic::game::game_enum::EVENT_RESUME);
  }
  return true;
}

// did_click_ is set before the request, so a quick double tap asks for one advert. The window
// closes whether or not the request was accepted.
void buff_doll_ad::on_ad() {
  if (did_click_) return;
  did_click_ = true;
  (void)vesk::logic::ad::ad_manager::getInstance().dispatch_show_ad(AD_TYPE_BUFF_DOLL, buff_doll_type_);
  close();
}

// Releases this window's own parts before the base class disposes of the rest; a repeated call
// does nothing.
void buff_doll_ad::dispose() {
  if (is_disposed()) return;
  btn_ad_ = kit::clear_text_btn(btn_ad_);
  txt_desc_ = kit::clear_text(txt_desc_);
  txt_reward_ = kit::clear_text(txt_reward_);
  buff_doll_popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_BUFF_DOLL_AD, .make = make_window<buff_doll_ad>, .atlas_file = "buff_doll_detail",
                  .atlas_folder = "contents/buff_doll_detail/")

}  // namespace vesk::contents::buff_doll::ui::buff_doll_ad
