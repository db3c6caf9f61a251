/*
 * Holds the displays above a unit and passes the unit's calls on to them. The constructor makes
 * the buff marks at once, while the hp gauge, speech bubble and touch gauge wait for their init
 * calls. Until a part exists, the calls that need it answer false, null or 0. When the buff marks
 * send their dispose event, the scene sends its own, which the unit uses to hide the magic circle.
 */
#include "obj/unit/ui/ui_scene.h"

#include "obj/unit/deco/deco_parts.h"
#include "obj/unit/ui/gauge/stat_gauge_normal.h"
#include "obj/unit/ui/touch_gauge/touch_gauge.h"
#include "sound/sound_manager.h"

namespace vesk::obj::unit::ui {

std::shared_ptr<ui_scene> ui_scene::create() { return std::shared_ptr<ui_scene>(new ui_scene()); }

ui_scene::ui_scene() {
  set_touchable(false);
  buff_list_ = deco::deco_parts::make_buff_marks();
  if (!buff_list_) return;
  add_child(buff_list_);
  // The callback captures this, so the handle is kept in a member and dropped in dispose.
  buff_dispose_ = platform::listen(*buff_list_, deco::buff_marks::EVENT_DISPOSE,
                                   [this](const platform::common_event&) { dispatch_event_with(EVENT_DISPOSE); });
}

bool ui_scene::init_hp_gauge(std::shared_ptr<platform::texture> in_bg, std::shared_ptr<platform::texture> in_fill,
                             std::shared_ptr<platform::texture> in_poison, double in_x, double in_y) {
  // A second call changes nothing until clear_hp_gauge has emptied the pointer. A null poison
  // texture is not refused here.
  if (hp_gauge_ || !in_bg || !in_fill) return false;
  hp_gauge_ = gauge::stat_gauge_normal::create(std::move(in_bg), std::move(in_fill), std::move(in_poison));
  hp_gauge_->set_position(static_cast<float>(in_x), static_cast<float>(in_y));
  hp_gauge_->set_origin_y(in_y);
  // Index 0 puts the gauge beneath the children already there, such as the buff marks.
  add_child_at(hp_gauge_, 0);
  return true;
}

bool ui_scene::refresh_hp_gauge(double in_hp, double in_max_hp) {
  return hp_gauge_ && hp_gauge_->set_info(in_hp, in_max_hp);
}
bool ui_scene::show_hp_gauge() { return hp_gauge_ && hp_gauge_->show(); }
bool ui_scene::hide_hp_gauge() { return hp_gauge_ && hp_gauge_->hide(); }

bool ui_scene::hp_gauge_state_alpha() {
  if (!hp_gauge_) return false;
  hp_gauge_->set_alpha(0.3f);
  return true;
}

bool ui_scene::hp_gauge_state_normal() {
  if (!hp_gauge_) return false;
  hp_gauge_->set_alpha(1);
  return true;
}

bool ui_scene::set_normal_hp_gauge() { return hp_gauge_ && hp_gauge_->set_normal(); }
bool ui_scene::set_poison_hp_gauge() { return hp_gauge_ && hp_gauge_->set_poison(); }

bool ui_scene::refresh_hp_gauge_pos() {
  if (!hp_gauge_) return false;
  // Reset before measuring, or the push from an earlier call would count as part of the gauge's
  // own place. A gauge then measured at screen y 70 moves down by 30; one at 100 or more stays.
  hp_gauge_->reset_y();
  const float screen_y = hp_gauge_->local_to_global({0, 0}).y;
  if (screen_y < HP_GAUGE_TOP_MARGIN) hp_gauge_->set_y(hp_gauge_->y() + (HP_GAUGE_TOP_MARGIN - screen_y));
  return true;
}

bool ui_scene::clear_hp_gauge() {
  if (!hp_gauge_) return false;
  hp_gauge_->remove_from_parent(true);
  hp_gauge_.reset();
  return true;
}

bool ui_scene::init_bubble_msg(double in_x, double in_y) {
  // Only the first successful call makes the bubble; later calls just move it.
  if (!bubble_msg_) {
    bubble_msg_ = deco::deco_parts::make_speech_bubble();
    if (!bubble_msg_) return false;
    add_child(bubble_msg_);
  }
  bubble_msg_->set_position(static_cast<float>(in_x), static_cast<float>(in_y));
  return true;
}
bool ui_scene::show_bubble_msg(int in_type) { return bubble_msg_ && bubble_msg_->show(in_type); }

std::shared_ptr<platform::display_object> ui_scene::buff_get(int in_buff_type) const {
  return buff_list_ ? buff_list_->get_mark(in_buff_type) : nullptr;
}
bool ui_scene::buff_show(int in_buff_type) { return buff_list_ && buff_list_->show_buff(in_buff_type); }
bool ui_scene::buff_hide(int in_buff_type) { return buff_list_ && buff_list_->hide_buff(in_buff_type); }
bool ui_scene::buff_reset() { return buff_list_ && buff_list_->reset(); }
int ui_scene::buff_count() const { return buff_list_ ? buff_list_->buff_count() : 0; }

bool ui_scene::buff_shield_hurt() {
  if (!buff_list_) return false;
  // The order is the priority, and only the first type with a mark reacts: with marks 28 and 29
  // up, 28 plays the hit, 29 stays still and the sound plays once.
  for (int type : {TYPE_SHIELD, TYPE_SHIELD_PET_POCHI, TYPE_SHIELD_PET_LALA}) {
    if (!buff_list_->get_mark(type)) continue;
    buff_list_->hurt_ani(type);
    sound::sound_manager::getInstance().play_effect(SOUND_BUFF_WATER_SHIELD, 0.7);
    return true;
  }
  return false;
}

bool ui_scene::init_touch_gauge(std::shared_ptr<platform::texture> in_bg, double in_x, double in_y) {
  if (touch_gauge_) return false;
  touch_gauge_ = touch_gauge::touch_gauge::create(std::move(in_bg));
  touch_gauge_->set_position(static_cast<float>(in_x), static_cast<float>(in_y));
  touch_gauge_->set_visible(false);
  add_child(touch_gauge_);
  return true;
}
bool ui_scene::show_touch_gauge() { return touch_gauge_ && touch_gauge_->show(); }
bool ui_scene::hide_touch_gauge() { return touch_gauge_ && touch_gauge_->hide(); }

void ui_scene::dispose() {
  if (touch_gauge_) touch_gauge_->dispose();
  if (hp_gauge_) hp_gauge_->dispose();
  // The relay in buff_dispose_ is still in place here, so a dispose event sent by the marks during
  // this call is passed on.
  if (buff_list_) buff_list_->dispose();
  if (bubble_msg_) bubble_msg_->dispose();
  bubble_msg_.reset();
  buff_dispose_.reset();
  touch_gauge_.reset();
  hp_gauge_.reset();
  buff_list_.reset();
  unit_width_ = unit_height_ = 0;
  display_object_container::dispose();
}

}  // namespace vesk::obj::unit::ui
