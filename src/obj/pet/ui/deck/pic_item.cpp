/*
 * Shows one pet at a time and turns a tap into an opened window. set_info() looks up the table row
 * and the player's own record by pet index, and whether that record exists decides both the look
 * and, in touch(), which join runs. The tapped pet travels through the owning pic_list, since a
 * join is opened by name and is handed no pet.
 */
#include "obj/pet/ui/deck/pic_item.h"

#include "conf.h"
#include "obj/pet/logic/data/pet_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/pet/ui/deck/pic_list.h"
#include "platform/core/weak_call.h"
#include "platform/display/display_events.h"
#include "platform/display/image.h"
#include "ui/common/pic/pic_pet.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/popup/gpu/popup.h"
#include "ui/util/gpu/util.h"

namespace vesk::obj::pet::ui::deck {

using kit = ::vesk::ui::util::gpu::util;

std::shared_ptr<pic_item> pic_item::create(pic_list* in_owner) {
  auto out = platform::make_node<pic_item>(in_owner);
  // build() needs shared_from_this(), which works only once a shared_ptr owns the node, so it
  // cannot run from the constructor.
  out->build();
  return out;
}

void pic_item::build() {
  img_bg_ =
      kit::init_img_using_texture(this, kit::solid_texture(static_cast<int>(SIZE), static_cast<int>(SIZE), 0x252838));
  pic_ = ::vesk::ui::common::pic::pic_pet::create();
  pic_->set_pic_width(SIZE);
  pic_->set_pic_height(SIZE);
  pic_->set_touchable(false);
  add_child(pic_);
  // Taps land on this nearly invisible image, because the picture itself has touch turned off.
  img_touch_ = kit::init_img_using_texture(this, kit::solid_texture(static_cast<int>(SIZE), static_cast<int>(SIZE), 0),
                                           0, 0, -1, true);
  img_touch_->set_alpha(0.01F);
  auto self = std::static_pointer_cast<pic_item>(shared_from_this());
  touch_listener_ =
      platform::listen(*img_touch_, platform::display_events::TOUCH,
                       platform::weak_call(self, [](pic_item& in_self, const platform::common_event& in_e) {
                         if (kit::is_touch_end(in_e, in_self.img_touch_.get())) in_self.touch();
                       }));
  // A tap opens the pet's card, or its brief when it is not owned.
  ::vesk::ui::popup::gpu::declare_join(*this, OWNED_JOIN);
  ::vesk::ui::popup::gpu::declare_join(*this, NOT_OWNED_JOIN);
  reset();
}

bool pic_item::set_info(int32_t in_pet_index, int32_t in_party_index) {
  party_index_ = in_party_index;
  if (in_pet_index < 0) {
    reset();
    return false;
  }
  // Stored before the row lookup, so a pet without a row still answers taps.
  pet_index_ = in_pet_index;
  auto& pets = logic::pet_manager::getInstance();
  const auto row = pets.get_data(in_pet_index);
  if (!row) {
    // A pet without a table row leaves the picture empty.
    (void)pic_->reset();
    pic_->hide_star();
    pic_->set_name("");
    return true;
  }
  (void)pic_->set_pic_using_texture(pets.get_pic_tex(in_pet_index));
  pic_->set_name(pets.str_name(in_pet_index));
  if (const auto* info = logic::info::pet_info_manager::getInstance().get_item(in_pet_index)) {
    (void)pic_->reset_filter();
    (void)pic_->set_star(info->star());
  } else {
    (void)pic_->set_gray_filter();
    (void)pic_->set_star(row->star());
  }
  pic_->fit_stars(SIZE, STAR_HEIGHT);
  return true;
}

void pic_item::reset() {
  // An index of -1 makes touch() ignore the empty picture. party_index_ keeps its value.
  pet_index_ = -1;
  if (!pic_) return;
  (void)pic_->reset();
  (void)pic_->reset_filter();
  pic_->hide_star();
  pic_->set_name("");
}

void pic_item::touch() {
  // Without an owner nothing can refuse the tap, so only the index counts.
  if (pet_index_ < 0 || (owner_ && !owner_->enable_click())) return;
  auto& pets = logic::pet_manager::getInstance();
  // Must come before the join opens, as the window's argument is taken from the list.
  if (owner_) owner_->set_tapped(pet_index_, party_index_);
  if (logic::info::pet_info_manager::getInstance().get_item(pet_index_)) {
    (void)::vesk::ui::popup::gpu::open_joined(*this, OWNED_JOIN);
    return;
  }
  (void)::vesk::ui::popup::gpu::open_joined(*this, NOT_OWNED_JOIN);
  // The test builds hand out the deck's pets on a tap.
  if (conf::is_test()) (void)pets.take(pet_index_, false);
}

void pic_item::dispose() {
  if (is_disposed()) return;
  touch_listener_ = {};
  img_touch_ = kit::clear_img(img_touch_, true);
  img_bg_ = kit::clear_img(img_bg_, true);
  if (pic_) pic_->dispose();
  pic_ = kit::clear_sprite(pic_);
  // The owner is a raw back pointer, dropped here so that a late touch() cannot reach the list.
  owner_ = nullptr;
  display_object_container::dispose();
}

}  // namespace vesk::obj::pet::ui::deck
