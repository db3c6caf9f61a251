/*
 * Draws one party slot from a frame and a text, both made once in init, and a coloured mark made
 * anew for each pet. set_info starts from reset, so nothing of the previous pet stays behind, and
 * stops early for an empty slot. A pet hidden by its owner keeps its real index in pet_index_,
 * while the slot shows only a grey mark and "?".
 */
#include "contents/ranking/ui/obj/party_item.h"

#include <string>

#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::ranking::ui::obj {

namespace {
using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

// A colour of its own for each pet, so that neighbouring slots tell apart.
uint32_t pet_color(int32_t in_pet_index) {
  static constexpr uint32_t COLORS[] = {0x5B8DEF, 0xE0745A, 0x6BBF59, 0xC18BE0, 0xE0C04F, 0x4FC4C9};
  // The colours repeat after six pets: index 8 gives 8 % 6 = 2, the third colour. With the cast to
  // unsigned the remainder is a valid array index even for a negative number.
  return COLORS[static_cast<unsigned>(in_pet_index) % (sizeof(COLORS) / sizeof(COLORS[0]))];
}
}  // namespace

std::shared_ptr<party_item> party_item::create(const std::shared_ptr<platform::texture>& in_slot) {
  auto out = platform::make_node<party_item>();
  out->init(in_slot);
  return out;
}

void party_item::init(const std::shared_ptr<platform::texture>& in_slot) {
  // Without a slot texture a plain 40 by 40 one takes its place; the image is stretched to SIZE in
  // either case.
  img_slot_ = kit::init_img_using_texture(this, in_slot ? in_slot : kit::solid_texture(40, 40, 0x30343F));
  if (img_slot_) {
    img_slot_->set_width(static_cast<float>(SIZE));
    img_slot_->set_height(static_cast<float>(SIZE));
  }
  txt_pet_ = kit::init_text(this, 0, 0, SIZE, SIZE, 14, 0xFFFFFF, texts::font(), "center", "center");
  set_touchable(false);
}

bool party_item::reset() {
  pet_index_ = -1;
  is_deck_visible_ = true;
  img_pet_ = kit::clear_img(img_pet_);
  kit::set_text(txt_pet_.get(), "");
  return true;
}

bool party_item::set_info(int32_t in_pet_index, bool in_is_deck_visible) {
  (void)reset();
  // Any negative index is stored as -1, so an empty slot has a single value.
  pet_index_ = in_pet_index < 0 ? -1 : in_pet_index;
  is_deck_visible_ = in_is_deck_visible;
  if (pet_index_ < 0) return true;
  const uint32_t color = in_is_deck_visible ? pet_color(pet_index_) : 0x555A66;
  // A mark of 32 placed at 4, 4 leaves 4 units of the frame visible on each side: 4 + 32 + 4 = 40.
  img_pet_ = kit::init_img_using_texture(this, kit::solid_texture(32, 32, color), 4, 4, 1);
  kit::set_text(txt_pet_.get(), in_is_deck_visible ? std::to_string(pet_index_) : "?");
  return true;
}

void party_item::dispose() {
  if (is_disposed()) return;
  img_slot_ = kit::clear_img(img_slot_);
  img_pet_ = kit::clear_img(img_pet_);
  txt_pet_ = kit::clear_text(txt_pet_);
  display_object_container::dispose();
}

}  // namespace vesk::contents::ranking::ui::obj
