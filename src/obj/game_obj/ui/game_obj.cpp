/*
 * Brings a field object to life from its build order and table row, in two stages. init() sets up
 * the unit, its levels and its model request, and onLoadedArmatureSet() finishes the body and
 * reports the object as loaded. reset() then works out the fighting stats, and relies on the stat
 * and data objects being there. The build order is kept until dispose(), since each reset reads it
 * again.
 */
#include "obj/game_obj/ui/game_obj.h"

#include <cmath>

#include "logic/ability/ability_container.h"
#include "obj/game_obj/logic/data/game_obj_data.h"
#include "obj/game_obj/logic/util/game_obj_manager.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/model/unit_model_abstract.h"
#include "obj/unit/stat/stat_manager.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/ui/ui_scene.h"

namespace vesk::obj::game_obj::ui {

namespace {

constexpr int MAKE_TYPE_SUMMON = 1;
constexpr int BUFF_ID_INFINITY = 9992;
constexpr int ABILITY_TELEPORT = 184;

// Nearest whole number, halves up.
double whole(double in_value) { return std::floor(in_value + 0.5); }

}  // namespace

// The base class reads its values from the order before make_data_ takes it over by move, which is
// sound because bases are initialised ahead of members.
game_obj::game_obj(logic::data::game_obj_make_data in_make_data)
    : unit_kind(in_make_data.id(), in_make_data.index(), in_make_data.team(), MAKE_TYPE_SUMMON, in_make_data.maker_id(),
                in_make_data.live_duration(), in_make_data.is_for_ui()),
      make_data_(std::make_unique<logic::data::game_obj_make_data>(std::move(in_make_data))) {
  set_touchable(false);
}

std::shared_ptr<logic::data::game_obj_data> game_obj::row() const {
  return logic::util::game_obj_manager::getInstance().get_data(index_);
}

// Returns false without an order, a row or a base stat. These checks run before unit::init(), so a
// bad index starts no unit setup.
bool game_obj::init() {
  if (!make_data_) return false;
  auto record = row();
  if (!record || !record->base_stat()) return false;
  if (!unit::init()) return false;
  const auto& base = *record->base_stat();
  init_using_base_stat(base, base.origin_scale(), record->name(), record->name_sub_type());
  data()->set_lv_info(make_data_->lv(), make_data_->reinforcement_lv(), make_data_->transcedence_lv(),
                      make_data_->star());
  // Asked only after the base stat and levels are in place.
  is_enable_attack_sky_ = check_enable_attack_sky();
  init_armature_set(base);
  init_hp_gauge();
  // The gauge stays hidden until the object is loaded and placed; game_obj_list shows it after the
  // first reset.
  if (ui_) ui_->hide_hp_gauge();
  return true;
}

bool game_obj::init_armature_set(const ::vesk::obj::unit::stat::unit_base_stat& in_base_stat) {
  const auto& manager = logic::util::game_obj_manager::getInstance();
  // The name is resolved once and used for both the path and the armature, so the two cannot
  // differ for a mapped pet.
  const auto file_name = manager.file_name(index_);
  return init_armature_using_base_stat(manager.file_path(index_, file_name), file_name, in_base_stat);
}

void game_obj::onLoadedArmatureSet(const platform::common_event&) {
  if (!model_) return;
  if (auto record = row()) model_->init_body(this, record->bone_name(), record->texture_name());
  // Set before the loaded event is dispatched, so listeners find the object marked as initialised.
  did_init_ = true;
  dispatch_loaded_later();
}

void game_obj::init_hp_gauge() { init_hp_gauge_of_team(); }

// The row and the order are checked before unit::reset(), so a disposed object, whose order is
// gone, is refused untouched. Attack and cooltime restart last, once the stats are settled.
bool game_obj::reset() {
  auto record = row();
  if (!record || !make_data_ || !unit::reset()) return false;
  if (!reset_stat(*record)) return false;
  reset_attack_and_cooltime();
  return true;
}

// Rebuilds the stats in layers: base stat, then origin values from the maker's share or the
// levels, then the order's buffs, the ability and the team buffs. Current hp is filled last from
// the final value, so a later step that changes hp would leave the object not quite full.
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
  // The buffs follow both branches, so they count for shared and level-based stats alike.
  st->buff_attack(order.unit_attack_buff_ratio(), BUFF_ID_INFINITY);
  st->buff_skill_attack(order.unit_skill_attack_buff_ratio(), BUFF_ID_INFINITY);
  st->buff_defence(order.unit_defence_buff_ratio(), BUFF_ID_INFINITY);
  st->buff_skill_defence(order.unit_skill_defence_buff_ratio(), BUFF_ID_INFINITY);
  st->buff_hp(order.unit_hp_buff_ratio(), BUFF_ID_INFINITY);

  reset_ability(in_row);
  refresh_team_buff_stat();
  // Keeps a weak summon alive at the start. A maker with 4 hp and a ratio of 0.1 gives 0.4, which
  // rounds to 0, and without a buff lifting it the origin hp becomes 1.
  if (st->hp() < 1) st->set_origin_hp(1);
  data()->reset_hp(st->hp());
  return true;
}

// Each value is the maker's stat at summon time times the row's ratio, rounded to a whole number.
// An attack of 250 at 0.5 gives 125, and 101 at 0.5 gives 50.5, which becomes 51. Later changes to
// the maker do not reach the object, as the order holds its own numbers.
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
  if (!reset_ability_using_row(in_row.get_ability_item(0))) return;
  // Cached here so that can_teleport() needs no ability search; the answer is as fresh as the last
  // reset.
  can_teleport_ = ability_data()->has_ability(ABILITY_TELEPORT);
  const double reduce = make_data_->attack_hurt_damage_reduce_summon();
  // Only a summoned object with a maker gets the reduction; an order with maker -1 skips it,
  // whatever its value.
  if (maker_id_ >= 0 && reduce > 0) add_summon_hurt_damage_reduce(reduce);
}

bool game_obj::cooltime_end(int in_type, int in_id) {
  return cooltime_end_retry_skill(in_type, in_id, SKILL_RETRY_SEC);
}

bool game_obj::set_skill_state(bool in_is_force) { return set_skill_state_after_cooltime(in_is_force); }

void game_obj::dispose() {
  // From here on make_data() returns null, and init() and reset() return false.
  make_data_.reset();
  unit::dispose();
}

}  // namespace vesk::obj::game_obj::ui
