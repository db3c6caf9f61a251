#include "contents/equipment/ui/brief/equipment_brief_not_have.h"

#include <nlohmann/json.hpp>

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/ui/brief/brief_util.h"
#include "contents/equipment/ui/contents/equipment_content_not_have.h"
#include "loading/loading_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "sound/sound_enum.h"
#include "sound/sound_manager.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::brief {

using kit = ::vesk::ui::util::gpu::util;
using contents::equipment_content_not_have;

equipment_brief_not_have::equipment_brief_not_have(int in_type, bool in_is_auto_remove)
    : popup(in_type, in_is_auto_remove, true, true) {}

void equipment_brief_not_have::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  kit::set_origin_scale3(this);
  if (!make_atlas(brief_util::ATLAS, brief_util::ATLAS_FOLDER)) init_contents();
}

void equipment_brief_not_have::init_contents() {
  init_group();
  auto* g = group_.get();
  view_ = equipment_content_not_have::create(atlas_);
  g->add_child(view_);
  init_extra();
  std::weak_ptr<equipment_brief_not_have> weak = self<equipment_brief_not_have>();
  btn_close_ = brief_util::make_close_btn(
      g,
      platform::weak_call(weak,
                          [](equipment_brief_not_have& in_self, const platform::common_event&) { in_self.on_close(); }),
      equipment_content_not_have::WIDTH - 8, 8);
  btn_set_ = brief_util::make_caption_btn(
      g, atlas_, "equipment_info/btn_set",
      ::vesk::logic::lang::lang_manager::getInstance().get_text(::vesk::logic::lang::lang_enum::EQUIPMENT_SET_EFFECT),
      platform::weak_call(
          weak, [](equipment_brief_not_have& in_self, const platform::common_event&) { in_self.on_set_effect(); }),
      (equipment_content_not_have::WIDTH - brief_util::BTN_W) / 2, equipment_content_not_have::HEIGHT - 58);
  complete_init();
  refresh_pos_except_stat();
}

bool equipment_brief_not_have::set_group_rect() {
  if (!view_) return false;
  group_width_ = equipment_content_not_have::WIDTH;
  group_height_ = equipment_content_not_have::HEIGHT;
  return true;
}

void equipment_brief_not_have::store_arg(const std::any& in_arg) {
  if (const auto* index = std::any_cast<int32_t>(&in_arg)) {
    equipment_index_ = *index;
  } else if (const auto* record = std::any_cast<nlohmann::json>(&in_arg); record && record->is_number_integer()) {
    equipment_index_ = record->get<int32_t>();
  }
}

bool equipment_brief_not_have::show(const std::any& in_arg) {
  if (in_arg.has_value()) store_arg(in_arg);
  if (!popup::show(in_arg)) return false;
  if (!prepare_show() || !refresh()) {
    hide(false);
    return true;
  }
  add_event();
  return true;
}

bool equipment_brief_not_have::refresh() {
  if (!view_) return false;
  view_->set_info(equipment_index_, -1, -1, -1);
  refresh_set_btn();
  return true;
}

void equipment_brief_not_have::refresh_set_btn() {
  if (!btn_set_) return;
  // Opened from the set effect popup itself, the brief offers no way back into it.
  const bool set_shown = ::vesk::ui::popup::gpu::popup_manager::getInstance().is_show(
      common_lib::popup::popup_enums::POPUP_EQUIPMENT_SET_EFFECT);
  btn_set_->set_visible(!set_shown && brief_util::is_set_grade(equipment_index_));
}

void equipment_brief_not_have::on_close() {
  if (did_click_ || is_disposed()) return;
  sound::sound_manager::getInstance().play_effect(sound::sound_enum::SOUND_BUTTON);
  did_click_ = true;
  hide(true);
}

void equipment_brief_not_have::on_set_effect() {
  if (is_disposed()) return;
  sound::sound_manager::getInstance().play_effect(sound::sound_enum::SOUND_BUTTON);
  brief_util::show_set_effect(equipment_index_);
}

void equipment_brief_not_have::dispose() {
  if (is_disposed()) return;
  remove_event();
  btn_close_ = kit::clear_btn(btn_close_);
  btn_set_ = kit::clear_text_btn(btn_set_);
  view_ = kit::clear_sprite(view_);
  equipment_index_ = -1;
  popup::dispose();
}

}  // namespace vesk::contents::equipment::ui::brief
