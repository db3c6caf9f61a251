#include "contents/equipment/ui/ring_pet/brief/ring_pet_brief_not_have.h"

#include <nlohmann/json.hpp>

#include "contents/equipment/ui/brief/brief_util.h"
#include "contents/equipment/ui/ring_pet/contents/ring_pet_content_not_have.h"
#include "loading/loading_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "sound/sound_enum.h"
#include "sound/sound_manager.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::ring_pet::brief {

using kit = ::vesk::ui::util::gpu::util;
using contents::ring_pet_content_not_have;
using ui::brief::brief_util;

ring_pet_brief_not_have::ring_pet_brief_not_have(int in_type, bool in_is_auto_remove)
    : popup(in_type, in_is_auto_remove, true, true) {}

void ring_pet_brief_not_have::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  kit::set_origin_scale3(this);
  if (!make_atlas(brief_util::ATLAS, brief_util::ATLAS_FOLDER)) init_contents();
}

void ring_pet_brief_not_have::init_contents() {
  init_group();
  view_ = ring_pet_content_not_have::create(atlas_, is_show_desc());
  group_->add_child(view_);
  init_extra();
  std::weak_ptr<ring_pet_brief_not_have> weak = self<ring_pet_brief_not_have>();
  btn_close_ = brief_util::make_close_btn(
      group_.get(),
      platform::weak_call(weak,
                          [](ring_pet_brief_not_have& in_self, const platform::common_event&) { in_self.on_close(); }),
      ring_pet_content_not_have::WIDTH - 8, 8);
  complete_init();
  refresh_pos_except_stat();
}

bool ring_pet_brief_not_have::set_group_rect() {
  if (!view_) return false;
  // The card's nominal size, not the bounds of its parts (the description lines stand
  // outside it).
  group_width_ = ring_pet_content_not_have::WIDTH;
  group_height_ = ring_pet_content_not_have::HEIGHT;
  return true;
}

void ring_pet_brief_not_have::store_arg(const std::any& in_arg) {
  if (const auto* index = std::any_cast<int32_t>(&in_arg)) {
    ring_pet_index_ = *index;
  } else if (const auto* record = std::any_cast<nlohmann::json>(&in_arg); record && record->is_number_integer()) {
    ring_pet_index_ = record->get<int32_t>();
  }
}

bool ring_pet_brief_not_have::show(const std::any& in_arg) {
  if (in_arg.has_value()) store_arg(in_arg);
  if (!popup::show(in_arg)) return false;
  prepare_show();
  // An index that matches no row leaves an empty card; the popup still opens.
  (void)refresh();
  add_event();
  return true;
}

bool ring_pet_brief_not_have::refresh() {
  if (!view_) return false;
  (void)view_->set_info(ring_pet_index_, -1);
  return true;
}

void ring_pet_brief_not_have::on_close() {
  if (did_click_ || is_disposed()) return;
  sound::sound_manager::getInstance().play_effect(sound::sound_enum::SOUND_BUTTON);
  did_click_ = true;
  hide(true);
}

void ring_pet_brief_not_have::dispose() {
  if (is_disposed()) return;
  remove_event();
  btn_close_ = kit::clear_btn(btn_close_);
  view_ = kit::clear_sprite(view_);
  ring_pet_index_ = -1;
  popup::dispose();
}

}  // namespace vesk::contents::equipment::ui::ring_pet::brief
