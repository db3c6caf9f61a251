/*
 * Shows the server's rebirth point bonus in a small window. init starts the atlas load,
 * init_contents builds the parts, and show calls refresh to put the current percentage into two of
 * the texts. If refresh reports nothing to show, the window hides again. did_click_ guards the
 * close button from a click until the next show.
 */
#include "contents/rebirth/ui/rebirth_buff/rebirth_buff.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "contents/rebirth/logic/rebirth_manager.h"
#include "contents/rebirth/ui/rebirth_percent.h"
#include "loading/loading_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::rebirth::ui::rebirth_buff {

using kit = vesk::ui::util::gpu::util;
using texts = vesk::ui::popups::popups_util;
using vesk::logic::lang::lang_enum;
using vesk::logic::lang::lang_manager;

namespace {
constexpr double WIDTH = 520;
constexpr double HEIGHT = 340;

}  // namespace

rebirth_buff::rebirth_buff(int in_type, bool in_is_auto_remove) : popup(in_type, in_is_auto_remove, true, true) {}

rebirth_buff::~rebirth_buff() = default;

void rebirth_buff::init() {
  vesk::loading::loading_manager::getInstance().show_circle();
  // The name and folder match those in the popup registration at the end, so change both together.
  make_atlas("attendance_reward", "contents/attendance_reward/");
}

void rebirth_buff::init_contents() {
  init_group();
  auto* g = group_.get();
  const std::string font = texts::font();
  img_bg_ = texts::init_bg(g, atlas_, WIDTH, HEIGHT);
  txt_title_ = kit::init_text(g, 20, 14, WIDTH - 40, 40, 26, 0xFFFFFF, font, "center", "center");
  kit::set_text(txt_title_.get(), texts::text(lang_enum::REBIRTH_BUFF_TITLE));
  if (txt_title_) txt_title_->set_outline(2, 0x000000);
  img_slot_ = texts::init_fitted(g, atlas_, "slot2", (WIDTH - 100) / 2, 70, 100, 100);
  // The icon is centred in the slot: x is (520 - 60) / 2 = 230 against the slot's 210, and y is 70
  // + (100 - 60) / 2 = 90.
  img_icon_ = kit::init_img_using_texture(g, texts::common_texture("goods/rebirth_point"), (WIDTH - 60) / 2, 90);
  texts::fit_placeholder(img_icon_.get(), nullptr, 60, 60);
  txt_ratio_ = kit::init_text(g, 20, 180, WIDTH - 40, 34, 24, 0xFFE08A, font, "center", "center");
  txt_period_ = kit::init_text(g, 20, 218, WIDTH - 40, 30, 18, 0xCCCCCC, font, "center", "center");
  kit::set_text(txt_period_.get(), texts::text(lang_enum::REBIRTH_BUFF_PERIOD));
  txt_desc_ = kit::init_text(g, 20, 256, WIDTH - 40, 60, 18, 0xFFFFFF, font, "center", "center");
  // The button keeps the click handler and the window keeps the button, so a strong pointer in the
  // handler would be a cycle that keeps the window alive.
  std::weak_ptr<display_object> weak = weak_from_this();
  btn_close_ = kit::init_btn_using_texture(
      g, texts::common_texture("btn/btn_close6_24"), nullptr,
      [weak](const platform::common_event&) {
        auto self = std::static_pointer_cast<rebirth_buff>(weak.lock());
        if (!self || self->is_disposed() || self->did_click_) return;
        // Set before hide, so a second click while the window is closing is ignored.
        self->did_click_ = true;
        texts::play_click();
        self->hide();
      },
      WIDTH - 60, 12, true);
  // At 48 wide and x = 460 the button ends at 508, which leaves 12 to the right edge, the same as
  // its top margin.
  texts::fit_placeholder(btn_close_.get(), nullptr, 48, 48);
  complete_init();
}

bool rebirth_buff::show(const std::any& in_arg) {
  // When the base refuses, did_click_ and the texts stay as they were. Past this point the result
  // is true even if the window is hidden again at once.
  if (!popup::show(in_arg)) return false;
  did_click_ = false;
  // No bonus granted: nothing to describe.
  if (!refresh()) hide(false);
  return true;
}

bool rebirth_buff::refresh() {
  // Takes the server bonus alone and not total_buff_ratio, so a player with just an ability bonus
  // does not get this window.
  const double ratio = logic::rebirth_manager::getInstance().buff_ratio();
  if (!(ratio > 0)) return false;
  // Before the parts are built there are no texts to fill, and the caller gets the same false as
  // for a missing bonus.
  if (!is_built()) return false;
  // Formatted once and used in both texts, so the two cannot show different percentages.
  const std::string p = percent_text(ratio);
  kit::set_text(txt_ratio_.get(), lang_manager::fill(texts::text(lang_enum::REBIRTH_BUFF_RATIO), {p}));
  kit::set_text(txt_desc_.get(), lang_manager::fill(texts::text(lang_enum::REBIRTH_BUFF_DESC), {p}));
  return true;
}

// A second call returns at the guard. The parts made here are released before popup::dispose, so
// the base does its own teardown last; img_bg_ is not among those cleared here.
void rebirth_buff::dispose() {
  if (is_disposed()) return;
  btn_close_ = kit::clear_btn(btn_close_);
  txt_title_ = kit::clear_text(txt_title_);
  txt_ratio_ = kit::clear_text(txt_ratio_);
  txt_period_ = kit::clear_text(txt_period_);
  txt_desc_ = kit::clear_text(txt_desc_);
  img_slot_ = kit::clear_img(img_slot_);
  img_icon_ = kit::clear_img(img_icon_);
  popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_REBIRTH_BUFF, .make = make_window<rebirth_buff>, .atlas_file = "attendance_reward",
                  .atlas_folder = "contents/attendance_reward/")

}  // namespace vesk::contents::rebirth::ui::rebirth_buff
