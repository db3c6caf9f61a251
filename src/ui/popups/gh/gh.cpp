/*
 * Builds a 600 by 520 promotion window whose market button opens a web page, and swaps it with the
 * stat popup on screen. init shows the loading circle and requests the atlas; init_contents lays
 * out the pieces and ends with complete_init. The two click handlers share the did_click_ latch,
 * so the first click on either button decides how the window closes, and both close through hide,
 * which brings the stat popup back.
 */
#include "ui/popups/gh/gh.h"

#include "common_lib/popup/popup_enums.h"
#include "loading/loading_manager.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/option/option_links.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::popups::gh {

using kit = ui::util::gpu::util;
using common_lib::popup::popup_enums;
using logic::lang::lang_enum;
using ui::popup::gpu::popup_manager;

gh::gh(int in_type, bool in_is_auto_remove) : popup(in_type, in_is_auto_remove, true, true) {}

void gh::init() {
  loading::loading_manager::getInstance().show_circle();
  make_atlas("gh", "popups/gh/");
}

void gh::init_contents() {
  init_group();
  auto* g = group_.get();
  const double w = 600, h = 520;
  img_bg_ = popups_util::init_bg(g, atlas_, w, h);
  img_pic_ = kit::init_img(g, atlas_, "img/1", 20, 20);
  // The picture gets 560 by 220 from (20, 20), so 20 pixels stay free on either side and it ends
  // at y 240, 10 above the title.
  popups_util::fit_placeholder(img_pic_.get(), atlas_, w - 40, 220);
  txt_title_ = kit::init_text(g, 20, 250, w - 40, 36, 24, 0xFFFFFF, popups_util::font(), "center", "center");
  kit::set_text(txt_title_.get(), popups_util::text(lang_enum::GH_INSTALL));
  txt_desc_ = kit::init_text(g, 20, 292, w - 40, 110, 18, 0xFFFFFF, popups_util::font(), "center", "top");
  kit::set_text(txt_desc_.get(), popups_util::text(lang_enum::GH_DESC));
  img_line_ = kit::init_img(g, atlas_, "line", 20, 410);
  popups_util::fit_placeholder(img_line_.get(), atlas_, w - 40, 2);
  // The window owns the buttons and the buttons keep their callbacks, so a strong pointer captured
  // here would form a cycle that keeps the window alive.
  std::weak_ptr<display_object> weak = weak_from_this();
  btn_close_ = kit::init_btn_using_texture(
      g, popups_util::common_texture("btn/btn_close6_24"), nullptr,
      [weak](const platform::common_event&) {
        if (auto self = std::static_pointer_cast<gh>(weak.lock())) self->click_close();
      },
      w - 46, -19, true);
  // Without a btn_go texture the market button is not built and btn_market_ stays null.
  if (auto go = atlas_ ? atlas_->get_texture("btn_go") : nullptr) {
    btn_market_ = kit::init_text_btn(
        g, go, nullptr, true,
        [weak](const platform::common_event&) {
          if (auto self = std::static_pointer_cast<gh>(weak.lock())) self->click_market();
        },
        popups_util::text(lang_enum::EVENT_GH_BTN), 0, 430, 15, 2, 220, 50, 22, 0xFFFFFF);
    if (btn_market_) {
      popups_util::fit_placeholder(btn_market_->btn().get(), atlas_, 250, 54);
      // Centred last, from the width the button has by now: 250 wide gives x = (600 - 250) / 2 =
      // 175.
      btn_market_->set_x(static_cast<float>((w - btn_market_->width()) / 2));
    }
  }
  complete_init();
}

bool gh::show(const std::any& in_arg) {
  // A refused show returns before the stat popup is touched, so there is nothing to bring back.
  if (!popup::show(in_arg)) return false;
  popup_manager::getInstance().hide(popup_enums::POPUP_STAT);
  return true;
}

bool gh::hide(bool in_use_tween) {
  if (!popup::hide(in_use_tween)) return false;
  popup_manager::getInstance().show(popup_enums::POPUP_STAT);
  return true;
}

void gh::click_close() {
  if (did_click_) return;
  did_click_ = true;
  popups_util::play_click();
  hide(true);
}

void gh::click_market() {
  if (did_click_) return;
  did_click_ = true;
  popups_util::play_click();
  // The extra reference keeps this object alive until the method returns, even if hide gives up
  // the last other one.
  auto keep = shared_from_this();
  hide(false);
  logic::game::game_manager::getInstance().show_webpage(option::option_links::gh_market_url());
}

void gh::dispose() {
  // A second call ends here; the first releases the window's own pieces before the base disposes
  // of the rest.
  if (is_disposed()) return;
  img_line_ = kit::clear_img(img_line_, false);
  img_pic_ = kit::clear_img(img_pic_, false);
  txt_title_ = kit::clear_text(txt_title_);
  txt_desc_ = kit::clear_text(txt_desc_);
  btn_close_ = kit::clear_btn(btn_close_);
  btn_market_ = kit::clear_text_btn(btn_market_);
  popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_GH, .make = make_window<gh>, .atlas_file = "gh", .atlas_folder = "popups/gh/")

}  // namespace vesk::ui::popups::gh
