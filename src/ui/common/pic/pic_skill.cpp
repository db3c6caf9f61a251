/*
 * Shows one skill as a picture with an optional caption for passive skills, or the empty picture
 * of its slot. A lookup by index and a ready record both end in set_info_using_data, which falls
 * back to reset when there is no record. The slot index is fixed at construction and matters only
 * for that empty picture.
 */
#include "ui/common/pic/pic_skill.h"

#include "common_lib/font/font_finder.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/registry.h"
#include "logic/services/skill_service.h"
#include "platform/display/text_field.h"
#include "ui/common/pic/pic.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::common::pic {

using kit = util::gpu::util;

std::shared_ptr<pic_skill> pic_skill::create(int in_slot_index) {
  auto p = platform::make_node<pic_skill>(in_slot_index);
  p->build();
  return p;
}

pic_skill::pic_skill(int in_slot_index) : slot_index_(in_slot_index) {}

void pic_skill::build() {
  pic_ = pic::create();
  pic_->set_pic_width(104);
  pic_->set_pic_height(103);
  pic_->set_touchable(true);
  add_child(pic_);
  // The caption starts at y 89 and is 23 high, so it ends at 112, 9 below the picture's box of
  // 103. It stays hidden until a passive skill is set.
  txt_passive_ = kit::init_text(this, 0, 89, 104, 23, 13, 0xFFCC00,
                                common_lib::font::font_finder::getInstance().normal_font(), "center", "center");
  kit::set_visible(txt_passive_.get(), false);
}

std::string pic_skill::get_empty_img_path(int in_slot_index) {
  return logic::services::registry::get<logic::services::skill_service>().get_empty_img_path(in_slot_index);
}

bool pic_skill::set_info(int in_skill_index, bool in_show_passive) {
  const auto data = logic::services::registry::get<logic::services::skill_service>().get_picture(in_skill_index);
  // The pointer refers to the local optional, so it is good only for the duration of this call.
  return set_info_using_data(data ? &*data : nullptr, in_show_passive);
}

// Null resets to the empty slot and gives false; any record gives true, even one without an icon.
bool pic_skill::set_info_using_data(const logic::services::skill_picture* in_data, bool in_show_passive) {
  if (!in_data) {
    reset();
    return false;
  }
  // A record without an icon leaves the picture as it was.
  if (pic_ && !in_data->icon_file_path.empty()) pic_->set_pic_using_url("", in_data->icon_file_path);
  // The caption needs both the caller's wish and a passive skill. The other branch hides it, so a
  // reused object does not show the previous skill's caption.
  if (in_show_passive && in_data->is_passive) {
    const auto& lang = logic::lang::lang_manager::getInstance();
    kit::set_text(txt_passive_.get(),
                  lang.get_text(in_data->is_passive_slot_only ? logic::lang::lang_enum::SKILL_PASSIVE_SLOT_ONLY
                                                              : logic::lang::lang_enum::SKILL_PASSIVE));
    kit::set_visible(txt_passive_.get(), true);
  } else {
    kit::set_visible(txt_passive_.get(), false);
  }
  return true;
}

bool pic_skill::reset() {
  // With the default slot index of -1 the skill service is still asked, and its answer for -1 is
  // what appears.
  if (pic_) pic_->set_pic_using_url("", get_empty_img_path(slot_index_));
  kit::set_visible(txt_passive_.get(), false);
  return true;
}

bool pic_skill::reset_loading() { return pic_ ? pic_->reset_loading() : false; }

// The inner picture has its own touch flag, switched on in build, so both are kept equal here.
void pic_skill::set_touchable(bool in_v) {
  display_object::set_touchable(in_v);
  if (pic_) pic_->set_touchable(in_v);
}

void pic_skill::dispose() {
  if (is_disposed()) return;
  pic_ = kit::clear_sprite(pic_);
  txt_passive_ = kit::clear_text(txt_passive_);
  display_object_container::dispose();
}

}  // namespace vesk::ui::common::pic
