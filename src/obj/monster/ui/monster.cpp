/*
 * Runs one monster from two sources: the order it was made with (make_data_) and the table row of
 * its index. init sets up data, gauge, bubble and armature, and onLoadedArmatureSet attaches the
 * body and starts the brain once the armature has loaded. reset works out stats, abilities and hp
 * in that order, because each step builds on the one before. Skills, revival and the maker's
 * shield go through the shared skill services and battle manager.
 */
#include "obj/monster/ui/monster.h"

#include <algorithm>
#include <cmath>

#include "common_lib/stage/stage_manager.h"
#include "logic/ability/ability_container.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/battle/battle_manager.h"
#include "logic/services/game_note_service.h"
#include "logic/services/registry.h"
#include "logic/services/skill_service.h"
#include "obj/monster/logic/data/monster_data.h"
#include "obj/monster/logic/data/monster_enum.h"
#include "obj/monster/logic/util/monster_manager.h"
#include "obj/team/util/util_team_abstract.h"
#include "obj/unit/data/monster_reserve_data.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/model/unit_model_abstract.h"
#include "obj/unit/skill_record/local_data.h"
#include "obj/unit/skill_record/skill_data.h"
#include "obj/unit/skill_record/skill_effect_data.h"
#include "obj/unit/skill_record/skill_monster_data/skill_monster_data.h"
#include "obj/unit/stat/stat_manager.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/state/brain_abstract.h"
#include "obj/unit/ui/ui_scene.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/util/util_skill.h"

namespace vesk::obj::monster::ui {

namespace {

using logic::data::monster_enum;
using ::vesk::obj::unit::unit_enum;

constexpr int ABILITY_TELEPORT = 184;
constexpr int ABILITY_SHIELD_SUMMON_MINI_MARTIN_TYPE = 467;
constexpr int SKILL_SHIELD = 3;
constexpr int SKILL_SLOT_MONSTER = 2;
constexpr int TARGET_TYPE_MYSELF = 3;
// The speech bubble sits this far left of the unit and this far above its hit box.
constexpr double BUBBLE_X = -39.5;
constexpr double BUBBLE_GAP = 98;

int current_stage() { return static_cast<int>(common_lib::stage::stage_manager::getInstance().current_stage_id()); }

// The pointer form of any_cast gives null instead of throwing, so an order without a reservation
// answers -1, which reset_stat treats as no reserved hp.
double reserved_hp_of(const logic::data::monster_make_data& in_data) {
  if (const auto* reserve = std::any_cast<::vesk::obj::unit::data::monster_reserve_data>(&in_data.additional_info()))
    return reserve->hp();
  return -1;
}

}  // namespace

// Members are initialised in the order the class declares them, so make_data_, which moves the
// parameter away, must stay declared after the members that read it.
monster::monster(logic::data::monster_make_data in_make_data)
    : unit_kind(in_make_data.id(), in_make_data.index(), in_make_data.team(), in_make_data.make_type(),
                in_make_data.maker_id(), in_make_data.live_duration(), in_make_data.is_for_ui()),
      is_ingame_boss_(in_make_data.ingame_type() == monster_enum::INGAME_TYPE_BOSS),
      reserved_hp_(reserved_hp_of(in_make_data)),
      make_data_(std::make_unique<logic::data::monster_make_data>(std::move(in_make_data))) {
  set_touchable(false);
}

// The row is looked up anew on each call and may be null, so callers hold the result in a local
// while they use it.
std::shared_ptr<logic::data::monster_data> monster::row() const {
  return logic::util::monster_manager::getInstance().get_data(index_);
}

bool monster::init() {
  if (!make_data_) return false;
  auto record = row();
  // Row and base stat are checked before unit::init, so a monster without them fails before the
  // base unit is touched. After dispose the order is gone and init fails as well.
  if (!record || !record->base_stat()) return false;
  if (!unit::init()) return false;
  const auto& base = *record->base_stat();
  type_ = record->type();

  double scale = base.origin_scale();
  // Both dwarfs are drawn at 1.3 instead of the row's scale, but only on the enemy side and in
  // stages with the enemy_stand camera.
  if ((index_ == monster_enum::INDEX_DWARF || index_ == monster_enum::INDEX_DWARF_DARK) &&
      team_ == unit_enum::TEAM_ENEMY &&
      common_lib::stage::stage_manager::camera_mode(current_stage()) ==
          common_lib::stage::stage_camera_mode::enemy_stand)
    scale = 1.3;
  init_using_base_stat(base, scale, record->name(), record->name_sub_type());
  data()->set_lv_info(make_data_->level(), 0, 0, 0);
  init_hp_gauge();
  if (ui_) ui_->hide_hp_gauge();
  is_enable_attack_sky_ = check_enable_attack_sky();
  // Up is negative: a height of 100 puts the bubble at -198.
  if (ui_) ui_->init_bubble_msg(BUBBLE_X, -(height() + BUBBLE_GAP));
  // Loading starts last, so data, gauge and bubble are in place when onLoadedArmatureSet runs.
  init_armature_set(record->armature_name(), base);
  return true;
}

bool monster::init_armature_set(const std::string& in_file_name,
                                const ::vesk::obj::unit::stat::unit_base_stat& in_base_stat) {
  return init_armature_using_base_stat(logic::util::monster_manager::getInstance().file_path(index_, in_file_name),
                                       in_file_name, in_base_stat);
}

void monster::onLoadedArmatureSet(const platform::common_event&) {
  if (!model_) return;
  if (auto record = row()) model_->init_body(this, record->bone_name(), record->texture_name());
  if (brain_) brain_->change_state(unit_enum::STATE_IDLE);
  // Set before the loaded event is sent, so listeners find the unit initialised.
  did_init_ = true;
  dispatch_loaded_later();
}

void monster::init_hp_gauge() {
  // A boss's gauge is the stage's.
  if (!is_boss()) init_hp_gauge_of_team();
}

bool monster::reset() {
  auto record = row();
  if (!record || !unit::reset()) return false;
  reset_stat(*record);
  reset_attack_and_cooltime();
  // The stage's boss gauge is announced after reset_stat, when the boss already has its hp.
  if (is_boss()) ::vesk::logic::battle::battle_manager::getInstance().dispatch_init_boss_gauge(shared_unit());
  return true;
}

bool monster::reset_stat(const logic::data::monster_data& in_row) {
  if (!refresh_stat(in_row)) return false;
  refresh_ability(in_row);
  refresh_team_buff_stat();
  auto* st = stat();
  const int stage = current_stage();
  // Hp is filled only after abilities and team buffs were applied, so the stat's hp read here
  // includes what they add.
  data()->reset_hp(st->hp());
  // A reserved hp is taken only from 1 up to the maximum: with a maximum of 1000, 400 is used,
  // while -1, 0 and 1200 leave the unit at full hp.
  if (reserved_hp_ >= 1 && reserved_hp_ <= data()->max_hp()) data()->set_hp(reserved_hp_);
  // Enemies stand still in this camera mode. This must follow refresh_stat, which resets the sheet
  // and would bring the speed back.
  if (team_ == unit_enum::TEAM_ENEMY &&
      common_lib::stage::stage_manager::camera_mode(stage) == common_lib::stage::stage_camera_mode::enemy_stand)
    st->set_origin_move_speed(0);
  // The maker's shield is cast once the unit has its hp: a unit at 0 hp counts as dead
  // and no skill reaches it.
  check_shield_from_maker();
  return true;
}

// Picks one of three sources in order: the equipped monster skill, the stat carried by the order,
// then the row's base stat at the order's level. A skill stat that cannot be made falls through to
// the next source.
bool monster::refresh_stat(const logic::data::monster_data& in_row) {
  auto* st = stat();
  if (!st || !in_row.base_stat()) return false;
  st->reset();
  if (make_type_ == unit_enum::MAKE_TYPE_MONSTER_SKILL && refresh_stat_monster_skill()) return true;
  if (make_data_ && make_data_->stat()) return st->clone(make_data_->stat().get());
  st->set_using_base_stat(in_row.base_stat());
  return ::vesk::obj::unit::stat::stat_manager::getInstance().refresh_stat(
      st, in_row.base_stat(), make_data_ ? make_data_->level() : 1, 0, 0, 0);
}

bool monster::refresh_ability(const logic::data::monster_data& in_row) {
  if (!reset_ability_using_row(in_row.ability_data())) return false;
  can_teleport_ = ability_data()->has_ability(ABILITY_TELEPORT);
  // Applies to summons only, and only for a value above 0.
  if (make_type_ == unit_enum::MAKE_TYPE_SUMMON && make_data_ && make_data_->attack_hurt_damage_reduce_summon() > 0)
    add_summon_hurt_damage_reduce(make_data_->attack_hurt_damage_reduce_summon());
  return true;
}

bool monster::refresh_stat_monster_skill() {
  const bool is_enemy = team_ == unit_enum::TEAM_ENEMY;
  auto& skills = ::vesk::logic::services::skills();
  const int32_t skill_index = skills.get_equipped_skill_index(is_enemy, -1, SKILL_SLOT_MONSTER);
  if (skill_index < 0) return false;
  if (!skills.get_learned_skill(is_enemy, skill_index)) return false;
  const auto row = ::vesk::obj::unit::skill_record::local_data::getInstance().get_data_using_index(skill_index);
  // The equipped skill must be the one that makes this very monster. A skill whose row names
  // another index returns false, and refresh_stat goes on to its next source.
  if (!row || !row->monster_data() || row->monster_data()->monster_index() != index_) return false;
  auto made = skills.make_monster_skill_stat(skill_index, team_);
  // The values are cloned into the unit's own sheet, because the made one is released on return.
  return made && stat() && stat()->clone(made.get());
}

bool monster::check_shield_from_maker() {
  if (!make_data_ || make_data_->maker_id() < 0) return false;
  // Only these four indices can receive the shield; any other monster leaves before the maker is
  // looked up.
  if (index_ != 16 && index_ != 25 && index_ != 26 && index_ != 27) return false;
  auto* side = ::vesk::logic::battle::battle_manager::getInstance().get_util_team(team_);
  auto maker = side ? side->get_unit_using_id(make_data_->maker_id()) : nullptr;
  auto* abilities = maker ? maker->ability_data() : nullptr;
  // Each missing link, be it side, maker, abilities or the shield ability, passes on a null, so
  // the single test below covers them all. A maker that is no longer found means no shield.
  const auto* shield = abilities ? abilities->get_ability_stat_data(ABILITY_SHIELD_SUMMON_MINI_MARTIN_TYPE) : nullptr;
  if (!shield || !shield->is_enable_use(1, false)) return false;
  namespace skill = ::vesk::obj::unit::skill_record;
  const auto row = skill::local_data::getInstance().get_data_using_index(SKILL_SHIELD);
  if (!row) return false;
  auto effect = std::make_shared<const skill::skill_effect_data>(SKILL_SHIELD, 9999, 1, 1, row->buff_index(), nullptr,
                                                                 0, false, 0, 0, false);
  return ::vesk::obj::unit::util::util_skill::getInstance().use_skill_using_data(this, row.get(), std::move(effect),
                                                                                 TARGET_TYPE_MYSELF, 0, true);
}

bool monster::cooltime_end(int in_type, int in_id) { return cooltime_end_retry_skill(in_type, in_id, SKILL_RETRY_SEC); }

bool monster::set_skill_state(bool in_is_force) { return set_skill_state_after_cooltime(in_is_force); }

bool monster::ani_skill() {
  if (!model_) return false;
  // A cloaked Miguel casts at once, without moving. No target test: the skill looks for
  // its targets when it is used, and a skill state that used none waits 2 s.
  if (is_clocking_and_no_motion()) return use_skill();
  return model_->ani_skill();
}

bool monster::revival(double in_hp_ratio, bool in_is_show_notice) {
  // Only a unit at 0 hp or below can be revived, so a second call on a living one changes nothing.
  if (!data() || !stat() || hp() > 0) return false;
  // Hp comes back first, since a unit at 0 hp counts as dead in the steps that follow.
  if (!revival_hp(in_hp_ratio)) return false;
  show();
  ani_idle();
  reset_buff_for_revival();
  hp_gauge_state_alpha();
  add_skill_cooltime();
  set_normal_hp_gauge();
  add_ability_cooltime();
  reset_opponent_target();
  auto& skills = ::vesk::logic::services::skills();
  skills.berserker_mode_end(*this, -1);
  // Called after reset_buff_for_revival, so that a buff it gives is not cleared again.
  skills.invincible_after_revival(*this);
  set_move();
  dispatch_loaded();
  // The flag governs both the notice and the game note, so a silent revival leaves neither.
  if (in_is_show_notice) {
    ::vesk::logic::battle::battle_manager::getInstance().show_revival_notice(shared_unit());
    (void)::vesk::logic::services::game_notes().revival(this);
  }
  return true;
}

void monster::dispose() {
  type_ = -1;
  is_ingame_boss_ = false;
  reserved_hp_ = -1;
  // Dropping the order makes a later init return false; refresh_stat, refresh_ability and
  // check_shield_from_maker test for it too.
  make_data_.reset();
  unit::dispose();
}

}  // namespace vesk::obj::monster::ui
