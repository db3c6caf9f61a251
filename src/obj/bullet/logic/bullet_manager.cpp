/*
 * Both ends of a shot's life meet here: an attack is packed into a read-only record and announced,
 * and later such a record is turned into damage. The two make_bullet forms fill the same fields
 * and hand them to send, which refuses bad shots and dispatches EVENT_MAKE_BULLET at once or from
 * a timer. attack takes a record back, asks util_bullet for the damage type, hits the target, then
 * runs the on-hit skill and the shake. The manager keeps no list of shots; what attack needs to
 * know about one travels in its record.
 */
#include "obj/bullet/logic/bullet_manager.h"

#include "logic/battle/battle_manager.h"
#include "logic/battle/on_hit_skill.h"
#include "obj/bullet/logic/data/bullet_data.h"
#include "obj/bullet/logic/data/local_data.h"
#include "obj/bullet/logic/util/util_bullet.h"
#include "obj/unit/attack/attack_shot.h"
#include "obj/unit/stat/util/util_hurt.h"
#include "obj/unit/unit.h"
#include "platform/core/event_loop.h"

namespace vesk::obj::bullet::logic {

bullet_manager& bullet_manager::getInstance() {
  static bullet_manager instance;
  return instance;
}

bullet_manager::bullet_manager() : util_(std::make_unique<util::util_bullet>()) {}

// Defined here, where util_bullet is a complete type: the header only forward declares it, and the
// unique_ptr needs the full type to delete it.
bullet_manager::~bullet_manager() = default;

bool bullet_manager::make_bullet(const unit_ptr& in_from, const unit_ptr& in_target, double in_attack,
                                 double in_attack_origin, double in_critical_ratio, int32_t in_bullet_type,
                                 double in_start_pos_offset_x, double in_start_pos_offset_y, int32_t in_skill_index,
                                 data::bullet_obj_data::skill_effect_ptr in_skill_effect_data, double in_delay,
                                 double in_damage_add_ratio, int32_t in_knock_back_distance, bool in_use_hurt_ani,
                                 double in_splash_ratio, double in_shake_time, bool in_is_sub_attack,
                                 bool in_is_main_target, double in_delay_frame, bool in_is_skill_attack) {
  // in_delay is stored in the record for whoever receives the shot, while in_delay_frame stays
  // outside it and only postpones the event.
  data::bullet_obj_data::fields f;
  f.from = in_from;
  f.target = in_target;
  f.attack = in_attack;
  f.attack_origin = in_attack_origin;
  f.critical_ratio = in_critical_ratio;
  f.bullet_type = in_bullet_type;
  f.start_pos_offset_x = in_start_pos_offset_x;
  f.start_pos_offset_y = in_start_pos_offset_y;
  f.skill_index = in_skill_index;
  f.skill_effect_data = std::move(in_skill_effect_data);
  f.delay = in_delay;
  f.damage_add_ratio = in_damage_add_ratio;
  f.knock_back_distance = in_knock_back_distance;
  f.use_hurt_ani = in_use_hurt_ani;
  f.splash_ratio = in_splash_ratio;
  f.shake_time = in_shake_time;
  f.is_sub_attack = in_is_sub_attack;
  f.is_main_target = in_is_main_target;
  f.is_skill_attack = in_is_skill_attack;
  return send(std::move(f), in_delay_frame);
}

bool bullet_manager::make_bullet(const unit::attack::attack_shot& in_shot) {
  data::bullet_obj_data::fields f;
  f.from = in_shot.from;
  f.target = in_shot.target;
  f.attack = in_shot.attack;
  f.attack_origin = in_shot.attack_origin;
  f.critical_ratio = in_shot.critical_ratio;
  f.bullet_type = in_shot.bullet_type;
  f.start_pos_offset_x = in_shot.start_offset_x;
  f.start_pos_offset_y = in_shot.start_offset_y;
  f.skill_index = in_shot.skill_index;
  f.skill_effect_data = in_shot.skill_effect_data;
  f.delay = in_shot.delay;
  f.damage_add_ratio = in_shot.damage_add_ratio;
  f.knock_back_distance = in_shot.knock_back_distance;
  f.use_hurt_ani = in_shot.use_hurt_ani;
  f.splash_ratio = in_shot.splash_ratio;
  f.shake_time = in_shot.shake_time;
  f.is_sub_attack = in_shot.is_sub_attack;
  f.is_main_target = in_shot.is_main_target;
  f.is_skill_attack = in_shot.is_skill_attack;
  // delay_ms takes the part of in_delay_frame here; the shot's own delay has already gone into the
  // fields above.
  return send(std::move(f), in_shot.delay_ms);
}

bool bullet_manager::send(data::bullet_obj_data::fields in_fields, double in_delay_frame) {
  // The units are locked before in_fields is moved into the record, since the weak pointers in it
  // can't be relied on after that.
  auto from = in_fields.from.lock();
  auto target = in_fields.target.lock();
  // An attack of 0.5 is refused and one of exactly 1 passes. A unit that has already been
  // destroyed counts as missing, because its lock gives null.
  if (in_fields.attack < 1 || !from || !target || from == target) return false;
  auto record = std::make_shared<const data::bullet_obj_data>(std::move(in_fields));
  // With a wait of 0 or less the listeners run inside this call, before it returns. True means the
  // shot was announced or scheduled, not that it hit.
  if (in_delay_frame <= 0) {
    dispatch_event_with(EVENT_MAKE_BULLET, data::bullet_obj_ptr(record));
    return true;
  }
  // The record holds its units weakly, so a late send is safe; the stage decides then.
  platform::event_loop::getInstance().set_timeout(
      [record] { getInstance().dispatch_event_with(EVENT_MAKE_BULLET, data::bullet_obj_ptr(record)); }, in_delay_frame);
  return true;
}

bool bullet_manager::attack(const data::bullet_obj_ptr& in_data) {
  if (!in_data) return false;
  auto target = in_data->target();
  // Checked again on impact, because the target may have died or gone since send accepted the
  // shot.
  if (!target || target->is_dead()) return false;
  const int32_t damage_type = util_->get_damage_type(in_data.get());
  // May be null when the shooter is gone by the time of impact. The hit still goes ahead, with a
  // null shooter and, from get_damage_type, the normal damage type. The two local shared pointers
  // keep the units alive while hurt works on raw ones.
  auto from = in_data->from();
  unit::stat::util::util_hurt::getInstance().hurt(
      target.get(), from.get(), in_data->attack(), in_data->attack_origin(), damage_type, in_data->damage_add_ratio(),
      -1, -1, true, in_data->critical_ratio(), in_data->knock_back_distance(), in_data->use_hurt_ani(),
      in_data->splash_ratio(), in_data->is_sub_attack(), in_data->is_main_target(), -1, -1);
  // Runs after the damage, so the skill may meet a target that this very hit has killed. An index
  // of -1 means the shot carries no skill.
  if (in_data->skill_index() != -1)
    ::vesk::logic::battle::joined_on_hit_skill().run(in_data->skill_index(), in_data->skill_effect_data(), from,
                                                     target);
  if (in_data->shake_time() > 0) ::vesk::logic::battle::battle_manager::getInstance().shake(in_data->shake_time());
  return true;
}

std::shared_ptr<data::bullet_data> bullet_manager::get_data(int32_t in_bullet_type) const {
  if (in_bullet_type < 0) return nullptr;
  return data::local_data::getInstance().get_data(in_bullet_type);
}

}  // namespace vesk::obj::bullet::logic
