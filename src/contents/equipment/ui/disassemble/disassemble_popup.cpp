/*
 * Runs a window that takes one item apart, from frame to result. show keeps the index, opens the
 * base popup and lets refresh fill the window through show_item. A tap on the disassemble button
 * goes to the derived window's on_disassemble, and show_result then swaps the buttons. The closing
 * taps share did_click_, so only the first one acts. The frame has to be built before an item is
 * shown, because show_item uses the badge and the row unchecked.
 */
#include "contents/equipment/ui/disassemble/disassemble_popup.h"

#include <utility>

#include "contents/equipment/ui/common/lv_equipment_reinforcement.h"
#include "contents/equipment/ui/disassemble/disassemble_head.h"
#include "contents/equipment/ui/disassemble/ingredient/ingredient_group.h"
#include "logic/lang/lang_enum.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::contents::equipment::ui::disassemble {

namespace {
using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_enum;
}  // namespace

disassemble_popup::disassemble_popup(int in_type, bool in_is_auto_remove)
    : popup(in_type, in_is_auto_remove, true, true) {}

// The handler holds the window weakly, so a button does not keep its own window alive, and a tap
// after disposal does nothing. A virtual in_fn such as on_disassemble reaches the derived window's
// version. It must not be called from a constructor, where weak_from_this is still empty and the
// tap would stay dead.
kit::click_fn disassemble_popup::click(void (disassemble_popup::*in_fn)()) {
  std::weak_ptr<display_object> weak = weak_from_this();
  return [weak, in_fn](const platform::common_event&) {
    auto self = std::static_pointer_cast<disassemble_popup>(weak.lock());
    if (self && !self->is_disposed()) ((*self).*in_fn)();
  };
}

void disassemble_popup::build_frame(const std::shared_ptr<platform::display_object>& in_pic, double in_pic_width,
                                    double in_pic_y, std::shared_ptr<ingredient::ingredient_group> in_row) {
  auto* g = group_.get();
  auto head = disassemble_head::build(
      g, atlas_, WIDTH, HEIGHT, in_pic, (WIDTH - in_pic_width) / 2, in_pic_y, texts::text(lang_enum::DISASSEMBLE_DO),
      texts::text(lang_enum::INGREDIENT_TAKE_ENABLE), click(&disassemble_popup::on_close));
  img_bg_ = std::move(head.img_bg);
  txt_title_ = std::move(head.txt_title);
  txt_name_ = std::move(head.txt_name);
  txt_caption_ = std::move(head.txt_caption);
  btn_close_ = std::move(head.btn_close);
  // The badge on the nominal size of its art, beside the picture.
  std::shared_ptr<platform::texture> lv_bg =
      atlas_ && !atlas_->is_placeholder() ? atlas_->get_texture("lv_bg") : nullptr;
  // A placeholder atlas and one without the picture both end in a plain 70 x 30 badge, so lv_
  // always gets a texture.
  lv_ = common::lv_equipment_reinforcement::create(lv_bg ? lv_bg : kit::solid_texture(70, 30, 0x1B2A3A));
  // For a picture 96 wide the picture starts at (460 - 96) / 2 = 182 and ends at 278; the badge
  // starts at 286, 8 beyond it.
  lv_->set_position(static_cast<float>((WIDTH + in_pic_width) / 2 + 8), 130);
  g->add_child(lv_);
  row_ = std::move(in_row);
  // The caption line ends at 222 + 28 = 250, so the row starts 8 below it.
  row_->set_y(258);
  g->add_child(row_);
}

void disassemble_popup::add_btns(const std::shared_ptr<platform::texture>& in_texture, bool in_fit) {
  auto* g = group_.get();
  // Gives x = 130 and y = 390 for both buttons; at 54 high they end 26 above the window's bottom
  // edge.
  const double x = (WIDTH - BTN_WIDTH) / 2, y = HEIGHT - 80;
  btn_disassemble_ =
      kit::init_text_btn(g, in_texture, nullptr, true, click(&disassemble_popup::on_disassemble),
                         texts::text(lang_enum::DISASSEMBLE_DO), x, y, 0, 14, BTN_WIDTH, 26, 22, 0xFFFFFF);
  if (in_fit && btn_disassemble_) texts::fit_placeholder(btn_disassemble_->btn().get(), atlas_, BTN_WIDTH, BTN_HEIGHT);
  btn_confirm_ = kit::init_text_btn(g, in_texture, nullptr, true, click(&disassemble_popup::on_confirm),
                                    texts::text(lang_enum::CONFIRM), x, y, 0, 14, BTN_WIDTH, 26, 22, 0xFFFFFF);
  if (in_fit && btn_confirm_) texts::fit_placeholder(btn_confirm_->btn().get(), atlas_, BTN_WIDTH, BTN_HEIGHT);
  // The two buttons cover the same spot, so one has to be hidden whenever the other shows;
  // show_item and show_result keep to this.
  kit::set_visible(btn_confirm_.get(), false);
}

std::shared_ptr<platform::texture> disassemble_popup::btn_texture_or_plain(const std::string& in_name,
                                                                           uint32_t in_color) const {
  auto tex = atlas_ && !atlas_->is_placeholder() ? atlas_->get_texture(in_name) : nullptr;
  return tex ? tex : kit::solid_texture(static_cast<int>(BTN_WIDTH), static_cast<int>(BTN_HEIGHT), in_color);
}

bool disassemble_popup::show(const std::any& in_arg) {
  // An argument of another type leaves the index alone, which lets a derived window set it before
  // calling this.
  if (const auto* index = std::any_cast<int32_t>(&in_arg)) inventory_index_ = *index;
  if (!popup::show(in_arg)) return false;
  // The base popup is already open here, so the answer stays true even though the window is hidden
  // again. on_shown is skipped, as there is no item.
  if (!refresh()) {
    hide(false);
    return true;
  }
  on_shown();
  return true;
}

void disassemble_popup::show_item(int32_t in_lv, int32_t in_grade) {
  lv_->set_value(in_lv);
  (void)row_->set_info(in_grade);
  kit::set_visible(btn_confirm_.get(), false);
  kit::set_visible(btn_disassemble_.get(), true);
}

void disassemble_popup::show_result() {
  kit::set_visible(btn_disassemble_.get(), false);
  kit::set_visible(btn_confirm_.get(), true);
  kit::set_text(txt_caption_.get(), texts::text(lang_enum::INGREDIENT_TAKE));
}

void disassemble_popup::on_close() {
  if (did_click_) return;
  texts::play_click();
  // Set before hide(), so another tap while the window is closing does nothing.
  did_click_ = true;
  hide();
}

// The window's own parts go before the base's disposal, and each helper's answer is stored back in
// its field.
void disassemble_popup::dispose() {
  if (is_disposed()) return;
  inventory_index_ = -1;
  row_ = platform::dispose(row_);
  lv_ = platform::dispose(lv_);
  btn_close_ = kit::clear_btn(btn_close_);
  btn_disassemble_ = kit::clear_text_btn(btn_disassemble_);
  btn_confirm_ = kit::clear_text_btn(btn_confirm_);
  txt_title_ = kit::clear_text(txt_title_);
  txt_name_ = kit::clear_text(txt_name_);
  txt_caption_ = kit::clear_text(txt_caption_);
  popup::dispose();
}

}  // namespace vesk::contents::equipment::ui::disassemble
