/*
 * Layers four picture widgets and coordinates the item's arrival with its reveal. Two flags meet
 * here: is_loaded_ says the item picture is set, is_ani_ that a reveal is wanted or running.
 * Whichever of show_ani and on_pic_loaded comes second starts the fade, so callers may ask for the
 * reveal before or after set_info. For a reveal from nothing, hidden_for_ani has to run before the
 * fade starts.
 */
#include "ui/common/pic/pic_equipment_with_bg.h"

#include "common_lib/image/image_manager.h"
#include "logic/services/equipment_service.h"
#include "logic/services/registry.h"
#include "platform/core/weak_call.h"
#include "platform/display/anim/juggler.h"
#include "ui/common/pic/pic.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::common::pic {

using common_lib::image::image_manager;
using kit = util::gpu::util;

namespace {
// The fades run on the real-time tweening clock with its default easing.
platform::juggler& tween_clock() { return platform::juggler::real_time(); }
}  // namespace

std::shared_ptr<pic_equipment_with_bg> pic_equipment_with_bg::create() {
  auto p = platform::make_node<pic_equipment_with_bg>();
  p->build();
  return p;
}

void pic_equipment_with_bg::build() {
  pic_bg_ = pic::create();
  pic_bg_->set_pic_width(89);
  pic_bg_->set_pic_height(102);
  add_child(pic_bg_);
  pic_bg_->set_pic_using_texture(logic::services::equipment().get_pic_bg_tex());

  pic_ = pic::create();
  pic_->set_pic_width(70);
  pic_->set_pic_height(70);
  pic_->set_position(9, 17);
  add_child(pic_);
  std::weak_ptr<display_object> weak = weak_from_this();
  // For a new texture this event fires inside set_pic_using_texture, and set_pic then calls
  // on_pic_loaded again itself. With a reveal waiting, start_ani therefore runs twice in a row and
  // must be repeatable.
  child_listeners_.push_back(platform::listen(*pic_, pic::EVENT_LOAD_COMPLETE,
                                              platform::weak_call(weak, [this](auto&, const platform::common_event&) {
                                                // The weak pointer guards against a destroyed node,
                                                // while this test covers one that is disposed but
                                                // still referenced elsewhere.
                                                if (!is_disposed()) on_pic_loaded();
                                              })));

  // The grade and set symbols get no box and so appear at their textures' natural size.
  pic_grade_ = pic::create();
  add_child(pic_grade_);

  pic_symbol_ = pic::create();
  pic_symbol_->set_position(-35, -33);
  add_child(pic_symbol_);
}

bool pic_equipment_with_bg::set_info(int32_t in_equipment_index, int32_t in_equipment_base_index, int32_t in_grade) {
  if (is_disposed()) return false;
  equipment_index_ = in_equipment_index;
  set_pic(in_equipment_base_index);
  set_grade(in_grade);
  set_symbol(in_equipment_index);
  return true;
}

void pic_equipment_with_bg::set_pic(int32_t in_base_index) {
  // Cleared before the lookup, so if no texture is found, show_ani waits until a later set_info
  // brings one.
  is_loaded_ = false;
  auto tex = logic::services::equipment().get_pic_tex(in_base_index);
  // Without a picture the previous one stays, and a pending reveal waits on.
  if (!tex || !pic_->set_pic_using_texture(tex)) return;
  // The widget reports a load only for a texture it did not show yet, so the same item
  // set again counts as loaded here as well.
  on_pic_loaded();
}

void pic_equipment_with_bg::set_grade(int32_t in_grade) {
  // Grade 3 picks the A symbol and grade 4 the SET symbol, each with its own offset; any other
  // grade, such as 2, hides the widget.
  const char* name = in_grade == GRADE_A     ? "equipment/symbol/a"
                     : in_grade == GRADE_SET ? "equipment/symbol/set"
                                             : nullptr;
  if (!name) {
    pic_grade_->hide();
    return;
  }
  auto tex = image_manager::getInstance().get_texture_from_atlas(image_manager::TEXTURE_ATLAS_COMMON, name);
  if (!tex) return;  // the symbol stays as it was
  if (in_grade == GRADE_A)
    pic_grade_->set_position(59, 0);
  else
    pic_grade_->set_position(53, -3);
  pic_grade_->set_pic_using_texture(tex);
  pic_grade_->show();
}

void pic_equipment_with_bg::set_symbol(int32_t in_equipment_index) {
  const std::string path = logic::services::equipment().get_symbol_armor_path(in_equipment_index);
  if (path.empty()) {
    // A reset also cancels a symbol still loading for the previous item, which could otherwise
    // appear on this one.
    pic_symbol_->reset();
    return;
  }
  // A symbol that fails to load simply stays empty.
  pic_symbol_->set_pic_using_url("", path);
}

void pic_equipment_with_bg::on_pic_loaded() {
  is_loaded_ = true;
  if (is_ani_) start_ani();
}

bool pic_equipment_with_bg::show_ani() {
  if (is_disposed()) return false;
  // The wish is recorded before the loaded test, because on_pic_loaded reads it when the picture
  // comes later.
  is_ani_ = true;
  if (!is_loaded_) return false;
  start_ani();
  return true;
}

void pic_equipment_with_bg::start_ani() {
  // A second start for the same picture replaces the first fade of each child.
  stop_tweens();
  std::weak_ptr<display_object> weak = weak_from_this();
  // Three fades of equal length run, but just the item picture's reports the end, so one reveal
  // sends one event.
  tween_clock().tween_to(pic_, SHOW_ANI_TIME)->fade_to(1).on_complete(platform::weak_call(weak, [this](auto&) {
    if (is_disposed()) return;
    // Cleared before the event, so a listener that calls show_ani again does not have its new
    // request wiped. Until then the flag stays true, and a picture set during the fade starts the
    // fade afresh.
    is_ani_ = false;
    dispatch_event_with(EVENT_SHOW_ANI_COMPLETE);
  }));
  tween_clock().tween_to(pic_grade_, SHOW_ANI_TIME)->fade_to(1);
  tween_clock().tween_to(pic_symbol_, SHOW_ANI_TIME)->fade_to(1);
}

bool pic_equipment_with_bg::hidden_for_ani() {
  // One test covers the three widgets, since build creates them together and dispose clears them
  // together.
  if (!pic_) return false;
  pic_->set_alpha(0);
  pic_grade_->set_alpha(0);
  pic_symbol_->set_alpha(0);
  return true;
}

void pic_equipment_with_bg::set_touchable(bool in_v) {
  display_object::set_touchable(in_v);
  if (pic_bg_) pic_bg_->set_touchable(in_v);
}

void pic_equipment_with_bg::stop_tweens() {
  for (const auto& child : {pic_, pic_grade_, pic_symbol_})
    if (child) tween_clock().remove_tweens(child);
}

void pic_equipment_with_bg::dispose() {
  if (is_disposed()) return;
  // Tweens are removed by their target, so this must happen while the child pointers are still
  // set.
  stop_tweens();
  pic_bg_ = kit::clear_sprite(pic_bg_);
  pic_ = kit::clear_sprite(pic_);
  pic_grade_ = kit::clear_sprite(pic_grade_);
  pic_symbol_ = kit::clear_sprite(pic_symbol_);
  is_loaded_ = is_ani_ = false;
  equipment_index_ = -1;
  display_object_container::dispose();
}

}  // namespace vesk::ui::common::pic
