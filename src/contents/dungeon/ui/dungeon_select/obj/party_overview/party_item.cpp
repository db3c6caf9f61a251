#include "contents/dungeon/ui/dungeon_select/obj/party_overview/party_item.h"

#include <algorithm>
#include <string>

#include "obj/pet/logic/pet_manager.h"
#include "platform/display/image.h"
#include "platform/display/placeholder.h"
#include "platform/display/texture.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::dungeon::ui::dungeon_select::obj::party_overview {

using kit = ::vesk::ui::util::gpu::util;

namespace {
// A picture at the slot's size; a stand-in when the pet atlas is not loaded.
std::shared_ptr<platform::texture> or_stand_in(std::shared_ptr<platform::texture> in_tex, const std::string& in_label,
                                               double in_w, double in_h) {
  return in_tex ? in_tex
                : platform::placeholder::make_texture(in_label, static_cast<int>(in_w), static_cast<int>(in_h));
}
}  // namespace

party_item::party_item(int32_t in_dungeon_index, double in_width, double in_height)
    : dungeon_index_(in_dungeon_index), width_(in_width), height_(in_height) {}

std::shared_ptr<party_item> party_item::create(int32_t in_dungeon_index, double in_width, double in_height) {
  auto out = platform::make_node<party_item>(in_dungeon_index, in_width, in_height);
  auto& pets = ::vesk::obj::pet::logic::pet_manager::getInstance();
  // A large slot's stand-in is an empty frame (a small one is a ring), so that a seat
  // without a pet never reads as a filled one.
  const char* stand_in = std::max(in_width, in_height) > 64 ? "pet_slot_frame" : "pet_slot";
  auto slot = pets.get_slot_tex();
  if (slot && slot->is_placeholder() && std::max(in_width, in_height) > 64) slot.reset();
  out->img_slot_ = kit::init_img_using_texture(out.get(), or_stand_in(slot, stand_in, in_width, in_height));
  out->img_slot_->set_width(static_cast<float>(in_width));
  out->img_slot_->set_height(static_cast<float>(in_height));
  // The slot takes touches: the party overview answers a tap on its slots.
  out->img_slot_->set_touchable(true);
  return out;
}

void party_item::clear_pic() { img_pic_ = kit::clear_img(img_pic_, false); }

bool party_item::reset() {
  clear_pic();
  pet_index_ = -1;
  return true;
}

bool party_item::set_info(int32_t in_pet_index) {
  clear_pic();
  pet_index_ = in_pet_index < 0 ? -1 : in_pet_index;
  auto& pets = ::vesk::obj::pet::logic::pet_manager::getInstance();
  if (pet_index_ < 0) {
    // Without the art of an empty seat the bare slot shows: a stand-in picture there
    // would read as a pet in the party.
    auto empty = pets.get_pic_empty();
    if (!empty || empty->is_placeholder()) return true;
  }
  auto tex = pet_index_ < 0
                 ? pets.get_pic_empty()
                 : or_stand_in(pets.get_pic_tex(pet_index_), "pet_" + std::to_string(pet_index_), width_, height_);
  img_pic_ = kit::init_img_using_texture(this, tex);
  img_pic_->set_width(static_cast<float>(width_));
  img_pic_->set_height(static_cast<float>(height_));
  img_pic_->set_touchable(true);
  return true;
}

void party_item::dispose() {
  if (is_disposed()) return;
  clear_pic();
  img_slot_ = kit::clear_img(img_slot_, false);
  dungeon_index_ = -1;
  platform::display_object_container::dispose();
}

}  // namespace vesk::contents::dungeon::ui::dungeon_select::obj::party_overview
