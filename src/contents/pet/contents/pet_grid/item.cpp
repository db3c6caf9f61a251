/*
 * Draws one recycled cell of the pet grid and reports taps on it. set_info stores a pet index and
 * refresh redraws the whole cell from the pet and info managers, so one cell can serve different
 * pets in turn. A touch that ends on the cover image runs click, which hands the pet to the owning
 * list; the same list supplies the badge text that may replace the level.
 */
#include "contents/pet/contents/pet_grid/item.h"

#include <string>

#include "contents/pet/contents/pet_grid/list.h"
#include "logic/lang/lang_manager.h"
#include "obj/pet/logic/data/pet_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/display_events.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/common/pic/pic_pet.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::pet_grid {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

void item::init() {
  auto* l = layer_.get();
  img_bg_ = kit::init_img(l, atlas_, "slot/bg");
  texts::fit_placeholder(img_bg_.get(), atlas_, SIZE, SIZE);
  pic_ = ::vesk::ui::common::pic::pic_pet::create();
  pic_->set_pic_width(SIZE);
  pic_->set_pic_height(SIZE);
  pic_->set_touchable(false);
  l->add_child(pic_);
  txt_lv_ = kit::init_text(l, 4, 2, SIZE - 8, 22, 15, 0xFFFFFF, texts::font(), "right", "center");
  txt_lv_->set_touchable(false);
  // Made last so that it lies above the picture and the text; the very low alpha set below keeps
  // it from hiding them.
  img_touch_ = kit::init_img_using_texture(l, kit::solid_texture(static_cast<int>(SIZE), static_cast<int>(SIZE), 0), 0,
                                           0, -1, true);
  img_touch_->set_alpha(0.01F);
  touch_listener_ = platform::listen(*img_touch_, platform::display_events::TOUCH,
                                     alive_.guard([this](const platform::common_event& in_e) {
                                       if (kit::is_touch_end(in_e, img_touch_.get())) (void)click();
                                     }));
  (void)refresh();
}

bool item::set_info(const std::any& in_data) {
  // The cast matches an exact int32_t only. Data of another type returns false and leaves the
  // previous pet in place.
  const auto* pet = std::any_cast<int32_t>(&in_data);
  if (!pet) return false;
  pet_index_ = *pet;
  return refresh();
}

bool item::refresh() {
  // The picture is missing once clear has run, so a late refresh ends here.
  if (!pic_) return false;
  auto& pets = ::vesk::obj::pet::logic::pet_manager::getInstance();
  const auto row = pet_index_ >= 0 ? pets.get_data(pet_index_) : nullptr;
  // A recycled cell still carries its last pet, so picture, stars, name and text must each be
  // blanked when the index is negative or has no data.
  if (!row) {
    (void)pic_->reset();
    pic_->hide_star();
    pic_->set_name("");
    kit::set_text(txt_lv_.get(), "");
    return false;
  }
  (void)pic_->set_pic_using_texture(pets.get_pic_tex(pet_index_));
  pic_->set_name(pets.str_name(pet_index_));
  // Without an info record the stars come from the pet's base data and the level stays empty. With
  // one, both come from the record.
  const auto* info = ::vesk::obj::pet::logic::info::pet_info_manager::getInstance().get_item(pet_index_);
  (void)pic_->set_star(info ? info->star() : row->star());
  pic_->fit_stars(SIZE, STAR_HEIGHT);
  const auto* grid = dynamic_cast<const list*>(owner_);
  // A badge function takes precedence over the level even when it returns an empty text for this
  // pet.
  if (grid && grid->has_badge())
    kit::set_text(txt_lv_.get(), grid->badge(pet_index_));
  else
    kit::set_text(txt_lv_.get(), info ? ::vesk::logic::lang::lang_manager::getInstance().get_text_using_str("LV") +
                                            std::to_string(info->level())
                                      : "");
  return true;
}

// True means the tap was accepted, not that an action ran: the list may have no tap action set.
bool item::click() {
  if (pet_index_ < 0 || !enable_click_list()) return false;
  texts::play_click();
  if (const auto* grid = dynamic_cast<const list*>(owner_)) grid->tap(pet_index_);
  return true;
}

bool item::clear() {
  // Comes first, so that the touch callback guarded in init, which holds a raw this, is cut off
  // before the objects it uses are released.
  alive_.renew();
  touch_listener_ = {};
  img_touch_ = kit::clear_img(img_touch_, true);
  img_bg_ = kit::clear_img(img_bg_, false);
  txt_lv_ = kit::clear_text(txt_lv_);
  if (pic_) pic_->dispose();
  pic_ = kit::clear_sprite(pic_);
  return list_item::clear();
}

}  // namespace vesk::contents::pet::contents::pet_grid
