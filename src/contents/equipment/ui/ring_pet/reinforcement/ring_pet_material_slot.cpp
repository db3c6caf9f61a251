#include "contents/equipment/ui/ring_pet/reinforcement/ring_pet_material_slot.h"

#include <string>

#include "contents/equipment/logic/ring_pet/material/ring_pet_material_info_manager.h"
#include "contents/equipment/ui/reinforcement/ingredient/ingredient_group.h"
#include "logic/util/util_image.h"
#include "obj/reward/logic/reward_manager.h"
#include "platform/display/color_matrix_filter.h"
#include "platform/display/display_events.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::ring_pet::reinforcement {

namespace {
using kit = ::vesk::ui::util::gpu::util;
constexpr int32_t REWARD_RING_PET_MATERIAL = 19;
logic::ring_pet::material::ring_pet_material_info_manager& materials() {
  return logic::ring_pet::material::ring_pet_material_info_manager::getInstance();
}
}  // namespace

std::shared_ptr<ring_pet_material_slot> ring_pet_material_slot::create() {
  auto slot = platform::make_node<ring_pet_material_slot>();
  slot->build();
  return slot;
}

void ring_pet_material_slot::build() {
  img_bg_ = ui::reinforcement::ingredient::ingredient_item::init_slot_frame(this, SIZE);
  auto pic = materials().get_pic_tex();
  img_icon_ = kit::init_img_using_texture(this, pic ? pic : kit::solid_texture(53, 53, 0x8060A0));
  img_icon_->set_width(static_cast<float>(SIZE));
  img_icon_->set_height(static_cast<float>(SIZE));
  img_icon_->set_touchable(false);
  img_icon_->set_visible(false);
  txt_count_ = ui::reinforcement::ingredient::ingredient_item::init_count(this, SIZE, SIZE - 22);
  grey_ = ::vesk::logic::util::util_image::make_gray_filter_gpu();
  touch_listener_ = platform::listen(*this, platform::display_events::TOUCH,
                                     [this](const platform::common_event& in_event) { on_touch(in_event); });
}

bool ring_pet_material_slot::set_info(int32_t in_need) {
  if (in_need < 1) return false;
  const int32_t have = materials().get_count(0);
  if (auto pic = materials().get_pic_tex()) img_icon_->set_texture(std::move(pic));
  img_icon_->set_width(static_cast<float>(SIZE));
  img_icon_->set_height(static_cast<float>(SIZE));
  img_icon_->set_visible(true);
  kit::set_text(txt_count_.get(), std::to_string(in_need));
  txt_count_->set_visible(true);
  set_filter(have < in_need ? grey_ : nullptr);
  return true;
}

bool ring_pet_material_slot::reset() {
  img_icon_->set_visible(false);
  txt_count_->set_visible(false);
  set_filter(nullptr);
  return true;
}

bool ring_pet_material_slot::is_grey() const { return filter() != nullptr; }

void ring_pet_material_slot::on_touch(const platform::common_event& in_event) {
  if (!kit::is_touch_end(in_event, img_bg_.get())) return;
  (void)obj::reward::logic::reward_manager::getInstance().show_detail_popup(REWARD_RING_PET_MATERIAL, 0, 1);
}

void ring_pet_material_slot::dispose() {
  if (is_disposed()) return;
  touch_listener_.reset();
  set_filter(nullptr);
  grey_.reset();
  img_bg_ = kit::clear_img(img_bg_, false);
  img_icon_ = kit::clear_img(img_icon_, false);
  txt_count_ = kit::clear_text(txt_count_);
  display_object_container::dispose();
}

}  // namespace vesk::contents::equipment::ui::ring_pet::reinforcement
