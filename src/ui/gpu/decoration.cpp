/*
 * Builds a skeletal node in two steps. init starts the load through an armature set, and
 * onLoadedAramture then adds the clip and makes body_, whose existence the other methods take to
 * mean loaded. Until then start_ani only stores a name in reserved_ani_. Completions come back
 * from body_ through onCompleteAni and leave as an event, and clear takes the body down before the
 * set.
 */
#include "ui/gpu/decoration.h"

#include "common_lib/skeleton_loader/skeleton_factory.h"
#include "conf.h"
#include "logic/enums.h"
#include "logic/game/game_etc_manager.h"
#include "platform/display/skeleton/armature_display.h"
#include "ui/gpu/body_abstract.h"
#include "ui/util/skeleton/armature_set.h"

namespace vesk::ui::gpu {

using util::skeleton::armature_set;

std::shared_ptr<decoration> decoration::create(const std::string& in_file_name, const std::string& in_armature_name,
                                               bool in_touch, const std::string& in_init_bone_name,
                                               const std::string& in_init_texture_name, bool in_play_after_init,
                                               bool in_need_push_loader) {
  return platform::make_node<decoration>(in_file_name, in_armature_name, in_touch, in_init_bone_name,
                                         in_init_texture_name, in_play_after_init, in_need_push_loader);
}

decoration::decoration(const std::string& in_file_name, const std::string& in_armature_name, bool in_touch,
                       const std::string& in_init_bone_name, const std::string& in_init_texture_name,
                       bool in_play_after_init, bool in_need_push_loader)
    : filename_(conf::cdnurl() + logic::enums::IMG_BASE_PATH + in_file_name + ".skpack"),
      armature_name_(in_armature_name),
      is_enable_touch_ani_(in_touch),
      init_bone_name_(in_init_bone_name),
      init_texture_name_(in_init_texture_name),
      play_after_init_(in_play_after_init),
      need_push_loader_(in_need_push_loader) {
  set_touchable(in_touch);
}

decoration::~decoration() = default;

void decoration::init() {
  // Loads once; after clear the empty name keeps a new load from starting.
  if (armature_set_ || armature_name_.empty()) return;
  armature_set_ = std::make_shared<util::skeleton::armature_set>();
  // Listens before the load is asked for, so that a load completing at once is heard too.
  loaded_listener_ = platform::listen(*armature_set_, util::skeleton::armature_set::EVENT_LOADED,
                                      [this](const platform::common_event&) { onLoadedAramture(); });
  armature_set_->init_using_loader(filename_, armature_name_);
  // If the load completed inside the call above, a listener may have cleared this node, so
  // armature_set_ is tested again.
  if (need_push_loader_ && armature_set_)
    logic::game::game_etc_manager::getInstance().dispatch_push_db_loader_data(filename_, armature_name_);
}

void decoration::onLoadedAramture() {
  // A repeated loaded event must not add the clip and the body twice.
  if (!armature_set_ || body_) return;
  loaded_listener_.reset();
  if (armature_set_->armatureClip()) add_child(armature_set_->armatureClip());
  // The callback holds the node weakly: a strong pointer inside body_, which the node owns, would
  // form a cycle and keep both alive.
  std::weak_ptr<display_object> weak = weak_from_this();
  body_ = std::make_unique<body_abstract>(armature_set_.get(),
                                          &common_lib::skeleton_loader::skeleton_factory::getInstance(),
                                          [weak](const std::string& in_name) {
                                            if (auto self = std::static_pointer_cast<decoration>(weak.lock()))
                                              self->onCompleteAni(in_name);
                                          });
  // The reserved name starts unforced, whatever in_force was given when it was reserved. With
  // play_after_init_ and no reservation, an empty name is passed on.
  if (play_after_init_ || !reserved_ani_.empty()) start_ani(std::string(reserved_ani_));
  init_contents();
  // Set after init_contents, so this picture wins over one an override puts on the same bone.
  if (!init_bone_name_.empty() && !init_texture_name_.empty()) set_texture(init_bone_name_, init_texture_name_);
  // Sent last, so a listener finds the body made and the initial animation and picture already
  // requested.
  dispatch_bubbling_event(platform::common_event(EVENT_LOADED, this), false);
}

bool decoration::set_rect_info(double in_x, double in_y, double in_scale_x, double in_scale_y) {
  // Kept so that reset_rect can bring the node back here after it was moved or scaled.
  origin_x_ = in_x;
  origin_y_ = in_y;
  origin_scale_x_ = in_scale_x;
  origin_scale_y_ = in_scale_y;
  return reset_rect();
}

bool decoration::reset_rect() {
  set_position(static_cast<float>(origin_x_), static_cast<float>(origin_y_));
  set_scale_x(static_cast<float>(origin_scale_x_));
  set_scale_y(static_cast<float>(origin_scale_y_));
  return true;
}

bool decoration::set_visible_deco(bool in_visible) {
  if (in_visible)
    show();
  else
    hide();
  return true;
}

bool decoration::start_ani(const std::string& in_name, bool in_force) {
  // Only the latest name is kept, without in_force; false here means deferred, not refused.
  if (!body_) {
    reserved_ani_ = in_name;
    return false;
  }
  const std::string name = in_name;  // in_name may be the reservation itself
  reserved_ani_.clear();
  return body_->start_ani(name, in_force);
}

bool decoration::show(const std::string& in_name, bool in_force) {
  // The node becomes visible even if the animation is only reserved or refused, hence the constant
  // result.
  start_ani(in_name, in_force);
  set_visible(true);
  return true;
}

bool decoration::hide() {
  // Otherwise a node hidden before its load ended would still start the reserved animation.
  reserved_ani_.clear();
  if (body_) body_->stop_ani();
  set_visible(false);
  return true;
}

void decoration::onCompleteAni(const std::string& in_name) {
  dispatch_bubbling_event(platform::common_event(EVENT_ANI_COMPLETE, decoration_complete_info{this, in_name}), false);
}

bool decoration::clear(bool in_remove_from_cache) {
  remove_event_listeners();
  // body_ holds a plain pointer to the armature set and listens to it, so it goes first.
  if (body_) {
    body_->clear();
    body_.reset();
  }
  if (armature_set_) {
    armature_set_->clear(in_remove_from_cache);
    armature_set_.reset();
  }
  filename_.clear();
  armature_name_.clear();
  init_bone_name_.clear();
  init_texture_name_.clear();
  reserved_ani_.clear();
  is_enable_touch_ani_ = false;
  play_after_init_ = true;
  return true;
}

bool decoration::set_texture(const std::string& in_bone, const std::string& in_texture) {
  return body_ && body_->set_texture(in_bone, in_texture);
}

bool decoration::set_fps(double in_fps) { return armature_set_ && armature_set_->set_fps(in_fps); }

std::string decoration::ani_name() const { return armature_set_ ? armature_set_->ani_name() : ""; }

void decoration::dispose() {
  if (is_disposed()) return;
  clear(true);
  platform::display_object_container::dispose();
}

}  // namespace vesk::ui::gpu
