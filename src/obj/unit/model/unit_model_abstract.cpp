/*
 * Holds what the model kinds share: placement, scale, facing, tweens and the step from a finished
 * animation to what follows it. The displayed x scale is the logical scale times the origin scale
 * times 1 or -1 for the facing; y leaves the facing out. A derived model reports the name of a
 * finished animation to ani_complete, which starts the next one through the virtual hooks and
 * sends the unit's event. Tweens and the loaded timer outlast the call that starts them, so clear
 * and dispose cancel both.
 */
#include "obj/unit/model/unit_model_abstract.h"

#include <cmath>

#include "logic/battle/battle_manager.h"
#include "obj/unit/unit_enum.h"
#include "platform/display/anim/juggler.h"
#include "platform/display/anim/tween.h"

namespace vesk::obj::unit::model {

namespace {
// Model tweens run on the unscaled clock: their durations are divided by the game
// speed once, when they start.
platform::juggler& model_juggler() { return platform::juggler::real_time(); }
}  // namespace

unit_model_abstract::unit_model_abstract(double in_origin_scale) : origin_scale_(in_origin_scale) {
  set_touchable(false);
  set_scale(1);
}

unit_model_abstract::~unit_model_abstract() = default;

double unit_model_abstract::game_speed_divide(double in_value) const {
  return logic::battle::battle_manager::getInstance().game_speed_divide(in_value);
}

bool unit_model_abstract::init_armature_set(const std::string&, const std::string&, double, double, double, double) {
  return false;
}
bool unit_model_abstract::init_body(unit*, const std::string&, const std::string&) { return false; }

bool unit_model_abstract::set_offsets(double in_x, double in_y, double in_w, double in_h) {
  offset_x_ = in_x;
  offset_y_ = in_y;
  offset_w_ = in_w;
  offset_h_ = in_h;
  return true;
}

// With offsets (10, 20) and a 60 x 90 box, the art goes to (-40, -110): the box's bottom centre,
// (40, 110) in the art, then falls on the model's origin.
void unit_model_abstract::place_art(platform::display_object& in_art) const {
  in_art.set_position(static_cast<float>(-offset_x_ - offset_w_ * 0.5), static_cast<float>(-offset_y_ - offset_h_));
}

bool unit_model_abstract::show() {
  set_visible(true);
  return true;
}

bool unit_model_abstract::hide() {
  set_visible(false);
  return true;
}

void unit_model_abstract::set_scale(double in_value) {
  set_scale_x(static_cast<float>(in_value * origin_scale_));
  set_scale_y(static_cast<float>(in_value * origin_scale_));
}

bool unit_model_abstract::reset() {
  kill_tween();
  set_position(0, 0);
  is_moving_ = false;
  return true;
}

// The lock gives null while no shared pointer owns the model, as during destruction; nothing is
// removed then.
bool unit_model_abstract::kill_tween() {
  if (auto self = weak_from_this().lock()) model_juggler().remove_tweens(self);
  return true;
}

// Writes x alone. Logical scale 1.5, origin scale 2 and differing directions give -3, which
// mirrors the art.
bool unit_model_abstract::set_dir(int in_default_dir, int in_dir) {
  set_scale_x(static_cast<float>(scale_value_ * origin_scale_ * get_dir_value(in_default_dir, in_dir)));
  return true;
}

bool unit_model_abstract::reset_scale(int in_default_dir, int in_dir) {
  scale_value_ = 1;
  set_scale_x(static_cast<float>(origin_scale_ * get_dir_value(in_default_dir, in_dir)));
  set_scale_y(static_cast<float>(origin_scale_));
  return true;
}

bool unit_model_abstract::scale_ani(double in_value, int in_default_dir, int in_target_dir) {
  const double sx = in_value * origin_scale_ * get_dir_value(in_default_dir, in_target_dir);
  const double sy = in_value * origin_scale_;
  // Compared as floats because the display keeps its scales as floats: a double such as 0.1 would
  // never equal its stored value, and a needless tween would start.
  if (static_cast<float>(sx) == scale_x() && static_cast<float>(sy) == scale_y()) return false;
  scale_value_ = in_value;
  // Has to come before the new tween is added, since it removes all tweens of this model.
  reset();
  auto self = std::static_pointer_cast<platform::display_object>(shared_from_this());
  auto t = platform::tween::create(self, game_speed_divide(SCALE_ANI_DURATION));
  if (static_cast<float>(sx) != scale_x()) t->animate("scale_x", sx);
  if (static_cast<float>(sy) != scale_y()) t->animate("scale_y", sy);
  model_juggler().add(t);
  return true;
}

// Leaves scale_value_ alone, so a stretch in y does not change the logical scale that set_dir uses
// later.
bool unit_model_abstract::scale_y_ani(double in_value, double in_duration) {
  const double sy = in_value * origin_scale_;
  if (static_cast<float>(sy) == scale_y()) return false;
  reset();
  auto self = std::static_pointer_cast<platform::display_object>(shared_from_this());
  auto t = platform::tween::create(self, game_speed_divide(in_duration));
  t->animate("scale_y", sy);
  model_juggler().add(t);
  return true;
}

bool unit_model_abstract::load_model_complete() {
  // Weak, so that the waiting timer does not keep a released model alive.
  std::weak_ptr<platform::display_object> weak = shared_from_this();
  return timeout_obj_.set_timeout(
      [weak] {
        auto self = std::static_pointer_cast<unit_model_abstract>(weak.lock());
        if (self && !self->is_disposed()) self->dispatch_model_event(unit_enum::EVENT_LOADED_MODEL);
      },
      1);
}

bool unit_model_abstract::dispatch_model_event(const std::string& in_name, bool in_payload, bool in_has_payload) {
  if (in_has_payload) return dispatch_event_with(in_name, in_payload);
  return dispatch_event_with(in_name);
}

bool unit_model_abstract::ani_complete(const std::string& in_name) {
  using e = unit_enum;
  if (in_name.empty()) return false;
  if (in_name == e::ANI_NAME_ATTACK_START) {
    // The strike starts before the event goes out, so a listener that picks another animation has
    // the last word; in the other order the strike would replace its choice.
    ani_attack_point();
    // true: the attack may release its target after this strike.
    dispatch_model_event(e::EVENT_ATTACK, true, true);
  } else if (in_name == e::ANI_NAME_ATTACK_POINT) {
    dispatch_model_event(e::EVENT_ATTACK_ANI_END);
  } else if (in_name == e::ANI_NAME_SKILL) {
    ani_skill_point();
    dispatch_model_event(e::EVENT_SKILL);
  } else if (in_name == e::ANI_NAME_SKILL_POINT) {
    dispatch_model_event(e::EVENT_SKILL_ANI_END);
  } else if (in_name == e::ANI_NAME_DEAD) {
    dispatch_model_event(e::EVENT_DEAD_ANI_END);
  } else if (in_name == e::ANI_NAME_HURT) {
    dispatch_model_event(e::EVENT_HURT_ANI_END);
  } else if (in_name != e::ANI_NAME_READY) {  // "ready" holds its pose
    // Names without a branch above, such as walk and run, fall back to idle. After a strike, a
    // hurt or a death nothing is started here, and the listener of the event decides.
    ani_idle();
  }
  return true;
}

// Resets the fields but not the display scale, which stays as last drawn.
bool unit_model_abstract::clear(bool) {
  kill_tween();
  offset_x_ = offset_y_ = offset_w_ = offset_h_ = 0;
  scale_value_ = 1;
  origin_scale_ = 1;
  timeout_obj_.clear_timeout();
  return true;
}

void unit_model_abstract::dispose() {
  if (is_disposed()) return;
  timeout_obj_.clear_timeout();
  kill_tween();
  display_object_container::dispose();
}

}  // namespace vesk::obj::unit::model
