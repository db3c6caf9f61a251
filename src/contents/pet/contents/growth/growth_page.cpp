/*
 * Holds what the buying pages share: set_info unpacks a page_info into the fields and then calls
 * the page's own refresh, and a tap on the main button ends in the page's on_main_click. shown_pet
 * turns the stored index into a pet for them.
 */
#include "contents/pet/contents/growth/growth_page.h"

#include "contents/pet/contents/growth/growth_util.h"
#include "contents/pet/contents/growth/obj/btn_level_up.h"
#include "contents/pet/contents/growth/page_info.h"
#include "obj/pet/logic/pet_manager.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::growth {

namespace {
using kit = ui::util::gpu::util;
constexpr float MAIN_BTN_X = 480;
constexpr float MAIN_BTN_Y = 60;
}  // namespace

// Needs an object already owned by a shared_ptr, because the click handler is bound through
// weak_from_this.
void growth_page::init_main_btn(const std::string& in_caption) {
  btn_main_ = obj::btn_level_up::create(atlas_, "level_up/btn_lv_up", in_caption);
  btn_main_->set_position(MAIN_BTN_X, MAIN_BTN_Y);
  add_child(btn_main_);
  std::weak_ptr<display_object> weak = weak_from_this();
  click_ = platform::listen(*btn_main_, obj::btn_level_up::EVENT_CLICK, [weak](const platform::common_event&) {
    auto self = std::static_pointer_cast<growth_page>(weak.lock());
    if (self && !self->is_disposed()) self->on_main_click();
  });
}

bool growth_page::set_info(const std::any& in_info) {
  // The pointer form of any_cast gives null for an empty or differently typed value instead of
  // throwing, so a wrong record returns false with the old fields kept.
  const auto* info = std::any_cast<page_info>(&in_info);
  if (!info) return false;
  pet_index_ = info->pet_index;
  is_party_ = info->is_party;
  dungeon_index_ = info->dungeon_index;
  return refresh();
}

// An index of -1, as before the first set_info, gives null through owned.
const ::vesk::obj::pet::logic::info::pet_info* growth_page::shown_pet() const {
  const auto* pet = growth_util::owned(pet_index_);
  if (!pet || !::vesk::obj::pet::logic::pet_manager::getInstance().get_data(pet_index_) || is_disposed())
    return nullptr;
  return pet;
}

void growth_page::dispose() {
  if (is_disposed()) return;
  click_ = {};
  btn_main_ = kit::clear_sprite(btn_main_);
  pet_index_ = -1;
  dungeon_index_ = -1;
  is_party_ = false;
  part_abstract::dispose();
}

}  // namespace vesk::contents::pet::contents::growth
