/*
 * Shows an icon, three fixed texts and a close button, with nothing that changes after it is
 * built. init asks for the atlas and init_contents lays out the sprites, ending with
 * complete_init. Closing goes through on_close, and dispose releases the window's own sprites
 * before the base's.
 */
#include "contents/event/ui/event_xmas/event_xmas_ingame.h"

#include "loading/loading_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/common/close_once.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::event::ui::event_xmas {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

event_xmas_ingame::event_xmas_ingame(int in_type, bool in_is_auto_remove)
    : popup(in_type, in_is_auto_remove, true, true) {}

void event_xmas_ingame::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  // A false result means there is nothing to wait for, so the contents are built at once;
  // otherwise init_contents has to run later.
  if (!make_atlas("event_xmas_ingame", "contents/event_xmas_ingame/")) init_contents();
}

void event_xmas_ingame::init_contents() {
  init_group();
  auto* g = group_.get();
  const std::string font = texts::font();
  img_bg_ = texts::init_bg(g, atlas_, WIDTH, HEIGHT);
  img_icon_ = texts::init_fitted(g, atlas_, "icon", 24, 60, 110, 110);
  // The icon box ends at x 134 and the texts start at 150. The title is 300 wide and ends at 450,
  // just before the close button at 456; the two lines below it lie under the button and may run
  // on to 500.
  txt_title_ = kit::init_text(g, 150, 20, WIDTH - 220, 44, 26, 0xFFE08A, font, "left", "center");
  kit::set_text(txt_title_.get(), TITLE);
  txt_title_->set_outline(2, 0x7A1010);
  txt_period_ = kit::init_text(g, 150, 76, WIDTH - 170, 30, 17, 0xCCCCCC, font, "left", "center");
  kit::set_text(txt_period_.get(), PERIOD);
  txt_benefit_ = kit::init_text(g, 150, 116, WIDTH - 170, 60, 18, 0xFFFFFF, font, "left", "center");
  kit::set_text(txt_benefit_.get(), BENEFIT);
  // The button belongs to this window, so its callback must not own the window in return.
  std::weak_ptr<event_xmas_ingame> weak = self<event_xmas_ingame>();
  btn_close_ = kit::init_btn_using_texture(
      g, texts::common_texture("btn/btn_close6_24"), nullptr,
      platform::weak_call(weak, [](event_xmas_ingame& in_self, const platform::common_event&) { in_self.on_close(); }),
      WIDTH - 64, 10, true);
  // Keeps the button tappable when its texture gives it no width.
  if (btn_close_ && btn_close_->width() < 1) {
    btn_close_->set_width(40);
    btn_close_->set_height(40);
  }
  complete_init();
}

void event_xmas_ingame::on_close() { (void)::vesk::ui::common::close_once(*this, did_click_); }

void event_xmas_ingame::dispose() {
  if (is_disposed()) return;
  img_icon_ = kit::clear_img(img_icon_, false);
  txt_title_ = kit::clear_text(txt_title_);
  txt_period_ = kit::clear_text(txt_period_);
  txt_benefit_ = kit::clear_text(txt_benefit_);
  btn_close_ = kit::clear_btn(btn_close_);
  popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_EVENT_XMAS_INGAME, .make = make_window<event_xmas_ingame>, .atlas_file = "event_xmas_ingame",
                  .atlas_folder = "contents/event_xmas_ingame/")

}  // namespace vesk::contents::event::ui::event_xmas
