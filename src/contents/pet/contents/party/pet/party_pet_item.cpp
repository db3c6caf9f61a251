/*
 * Draws one party slot: a pet's picture, name and stars, or the slot's order number when it is
 * empty. set_info switches between the two and keeps pet_index_ at -1 for an empty slot, which is
 * how the owning grid tells them apart. Touches are taken by an almost invisible image and sent
 * out as EVENT_CLICK. What a tap means is the grid's decision; the slot only shows or hides its
 * arrow when told the mode.
 */
#include "contents/pet/contents/party/pet/party_pet_item.h"

#include <string>

#include "obj/pet/logic/data/pet_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/display_events.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/pic/pic_pet.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::party::pet {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

std::shared_ptr<party_pet_item> party_pet_item::create(int32_t in_index,
                                                       const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                       int32_t in_order) {
  auto out = platform::make_node<party_pet_item>(in_index);
  out->build(in_atlas, in_order);
  return out;
}

void party_pet_item::build(const std::shared_ptr<platform::texture_atlas>& in_atlas, int32_t in_order) {
  img_bg_ = kit::init_img(this, in_atlas, "slot/bg");
  texts::fit_placeholder(img_bg_.get(), in_atlas, SIZE, SIZE);
  txt_order_ = kit::init_text(this, 0, 0, SIZE, SIZE, 48, 0x666666, texts::font(), "center", "center");
  kit::set_text(txt_order_.get(), std::to_string(in_order));
  pic_ = ::vesk::ui::common::pic::pic_pet::create();
  pic_->set_pic_width(SIZE);
  pic_->set_pic_height(SIZE);
  // The picture is taken out of touch handling so that taps go to img_touch_.
  pic_->set_touchable(false);
  add_child(pic_);
  // The arrow is centred by taking half its width of 32 from the slot's middle. It spans y -36 to
  // -4, ending 4 units above the slot.
  img_arrow_ = texts::init_fitted(this, in_atlas, "card/arrow", SIZE / 2 - 16, -36, 32, 32);
  // The touch area has the slot's full size and does not depend on the picture, so an empty slot
  // can be tapped as well.
  img_touch_ = kit::init_img_using_texture(this, kit::solid_texture(static_cast<int>(SIZE), static_cast<int>(SIZE), 0),
                                           0, 0, -1, true);
  img_touch_->set_alpha(0.01F);
  auto self = std::static_pointer_cast<party_pet_item>(shared_from_this());
  touch_listener_ =
      platform::listen(*img_touch_, platform::display_events::TOUCH,
                       platform::weak_call(self, [](party_pet_item& in_self, const platform::common_event& in_e) {
                         // Only the end of a touch becomes a click; its earlier phases are
                         // ignored.
                         if (kit::is_touch_end(in_e, in_self.img_touch_.get())) in_self.touch();
                       }));
  // The starting state is set last because both calls work on the arrow, number and picture
  // created above.
  set_mode_normal();
  (void)set_info(-1);
}

bool party_pet_item::set_info(int32_t in_pet_index) {
  auto& pets = ::vesk::obj::pet::logic::pet_manager::getInstance();
  // A negative index is not looked up at all, and an index without a data row ends the same way,
  // as an empty slot.
  const auto row = in_pet_index >= 0 ? pets.get_data(in_pet_index) : nullptr;
  if (!row) {
    pet_index_ = -1;
    (void)pic_->reset();
    // Slots are reused from party to party, so the last pet's stars and name have to be cleared
    // along with its picture.
    pic_->hide_star();
    pic_->set_name("");
    kit::set_visible(txt_order_.get(), true);
    return false;
  }
  pet_index_ = in_pet_index;
  (void)pic_->set_pic_using_texture(pets.get_pic_tex(in_pet_index));
  pic_->set_name(pets.str_name(in_pet_index));
  // The star count of the pet's info entry takes precedence over the data row's: with 3 in the
  // entry and 1 in the row, 3 are shown. Without an entry the row's count is used.
  const auto* info = ::vesk::obj::pet::logic::info::pet_info_manager::getInstance().get_item(in_pet_index);
  (void)pic_->set_star(info ? info->star() : row->star());
  // The stars along the slot's foot, inside it.
  pic_->fit_stars(SIZE, STAR_HEIGHT);
  kit::set_visible(txt_order_.get(), false);
  return true;
}

void party_pet_item::set_mode_normal() { kit::set_visible(img_arrow_.get(), false); }
void party_pet_item::set_mode_member_change() { kit::set_visible(img_arrow_.get(), true); }

// Empty slots send the event too, with -1 as its data; the grid needs those taps to place a
// waiting pet or show its notice.
void party_pet_item::touch() { dispatch_event(platform::common_event(EVENT_CLICK, pet_index_)); }

void party_pet_item::dispose() {
  if (is_disposed()) return;
  touch_listener_ = {};
  // The flag is true for this image alone, whose texture came from solid_texture; the other two
  // images take theirs from the atlas.
  img_touch_ = kit::clear_img(img_touch_, true);
  img_bg_ = kit::clear_img(img_bg_, false);
  img_arrow_ = kit::clear_img(img_arrow_, false);
  txt_order_ = kit::clear_text(txt_order_);
  if (pic_) pic_->dispose();
  pic_ = kit::clear_sprite(pic_);
  display_object_container::dispose();
}

}  // namespace vesk::contents::pet::contents::party::pet
