/*
 * Draws one row of a list page: a title, a description and a button. set_info() copies the row's
 * data, init() lays out the objects by the row's height, and refresh() writes the data into them.
 * The button leads to on_tap(), which checks the row's state before it runs the action stored in
 * the data.
 */
#include "contents/event/ui/event_home/rows/row_item.h"

#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::event::ui::event_home::rows {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

namespace {
constexpr double BTN_WIDTH = 200;
constexpr double BTN_HEIGHT = 50;
// Rows lower than this take the one-line layout; a row of exactly 100 already takes the two-line
// one, as do those of 110 and 161.
constexpr double COMPACT_HEIGHT = 100;
}  // namespace

row_item::row_item(std::shared_ptr<platform::texture_atlas> in_atlas, ::vesk::ui::gpu::list::list* in_owner,
                   double in_width, double in_height)
    : list_item(std::move(in_atlas), in_owner), width_(in_width), height_(in_height) {}

void row_item::init() {
  auto* l = layer_.get();
  // Without an atlas, or without this picture in it, a plain colour of the row's size takes its
  // place.
  auto tex = atlas_ ? atlas_->get_texture("notice/list_bg") : nullptr;
  img_bg_ = kit::init_img_using_texture(
      l, tex ? tex : kit::solid_texture(static_cast<int>(width_), static_cast<int>(height_), 0x2E3550));
  texts::fit_placeholder(img_bg_.get(), atlas_, width_, height_);
  if (height_ < COMPACT_HEIGHT) {
    // A one-line row: the title on the left, the description as a mark beside the button.
    txt_title_ =
        kit::init_text(l, 24, 0, width_ - BTN_WIDTH - 200, height_, 22, 0xF2DB90, texts::font(), "left", "center");
    txt_desc_ =
        kit::init_text(l, width_ - BTN_WIDTH - 170, 0, 130, height_, 18, 0x9FE39F, texts::font(), "right", "center");
  } else {
    txt_title_ = kit::init_text(l, 30, 14, width_ - BTN_WIDTH - 80, 40, 24, 0xF2DB90, texts::font(), "left", "center");
    // The description takes what the title leaves: in a row of 110 it is 40 high and ends at 98,
    // 12 above the lower edge.
    txt_desc_ =
        kit::init_text(l, 30, 58, width_ - BTN_WIDTH - 80, height_ - 70, 18, 0xFFFFFF, texts::font(), "left", "top");
  }
  txt_title_->set_touchable(false);
  txt_desc_->set_touchable(false);
  // The handler holds a bare pointer to this row, so the button must not outlive it; clear() gives
  // the button up. Centred upright, it starts at (110 - 50) / 2 = 30 in a row of 110.
  btn_ = kit::init_text_btn(
      l, kit::solid_texture(static_cast<int>(BTN_WIDTH), static_cast<int>(BTN_HEIGHT), 0x4A6FA5), nullptr, true,
      [this](const platform::common_event&) { on_tap(); }, "", width_ - BTN_WIDTH - 30, (height_ - BTN_HEIGHT) / 2, 0,
      0, BTN_WIDTH, BTN_HEIGHT, 22, 0xFFFFFF);
  if (btn_) btn_->set_text_valign("center");
  // Data set before init() could not be drawn yet, so it is written into the new objects here.
  refresh();
}

bool row_item::set_info(const std::any& in_data) {
  const auto* info = std::any_cast<row_info>(&in_data);
  if (!info) return false;
  info_ = *info;
  return true;
}

bool row_item::refresh() {
  if (!txt_title_) return false;
  kit::set_text(txt_title_.get(), info_.title);
  kit::set_text(txt_desc_.get(), info_.desc);
  if (btn_) {
    // A row without a button text shows no button at all, while a disabled one stays visible at
    // half opacity.
    btn_->set_visible(!info_.button.empty());
    btn_->set_text(info_.button);
    btn_->set_enabled(info_.enabled);
    btn_->set_alpha(info_.enabled ? 1.0F : 0.5F);
  }
  return true;
}

void row_item::on_tap() {
  // The list is asked last, so it is consulted only for a row that is enabled and has an action.
  if (!info_.enabled || !info_.on_tap || !enable_click_list()) return;
  texts::play_click();
  info_.on_tap();
}

bool row_item::clear() {
  img_bg_ = kit::clear_img(img_bg_, true);
  txt_title_ = kit::clear_text(txt_title_);
  txt_desc_ = kit::clear_text(txt_desc_);
  btn_ = kit::clear_text_btn(btn_);
  return list_item::clear();
}

}  // namespace vesk::contents::event::ui::event_home::rows
