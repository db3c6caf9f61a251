/*
 * Shows one material as a picture above a name and count. The list hands over a row through
 * set_info(), and refresh() then draws it with the count held at that moment. Touches land on a
 * plain image under the picture, and clear() releases the listener, the display pieces and the
 * row.
 */
#include "contents/material/ui/inven/list/item.h"

#include <string>

#include "conf.h"
#include "contents/material/logic/data/material_data.h"
#include "contents/material/logic/material_info_manager.h"
#include "platform/display/display_events.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/common/pic/pic.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::material::ui::inven::list {

using kit = ::vesk::ui::util::gpu::util;

item::~item() = default;

void item::init() {
  auto* l = layer_.get();
  // The picture's place takes the touches, so that a picture still loading (or missing)
  // keeps its nominal size.
  img_touch_ = kit::init_img_using_texture(
      l, kit::solid_texture(static_cast<int>(PIC), static_cast<int>(PIC), 0x20283A), (WIDTH - PIC) / 2, 4);
  img_touch_->set_touchable(true);
  pic_ = ::vesk::ui::common::pic::pic::create();
  pic_->set_position((WIDTH - PIC) / 2, 4);
  // Lets touches pass through to img_touch_ beneath; the name below does the same.
  pic_->set_touchable(false);
  l->add_child(pic_);
  // The handler holds a bare this, so the alive_ guard wraps it and touch_ keeps the handle for
  // clear() to reset.
  touch_ = platform::listen(*img_touch_, platform::display_events::TOUCH,
                            alive_.guard([this](const platform::common_event& e) {
                              if (kit::is_touch_end(e, img_touch_.get())) on_touch_pic();
                            }));
  // In a 150 x 120 cell the text box starts at y = 82 and is 36 high, ending 2 above the bottom
  // edge.
  txt_name_ = kit::init_text(l, 0, PIC + 10, WIDTH, HEIGHT - PIC - 12, 15, 0xFFFFFF,
                             ::vesk::ui::popups::popups_util::font(), "center", "center");
  txt_name_->set_touchable(false);
}

bool item::set_info(const std::any& in_data) {
  // The pointer form of any_cast gives null on another type instead of throwing. The entry must
  // hold exactly this shared pointer type, as list::make() stores it.
  const auto* d = std::any_cast<std::shared_ptr<logic::data::material_data>>(&in_data);
  if (!d || !*d) return false;
  data_ = *d;
  return true;
}

bool item::refresh() {
  if (!data_ || is_strong_auto_move()) return false;
  if (pic_) (void)pic_->set_pic_using_url("", data_->file_path);
  // The count without separators.
  kit::set_text(
      txt_name_.get(),
      data_->name + "-" + std::to_string(logic::material_info_manager::getInstance().get_count(data_->index)));
  return true;
}

bool item::reset_for_moving() {
  if (pic_) (void)pic_->reset_loading();
  return true;
}

void item::on_touch_pic() {
  // Outside a test build a tap does nothing.
  if (!data_ || !conf::is_test()) return;
  (void)logic::material_info_manager::getInstance().take_item(data_->index, 1, true);
}

bool item::clear() {
  // Stops touches before the image they come from is cleared.
  touch_.reset();
  pic_ = kit::clear_sprite(pic_);
  img_touch_ = kit::clear_img(img_touch_, true);
  txt_name_ = kit::clear_text(txt_name_);
  data_.reset();
  return list_item::clear();
}

}  // namespace vesk::contents::material::ui::inven::list
