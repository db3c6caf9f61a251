#include "obj/game_obj/ui/game_obj.h"

#include <cmath>

#include "common_lib/stage/stage_manager.h"
#include "logic/ability/ability_container.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/global_buff/global_buff_ability_manager.h"
#include "obj/game_obj/logic/data/game_obj_data.h"
#include "obj/game_obj/logic/util/game_obj_manager.h"
#include "obj/unit/cooltime/cooltime_enum.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/model/unit_model_abstract.h"
#include "obj/unit/stat/stat_manager.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/ui/ui_scene.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_manager.h"
#include "platform/core/event_loop.h"

namespace vesk::obj::game_obj::ui {

namespace {

using ::vesk::obj::unit::unit_enum;
using ::vesk::obj::unit::cooltime::cooltime_enum;

constexpr int MAKE_TYPE_SUMMON = 1;
constexpr int BUFF_ID_INFINITY = 9992;
constexpr int ABILITY_TELEPORT = 184;
constexpr int ABILITY_ATTACK_HURT_DAMAGE_REDUCE = 363;
constexpr int ABILITY_SUMMON_CRITICAL_PROB_ADD = 464;

int current_stage() { return static_cast<int>(common_lib::stage::stage_manager::getInstance().current_stage_id()); }

// Nearest whole number, halves up.
double whole(double in_value) { return std::floor(in_value + 0.5); }

}  // namespace

game_obj::game_obj(logic::data::game_obj_make_data in_make_data)
    : unit(in_make_data.id(), in_make_data.index(), in_make_data.team(), MAKE_TYPE_SUMMON, in_make_data.maker_id(),
           in_make_data.live_duration(), in_make_data.is_for_ui()),
      make_data_(std::make_unique<logic::data::game_obj_make_data>(std::move(in_make_data))) {
  set_touchable(false);
}

std::shared_ptr<logic::data::game_obj_data> game_obj::row() const {
  return logic::util::game_obj_manager::getInstance().get_data(index_);
}

bool game_obj::init() {
  if (!make_data_) return false;
  auto record = row();
  if (!record || !record->base_stat()) return false;
  if (!unit::init()) return false;
  const auto& base = *record->base_stat();
  const double scale = base.origin_scale();
  init_model(scale);
  add_model();
  init_brain(record->name(), record->name_sub_type());
  add_event();
  data()->set_base_info(&base);
  data()->set_lv_info(make_data_->lv(), make_data_->reinforcement_lv(), make_data_->transcedence_lv(),
                      make_data_->star());
  set_rect(base.offset_width() * scale, base.offset_height() * scale);
  is_enable_attack_sky_ = check_enable_attack_sky();
  init_armature_set(base);
  init_hp_gauge();
  if (ui_) ui_->hide_hp_gauge();
  return true;
}

bool game_obj::init_armature_set(const ::vesk::obj::unit::stat::unit_base_stat& in_base_stat) {
  const auto& manager = logic::util::game_obj_manager::getInstance();
  const auto file_name = manager.file_name(index_);
  armature_name_ = file_name;
  if (!model_) return false;
  const bool started =
      model_->init_armature_set(manager.file_path(index_, file_name), file_name, in_base_stat.offset_x(),
                                in_base_stat.offset_y(), in_base_stat.offset_width(), in_base_stat.offset_height());
  ::vesk::obj::unit::unit_manager::getInstance().add_db_name(file_name);
  return started;
}

void game_obj::onLoadedArmatureSet(const platform::common_event&) {
  if (!model_) return;
  if (auto record = row()) model_->init_body(this, record->bone_name(), record->texture_name());
  did_init_ = true;
  // The list hears "loaded" 1 ms later; an object disposed by then sends nothing.
  std::weak_ptr<::vesk::obj::unit::unit> weak = weak_unit();
  platform::event_loop::getInstance().set_timeout(
      [weak] {
        if (auto self = std::static_pointer_cast<game_obj>(weak.lock()); self && self->make_data_)
          self->dispatch_loaded();
      },
      1);
}

void game_obj::init_hp_gauge() {
  if (is_for_ui_) return;
  if (team_ == unit_enum::TEAM_MY)
    init_hp_gauge_my();
  else
    init_hp_gauge_enemy();
}

bool game_obj::reset() {
  auto record = row();
  if (!record || !make_data_ || !unit::reset()) return false;
  if (!reset_stat(*record)) return false;
  reset_unit_attack();
  const int cooltime = skill_cooltime();
  if (cooltime > 0) add_skill_cooltime(cooltime / 2.0);
  add_ability_cooltime();
  return true;
}

bool game_obj::reset_stat(const logic::data::game_obj_data& in_row) {
  auto* st = stat();
  const auto* base = in_row.base_stat();
  if (!st || !base) return false;
  st->reset();
  st->set_using_base_stat(base);
  const auto& order = *make_data_;
  if (order.use_stat_ratio())
    set_stat_using_stat_ratio(in_row);
  else
    ::vesk::obj::unit::stat::stat_manager::getInstance().refresh_stat(st, base, order.lv(), order.reinforcement_lv(),
                                                                      order.star(), order.transcedence_lv());
  st->buff_attack(order.unit_attack_buff_ratio(), BUFF_ID_INFINITY);
  st->buff_skill_attack(order.unit_skill_attack_buff_ratio(), BUFF_ID_INFINITY);
  st->buff_defence(order.unit_defence_buff_ratio(), BUFF_ID_INFINITY);
  st->buff_skill_defence(order.unit_skill_defence_buff_ratio(), BUFF_ID_INFINITY);
  st->buff_hp(order.unit_hp_buff_ratio(), BUFF_ID_INFINITY);

  reset_ability(in_row);
  const int stage = current_stage();
  if (maker_id_ == -1) {
    ::vesk::obj::unit::unit_manager::getInstance().refresh_buff_stat(team_, stage, unit_type(), index_, st,
                                                                     ability_data());
  } else {
    const double crit = ::vesk::logic::global_buff::global_buff_ability_manager::getInstance().get_ratio(
        ABILITY_SUMMON_CRITICAL_PROB_ADD, stage, team_, 999, 1, -1, -1);
    st->buff_critical_prob(crit, BUFF_ID_INFINITY);
  }
  if (st->hp() < 1) st->set_origin_hp(1);
  data()->reset_hp(st->hp());
  return true;
}

bool game_obj::set_stat_using_stat_ratio(const logic::data::game_obj_data& in_row) {
  auto* st = stat();
  if (!st) return false;
  const auto& order = *make_data_;
  st->set_origin_attack(whole(order.unit_attack() * in_row.attack_ratio()));
  st->set_origin_skill_attack(whole(order.unit_skill_attack() * in_row.skill_attack_ratio()));
  st->set_origin_defence(whole(order.unit_defence() * in_row.defence_ratio()));
  st->set_origin_skill_defence(whole(order.unit_skill_defence() * in_row.skill_defence_ratio()));
  st->set_origin_hp(whole(order.unit_hp() * in_row.hp_ratio()));
  return true;
}

void game_obj::reset_ability(const logic::data::game_obj_data& in_row) {
  auto* abilities = ability_data();
  if (!abilities) return;
  abilities->reset();
  if (const auto* own = in_row.get_ability_item(0)) abilities->refresh_ability(own, false);
  ::vesk::obj::unit::unit_manager::getInstance().refresh_global_buff_ability(this, current_stage());
  can_teleport_ = abilities->has_ability(ABILITY_TELEPORT);
  const double reduce = make_data_->attack_hurt_damage_reduce_summon();
  if (maker_id_ >= 0 && reduce > 0)
    abilities->refresh_ability(::vesk::logic::ability::ability_stat_data(ABILITY_ATTACK_HURT_DAMAGE_REDUCE, reduce, 1),
                               false);
}

bool game_obj::cooltime_end(int in_type, int in_id) {
  if (in_type != cooltime_enum::TYPE_SKILL) return unit::cooltime_end(in_type, in_id);
  if (!set_skill_state()) add_skill_cooltime(SKILL_RETRY_SEC);
  return true;
}

bool game_obj::set_skill_state(bool in_is_force) {
  if (skill_index() < 0) return false;
  if (!in_is_force && is_exist_cooltime(cooltime_enum::TYPE_SKILL)) return false;
  return unit::set_skill_state(in_is_force);
}

void game_obj::dispose() {
  make_data_.reset();
  unit::dispose();
}

}  // namespace vesk::obj::game_obj::ui
