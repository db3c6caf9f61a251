/*
 * Builds a boss part from two data rows, its own for hit box and armature and its owner's for
 * scale, name and base stats. Once the armature has loaded, the handler attaches the body, enters
 * idle and reports to the owner. Questions about hp, death, skill and gauge go to the owner
 * through a weak reference that is locked again on each call, so the part keeps no copy that could
 * fall out of step.
 */
#include "obj/monster_big/ui/part/monster_big_obj.h"

#include "obj/monster_big/logic/data/monster_big_data.h"
#include "obj/monster_big/logic/part/data/monster_big_obj_data.h"
#include "obj/monster_big/logic/part/util/monster_big_obj_manager.h"
#include "obj/monster_big/logic/util/monster_big_manager.h"
#include "obj/monster_big/ui/monster_big.h"
#include "obj/monster_big/ui/part/monster_big_obj_brain.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/model/unit_model_abstract.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_manager.h"

namespace vesk::obj::monster_big::ui::part {

using ::vesk::obj::unit::unit_enum;

monster_big_obj::monster_big_obj(int in_id, int in_index, int in_team, bool in_is_for_ui,
                                 const std::shared_ptr<::vesk::obj::monster_big::ui::monster_big>& in_owner)
    : unit_kind(in_id, in_index, in_team, 0, -1, -1, in_is_for_ui), owner_(in_owner) {
  set_touchable(false);
}

// The owner must be alive and both rows must have base stats; otherwise init fails before a model
// or brain is made.
bool monster_big_obj::init() {
  if (!unit::init()) return false;
  auto boss = owner();
  if (!boss) return false;
  auto part_row = ::vesk::obj::monster_big::logic::part::util::monster_big_obj_manager::getInstance().get_data(index_);
  auto owner_row = ::vesk::obj::monster_big::logic::util::monster_big_manager::getInstance().get_data(boss->index());
  if (!part_row || !owner_row || !part_row->base_stat() || !owner_row->base_stat()) return false;
  const auto& owner_base = *owner_row->base_stat();
  const auto& part_base = *part_row->base_stat();
  const double scale = owner_base.origin_scale();
  init_model(scale);
  add_model();
  init_brain(owner_row->name(), owner_row->name_sub_type());
  add_event();
  data()->set_base_info(&owner_base);
  // The stored size is multiplied by the owner's scale, so a width of 200 at scale 0.5 gives a box
  // 100 wide. The model below gets the same figures unscaled.
  set_rect(part_base.offset_width() * scale, part_base.offset_height() * scale);
  armature_name_ = part_row->armature_name();
  auto& units = ::vesk::obj::unit::unit_manager::getInstance();
  if (model_)
    model_->init_armature_set(units.get_file_path(unit_type(), index_, armature_name_), armature_name_,
                              part_base.offset_x(), part_base.offset_y(), part_base.offset_width(),
                              part_base.offset_height());
  units.add_db_name(armature_name_);
  hide(false);
  return true;
}

void monster_big_obj::init_brain(const std::string& in_name, int in_name_sub_type) {
  brain_ = std::make_unique<monster_big_obj_brain>(this, in_name, in_name_sub_type, team_);
  brain_->init();
}

void monster_big_obj::onLoadedArmatureSet(const platform::common_event&) {
  if (!model_) return;
  model_->init_body(this);
  if (brain_) brain_->change_state(unit_enum::STATE_IDLE);
  // Virtual, so a mirrored hand puts its own direction back here, before the part reports itself
  // loaded.
  reset_model_scale();
  did_init_ = true;
  // The owner counts the report.
  dispatch_loaded_later();
}

bool monster_big_obj::refresh_hp_gauge() {
  auto boss = owner();
  return boss && boss->refresh_hp_gauge();
}

bool monster_big_obj::ani_skill() { return model_ && model_->ani_skill(); }

// Casts nothing itself; it only answers whether a living owner stands behind the part.
bool monster_big_obj::use_skill() {
  auto boss = owner();
  return boss && !boss->is_dead();
}

// Force skips the cooldown but not the need for a skill: with index -1 even a forced start is
// refused.
bool monster_big_obj::set_skill_state(bool in_is_force) {
  auto boss = owner();
  if (!boss || boss->skill_index() == -1) return false;
  if (!in_is_force && !boss->is_skill_cooltime_ok()) return false;
  return unit::set_skill_state(in_is_force);
}

// The owner is released first, so whatever asks the part during unit::dispose already finds it
// dead with 0 hp.
void monster_big_obj::dispose() {
  owner_.reset();
  origin_pos_x_ = 0;
  origin_pos_y_ = 0;
  unit::dispose();
}

bool monster_big_obj::is_skill_cooltime_ok() const {
  auto boss = owner();
  return boss && boss->is_skill_cooltime_ok();
}
// A missing owner counts as dead, so a part left behind does not pass for a living unit.
bool monster_big_obj::is_dead() const {
  auto boss = owner();
  return !boss || boss->is_dead();
}
double monster_big_obj::hp() const {
  auto boss = owner();
  return boss ? boss->hp() : 0;
}
int monster_big_obj::skill_index() const {
  auto boss = owner();
  return boss ? boss->skill_index() : -1;
}
// A hit of 30 on one hand and 20 on the other become two calls on the same boss.
bool monster_big_obj::sub_hp(double in_value) {
  auto boss = owner();
  return boss && boss->sub_hp(in_value);
}
bool monster_big_obj::is_boss() const {
  auto boss = owner();
  return boss && boss->is_boss();
}
bool monster_big_obj::is_enable_attack_sky() const {
  auto boss = owner();
  return boss && boss->is_enable_attack_sky();
}

bool monster_big_obj::set_origin_pos(double in_x, double in_y) {
  origin_pos_x_ = in_x;
  origin_pos_y_ = in_y;
  return reset_pos();
}

// Sets absolute coordinates, so repeated calls do not add up.
bool monster_big_obj::reset_pos() {
  set_x(static_cast<float>(origin_pos_x_));
  set_y(static_cast<float>(origin_pos_y_));
  return true;
}

std::shared_ptr<::vesk::obj::unit::unit> monster_big_obj::owner_unit() const { return owner(); }

}  // namespace vesk::obj::monster_big::ui::part
