// What the unit is and how it stands: its record's values, its brain's hp and skill, and
// the states its timers and model are in.
#include "logic/ability/ability_container.h"
#include "obj/unit/attack/unit_attack_abstract.h"
#include "obj/unit/cooltime/cooltime.h"
#include "obj/unit/cooltime/cooltime_enum.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/model/unit_model_abstract.h"
#include "obj/unit/model/unit_model_db.h"
#include "obj/unit/model/unit_model_sprite.h"
#include "obj/unit/model/util_model.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/state/brain_abstract.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"

namespace vesk::obj::unit {

namespace {
using cooltime::cooltime_enum;
}  // namespace

// Like the other readers here, this stays callable on a unit without a brain, which answers with
// an empty or neutral value.
std::string unit::name() const { return brain_ ? brain_->name() : std::string(); }

int unit::name_sub_type() const { return brain_ ? brain_->name_sub_type() : -1; }

// For this and the other whole numbers read from the data, -1 stands for having no data. Callers
// must not take it for a real level or type.
int unit::unit_sub_type() const { return data() ? data()->unit_sub_type() : -1; }

int unit::lv() const { return data() ? data()->lv() : -1; }

int unit::reinforcement_lv() const { return data() ? data()->reinforcement_lv() : -1; }

int unit::transcedence_lv() const { return data() ? data()->transcedence_lv() : -1; }

int unit::star() const { return data() ? data()->star() : -1; }

int unit::range() const { return data() ? data()->range() : -1; }

// A missing offset is 0 and not -1, so adding it to a distance changes nothing.
double unit::range_offset() const { return data() ? data()->range_offset() : 0; }

int unit::pos_type() const { return data() ? data()->pos_type() : -1; }

int unit::pos_type_origin() const { return data() ? data()->pos_type_origin() : -1; }

int unit::attack_type() const { return data() ? data()->attack_type() : -1; }

int unit::target_id() const { return data() ? data()->target_id() : -1; }

int unit::target_dir() const { return data() ? data()->target_dir() : -1; }

int unit::default_dir() const { return data() ? data()->default_dir() : -1; }

::vesk::obj::unit::data::unit_data* unit::data() const { return brain_ ? brain_->data() : nullptr; }

::vesk::obj::unit::stat::unit_stat* unit::stat() const { return brain_ ? brain_->stat() : nullptr; }

// The pointer belongs to the brain and is null without one, so callers test it before each use.
attack::unit_attack_abstract* unit::unit_attack() const { return brain_ ? brain_->unit_attack() : nullptr; }

util::ability_container* unit::ability_data() const { return brain_ ? brain_->ability_data() : nullptr; }

double unit::total_deal() const { return brain_ ? brain_->total_deal() : 0; }

// Found from the model's actual class, with the sprite tried first. Having no model and having a
// model of another class both give -1.
int unit::model_type() const {
  if (std::dynamic_pointer_cast<::vesk::obj::unit::model::unit_model_sprite>(model_))
    return unit_enum::MODEL_TYPE_SPRITE;
  if (std::dynamic_pointer_cast<::vesk::obj::unit::model::unit_model_db>(model_)) return unit_enum::MODEL_TYPE_DB;
  return -1;
}

double unit::model_scale() const { return model_ ? model_->scale() : 0; }

// The scale is handed over with the default and the target direction, so it needs the data as well
// as the model. Without either, nothing changes.
void unit::set_model_scale(double in_scale) {
  if (model_ && data()) model_->scale_ani(in_scale, data()->default_dir(), data()->target_dir());
}

// Taken from the data and not from the model, so the size is known even while no model is
// attached.
double unit::width() const { return data() ? data()->offset_width() : 0; }

double unit::height() const { return data() ? data()->offset_height() : 0; }

// The model's origin is an offset from the unit's position: with x at 100 and an origin of -12
// this gives 88. Without a model the position itself is used.
double unit::origin_x() const { return model_ ? x() + model_->origin_x() : x(); }

double unit::origin_y() const { return model_ ? y() + model_->origin_y() : y(); }

double unit::home_x() const { return brain_ ? brain_->home_x() : 0; }

double unit::home_y() const { return brain_ ? brain_->home_y() : 0; }

double unit::move_vel() const { return brain_ ? brain_->move_vel() : 0; }

bool unit::is_critical() const { return brain_ && brain_->is_critical(); }

// Ready means that no attack timer is running. A unit without a brain has no timers and so also
// counts as ready.
bool unit::is_attack_cooltime_ok() const { return !is_exist_cooltime(cooltime_enum::TYPE_ATTACK); }

// A shock holds the unit just as a stun does, so set_move and set_hurt treat the two alike.
bool unit::is_stun_ing() const {
  return is_exist_cooltime(cooltime_enum::TYPE_BUFF_STUN) || is_exist_cooltime(cooltime_enum::TYPE_BUFF_SHOCK);
}

// Read from the timer, whereas team_for_find_target goes by a buff mark to decide whom the unit
// attacks.
bool unit::is_dazzle_ing() const { return is_exist_cooltime(cooltime_enum::TYPE_BUFF_SONATA); }

bool unit::is_flat_ing() const { return is_exist_cooltime(cooltime_enum::TYPE_BUFF_FLAT); }

// This and the other buff states nearby are not stored as flags: a state lasts exactly as long as
// its timer exists, so removing the timer ends it.
bool unit::is_berserker_mode() const { return is_exist_cooltime(cooltime_enum::TYPE_BUFF_BERSERKER_MODE); }

bool unit::is_clocking() const { return is_exist_cooltime(cooltime_enum::TYPE_BUFF_CLOCKING); }

bool unit::is_shield_ing() const { return is_exist_cooltime(cooltime_enum::TYPE_BUFF_SHIELD); }

bool unit::is_shield_pet_pochi_ing() const { return is_exist_cooltime(cooltime_enum::TYPE_BUFF_SHIELD_PET_POCHI); }

bool unit::is_shield_pet_lala_ing() const { return is_exist_cooltime(cooltime_enum::TYPE_BUFF_SHIELD_PET_LALA); }

// The start of an attack has its own query and is not asked for here.
bool unit::is_ani_ing() const { return is_hurt_ani_ing() || is_skill_ani_ing() || is_attack_ani_ing(); }

bool unit::is_hurt_ani_ing() const { return model_ && model_->is_hurt_ani_ing(); }

bool unit::is_skill_ani_ing() const { return model_ && model_->is_skill_ani_ing(); }

bool unit::is_attack_ani_ing() const { return model_ && model_->is_attack_ani_ing(); }

bool unit::is_attack_start_ani_ing() const { return model_ && model_->is_attack_start_ani_ing(); }

// This is about the model's movement, while is_moving asks for the brain's state; the two are
// separate questions.
bool unit::is_model_moving() const { return model_ && model_->is_moving(); }

// The mark is kept by the movement helper and not by the model, so without that helper the unit is
// never teleporting.
bool unit::is_teleport_ing() const {
  return util_model_ &&
         util_model_->state_after_move() == ::vesk::obj::unit::model::util_model::STATE_AFTER_MOVE_TELEPORT;
}

bool unit::is_action_enable_state() const { return brain_ && brain_->is_action_enable_state(); }

bool unit::is_skill_use_state() const { return brain_ && brain_->is_skill_use_state(); }

bool unit::is_moving() const { return brain_ && brain_->is_moving_state(); }

bool unit::is_skill_cooltime_ok() const { return !is_exist_cooltime(cooltime_enum::TYPE_SKILL); }

// No brain counts as dead, so checks that refuse dead units also stop one that isn't set up.
// is_dead_ani_state, by contrast, is false in that case.
bool unit::is_dead() const { return !brain_ || brain_->is_dead(); }

bool unit::is_dead_ani_state() const { return brain_ && brain_->is_dead_ani_state(); }

double unit::hp() const { return brain_ ? brain_->hp() : 0; }

double unit::max_hp() const { return brain_ ? brain_->max_hp() : 0; }

// Without a brain the hp counts as full, which leaves add_hp nothing to do.
bool unit::is_max_hp() const { return !brain_ || brain_->is_max_hp(); }

// Whether the unit can be hit or chosen as a target; set_hurt and set_attack_target both depend on
// it. Besides being visible and alive it must have been reset once, and a clocking or flattened
// unit is out of reach until that timer ends.
bool unit::is_hurt_enable() const { return visible() && did_reset_ && !is_dead() && !is_clocking() && !is_flat_ing(); }

int unit::skill_index() const { return brain_ ? brain_->skill_index() : -1; }

// The -1 marks a missing brain, so that it isn't confused with a real chance of 0.
double unit::skill_prob() const { return brain_ ? brain_->skill_prob() : -1; }

double unit::skill_ratio() const { return brain_ ? brain_->skill_ratio() : -1; }

double unit::skill_duration() const { return brain_ ? brain_->skill_duration() : -1; }

int unit::skill_target_type() const { return brain_ ? brain_->skill_target_type() : -1; }

// Here a missing brain gives 0, unlike the -1 of get_remain_cooltime, so it reads as nothing left
// to wait for.
double unit::skill_remain_cooltime() const { return brain_ ? brain_->skill_remain_cooltime() : 0; }

}  // namespace vesk::obj::unit
