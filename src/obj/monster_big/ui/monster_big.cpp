/*
 * Runs a boss made of a body and the parts in items_, with util_monster_big_ passing commands such
 * as move, hide and tint on to the parts. init reads the row for index_ and sets up the armature;
 * a count of pending loads then holds back the loaded event until body and parts have reported.
 * reset fills the stats and arms the cooldowns, update watches for death, and model events cast
 * and end the unique ability. Calls that forward to the parts return false while util_monster_big_
 * is null, that is before init and after dispose.
 */
#include "obj/monster_big/ui/monster_big.h"

#include <algorithm>
#include <cmath>

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "logic/ability/ability_container.h"
#include "logic/battle/battle_manager.h"
#include "logic/enums.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "obj/monster_big/logic/data/monster_big_data.h"
#include "obj/monster_big/logic/util/monster_big_manager.h"
#include "obj/monster_big/ui/part/monster_big_obj.h"
#include "obj/monster_big/ui/util/util_monster_big.h"
#include "obj/team/team_abstract.h"
#include "obj/unit/cooltime/cooltime_enum.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/model/unit_model_abstract.h"
#include "obj/unit/stat/stat_manager.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/state/brain_abstract.h"
#include "obj/unit/state/state_dead.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_manager.h"
#include "platform/core/clock.h"
#include "platform/core/event_loop.h"

namespace vesk::obj::monster_big::ui {

namespace {

using ::vesk::obj::unit::unit_enum;
using ::vesk::obj::unit::cooltime::cooltime_enum;

constexpr int TUTORIAL_INTRO = 1;
constexpr int TUTORIAL_TRIAL_INTRO = 31;
constexpr const char* EVENT_UNIQUE_ABILITY = "unique_ability";
constexpr const char* EVENT_UNIQUE_ABILITY_END = "unique_ability_end";

int current_stage() { return static_cast<int>(common_lib::stage::stage_manager::getInstance().current_stage_id()); }

}  // namespace

monster_big::monster_big(int in_index, logic::data::monster_big_layer_data in_layer_data, int in_lv, bool in_is_for_ui)
    : unit_kind(DEFAULT_ID, in_index, unit_enum::TEAM_ENEMY, 0, -1, -1, in_is_for_ui),
      layer_data_(std::move(in_layer_data)),
      temp_lv_(in_lv) {
  set_touchable(false);
}

monster_big::~monster_big() = default;

bool monster_big::init() {
  if (!unit::init()) return false;
  auto row = logic::util::monster_big_manager::getInstance().get_data(index_);
  if (!row || !row->base_stat()) return false;
  const auto& base = *row->base_stat();
  type_ = row->type();
  const double scale = base.origin_scale();
  // Parts belong to derived classes, which add them after this init has returned.
  items_.clear();
  util_monster_big_ = std::make_unique<util::util_monster_big>();
  init_using_base_stat(base, scale, row->name(), row->name_sub_type());
  data()->set_lv_info(temp_lv_, 0, 0, 0);
  reset_last_item_id();
  is_enable_attack_sky_ = check_enable_attack_sky();
  armature_name_ = row->armature_name();
  auto& units = ::vesk::obj::unit::unit_manager::getInstance();
  if (model_)
    model_->init_armature_set(units.get_file_path(unit_type(), index_, armature_name_), armature_name_, base.offset_x(),
                              base.offset_y(), base.offset_width(), base.offset_height());
  units.add_db_name(armature_name_);
  // The boss stays hidden while it loads; sub_loading_items_count decides whether to show it once
  // nothing is pending.
  hide(false);
  return true;
}

bool monster_big::add_model_event() {
  if (!unit::add_model_event()) return false;
  // Cleared first so that a repeated call does not leave two listeners, which would cast the
  // ability twice for one event.
  unique_ability_listeners_.clear();
  unique_ability_listeners_.push_back(platform::listen(
      *model_, EVENT_UNIQUE_ABILITY, [this](const platform::common_event& in_e) { onUniqueAbility(in_e); }));
  unique_ability_listeners_.push_back(platform::listen(
      *model_, EVENT_UNIQUE_ABILITY_END, [this](const platform::common_event& in_e) { onUniqueAbilityEnd(in_e); }));
  return true;
}

bool monster_big::remove_model_event() {
  unique_ability_listeners_.clear();
  return unit::remove_model_event();
}

void monster_big::onLoadedArmatureSet(const platform::common_event&) {
  if (!model_) return;
  did_init_ = true;
  model_->init_body(this);
  set_idle();
  reset_model_scale();
  // Takes off the one that add_body_and_items added for the body.
  sub_loading_items_count();
}

void monster_big::listen_item_loaded(const part_ptr& in_part) {
  item_listeners_.push_back(platform::listen(*in_part, unit_enum::EVENT_LOADED,
                                             [this](const platform::common_event& in_e) { onLoadedObj(in_e); }));
}

void monster_big::onLoadedObj(const platform::common_event&) { sub_loading_items_count(); }

// Called once for the body and once for each loaded part. With two hands the count goes 3, 2, 1,
// 0, and only the last call gets past the check to announce the boss and show it. In the one stage
// tested below it is announced but kept hidden.
void monster_big::sub_loading_items_count() {
  --loading_items_count_;
  if (loading_items_count_ > 0) return;
  loading_items_count_ = 0;
  item_listeners_.clear();
  dispatch_loaded();
  if (current_stage() == common_lib::stage::stage_enum::ID_DUNGEON_BOLTERON) {
    hide(false);
  } else {
    show(true);
  }
}

bool monster_big::set_model_dir(int, int) {
  // The body's art is never mirrored.
  return model_ && model_->set_dir(unit_enum::DIR_RIGHT, unit_enum::DIR_RIGHT);
}

bool monster_big::reset_model_scale() {
  return model_ && model_->reset_scale(unit_enum::DIR_RIGHT, unit_enum::DIR_RIGHT);
}

// Rebuilds the stats in layers: the row's base values, then the level, then the boss's own and the
// global abilities, then the buffs. Each layer works on the result of those before it, so the
// order matters. It returns false without a row, base stats or the parts helper.
bool monster_big::reset() {
  if (!util_monster_big_) return false;
  auto row = logic::util::monster_big_manager::getInstance().get_data(index_);
  if (!row || !row->base_stat() || !unit::reset()) return false;
  auto* st = stat();
  if (!st) return false;
  st->reset();
  st->set_using_base_stat(row->base_stat());
  ::vesk::obj::unit::stat::stat_manager::getInstance().refresh_stat(st, row->base_stat(), temp_lv_, 0, -1, 0);
  const int stage = current_stage();
  if (auto* abilities = ability_data()) {
    abilities->reset();
    if (const auto* own = row->ability_data()) abilities->refresh_ability(own, false);
    ::vesk::obj::unit::unit_manager::getInstance().refresh_global_buff_ability(this, stage);
  }
  ::vesk::obj::unit::unit_manager::getInstance().refresh_buff_stat(team_, stage, unit_type(), index_, st,
                                                                   ability_data());
  // HP is read only after every refresh; taken earlier, it would miss what the buffs changed.
  data()->reset_hp(st->hp());
  print_stat();
  reset_unit_attack();
  add_skill_cooltime();
  add_attack_cooltime();
  add_ability_cooltime();
  util_monster_big_->reset(&items_);
  ::vesk::logic::battle::battle_manager::getInstance().dispatch_init_boss_gauge(shared_unit());
  return true;
}

bool monster_big::update(double in_elapsed, bool in_need_update_cooltime) {
  if (need_dispose_) return false;
  // A dead boss goes on updating while its brain is in the death animation state, so that the
  // animation can run. In any other state it is removed here, and the need_dispose_ flag set by
  // set_dead stops the following updates at the first check.
  if (is_dead() && !(brain_ && brain_->is_dead_ani_state())) {
    set_dead();
    return false;
  }
  return unit::update(in_elapsed, in_need_update_cooltime);
}

bool monster_big::cooltime_end(int in_type, int in_id) {
  if (in_type != cooltime_enum::TYPE_SKILL) return unit::cooltime_end(in_type, in_id);
  // A refused skill, for example during a unique ability, arms the cooldown again so that it is
  // tried later instead of being lost. The end counts as handled either way.
  if (!set_skill_state()) add_skill_cooltime();
  return true;
}

// Hits are refused during the skill, appear, hand-ready and unique ability states. Without a brain
// the state cannot be known, and the boss then counts as not hurtable.
bool monster_big::is_hurt_enable() const {
  if (!unit::is_hurt_enable() || !brain_) return false;
  const int s = brain_->current_state_type();
  return s != unit_enum::STATE_USE_SKILL && s != unit_enum::STATE_APPEAR && s != unit_enum::STATE_HAND_READY &&
         s != unit_enum::STATE_UNIQUE_ABILITY;
}

bool monster_big::sub_hp(double in_value) {
  if (!unit::sub_hp(in_value)) return false;
  auto& tutorials = ::vesk::logic::services::tutorial();
  // The fatal hit is taken first and then undone: with a maximum of 5000, HP goes back to 50, so
  // the next update does not find the boss dead.
  if (is_dead() && (tutorials.is_playing(TUTORIAL_INTRO) || tutorials.is_playing(TUTORIAL_TRIAL_INTRO))) {
    // The boss of a battle tutorial cannot fall.
    data()->set_hp(data()->max_hp() * 0.01);
    refresh_hp_gauge();
  }
  return true;
}

bool monster_big::set_dead() {
  // need_dispose_ is set at the end, so a second call stops here and neither the removal nor the
  // reward is repeated.
  if (need_dispose_ || !brain_ || !is_dead()) return false;
  auto& bm = ::vesk::logic::battle::battle_manager::getInstance();
  auto self = shared_unit();
  bm.dispatch_unit_remove(self, false);
  // Copied into locals because the timer fires later, when the boss may already be disposed; the
  // callback therefore captures values and not this.
  const int index = index_;
  const double cx = center_x();
  const double cy = center_y();
  const double w = width();
  platform::event_loop::getInstance().set_timeout(
      [index, cx, cy, w] {
        ::vesk::logic::battle::battle_manager::getInstance().dispatch_dead(4, index, cx, cy, unit_enum::TEAM_ENEMY, -1,
                                                                           w);
      },
      1);
  ::vesk::obj::unit::state::state_dead::check_make_reward(*this);
  need_dispose_ = true;
  return true;
}

// The result says only that the parts helper exists, not that anything began to move. reset_target
// and set_idle answer the same way.
bool monster_big::start_move() {
  if (!util_monster_big_) return false;
  unit::start_move();
  util_monster_big_->start_move(&items_);
  return true;
}

bool monster_big::reset_target() {
  if (!util_monster_big_) return false;
  unit::reset_target();
  util_monster_big_->reset_target(&items_);
  return true;
}

bool monster_big::set_idle() {
  if (!util_monster_big_) return false;
  unit::set_idle();
  util_monster_big_->set_idle(&items_);
  return true;
}

bool monster_big::ani_tint(unsigned in_color, double in_duration, double in_value, bool in_is_force, bool in_is_restore,
                           bool in_is_reset_after) {
  if (!util_monster_big_) return false;
  // The parts are tinted only if the body accepted the tint, which keeps the two alike.
  // in_is_reset_after reaches the body alone.
  if (!unit::ani_tint(in_color, in_duration, in_value, in_is_force, in_is_restore, in_is_reset_after)) return false;
  return util_monster_big_->ani_tint(&items_, in_color, in_duration, in_value, in_is_force, in_is_restore);
}

bool monster_big::hide(bool in_use_tween) {
  // Must be read before unit::hide changes it. Parts are hidden only when the body was visible
  // until now, so hiding twice does not start their tween again.
  const bool was_visible = visible();
  if (!unit::hide(in_use_tween)) return false;
  if (was_visible) hide_items(in_use_tween);
  return true;
}

bool monster_big::show_items(bool in_use_tween) {
  return util_monster_big_ && util_monster_big_->show(&items_, in_use_tween);
}
bool monster_big::hide_items(bool in_use_tween) {
  return util_monster_big_ && util_monster_big_->hide(&items_, in_use_tween);
}

bool monster_big::move(double in_dx) {
  if (in_dx == 0 || !util_monster_big_) return false;
  // Body and parts shift by the same amount, which keeps their spacing: with in_dx 10, a body at
  // 300 goes to 310 and the parts are moved by 10 too.
  set_x(static_cast<float>(x() + in_dx));
  util_monster_big_->move(&items_, in_dx);
  return true;
}

bool monster_big::add_child(const std::shared_ptr<platform::display_object_container>& in_layer,
                            const part_ptr& in_part) {
  if (!in_layer || !in_part) return false;
  in_layer->add_child(in_part);
  // A part may be listed already, as the hands are from init; a second entry would make each
  // command reach it twice.
  if (std::find(items_.begin(), items_.end(), in_part) == items_.end()) items_.push_back(in_part);
  return true;
}

bool monster_big::add_body_and_items() {
  const auto& body_layer = layer_data_.body_layer();
  if (!body_layer) return false;
  // Counted only after the layer check, so a failed call leaves no pending load behind, and before
  // the body joins the layer.
  add_loading_items_count();
  body_layer->add_child(shared_from_this());
  // The loop walks a copy because add_child may append to items_, which would invalidate the
  // iterators.
  for (const auto& part : std::vector<part_ptr>(items_)) add_child(layer_data_.obj_layer(), part);
  return true;
}

monster_big::part_ptr monster_big::get_obj_using_id(int in_id) const {
  if (in_id < 0) return nullptr;
  for (const auto& part : items_)
    if (part && part->id() == in_id) return part;
  return nullptr;
}

// Finds which halves of the field hold a player unit that can be hurt and draws one ability id
// from those halves. Returns -1 when there is no player team or no such unit.
int monster_big::get_ability_type() {
  auto side = ::vesk::logic::battle::battle_manager::getInstance().get_team(unit_enum::TEAM_MY);
  if (!side) return -1;
  const double half = ::vesk::logic::enums::MAX_WIDTH / 2;
  bool right = false;
  bool left = false;
  for (const auto& u : side->unit_items_all()) {
    if (!u || !u->is_hurt_enable()) continue;
    // Both tests include the middle: with half at 500, a unit at exactly 500 opens the abilities
    // of both sides.
    if (u->center_x() >= half) right = true;
    if (u->center_x() <= half) left = true;
  }
  std::vector<int> ids;
  if (right) add_ability_side_right(ids);
  if (left) add_ability_side_left(ids);
  if (ids.empty()) return -1;
  // Each id has the same chance. With ids {0, 2, 1, 3} and a draw of 0.6, 0.6 * 4 = 2.4 gives
  // position 2, which is id 1. The min below keeps the position inside the list even if the draw
  // were 1.
  const auto pick = static_cast<std::size_t>(std::floor(platform::random() * static_cast<double>(ids.size())));
  return ids[std::min(pick, ids.size() - 1)];
}

void monster_big::onUniqueAbilityEnd(const platform::common_event&) {
  // Clearing the type marks the ability as over; a skill that was refused because of it can start
  // again.
  ability_type_ = -1;
  set_move();
}

// Brings hidden parts back and returns true only if at least one was hidden.
bool monster_big::check_items_ready() {
  if (!is_items_hide()) return false;
  show_items(false);
  return true;
}

bool monster_big::reset_obj_pos() {
  for (const auto& part : items_)
    if (part) part->reset_pos();
  // Tells whether the list has entries, not whether a part changed position.
  return !items_.empty();
}

// One hidden part is enough for true; null entries are skipped and an empty list gives false.
bool monster_big::is_items_hide() const {
  return std::any_of(items_.begin(), items_.end(), [](const part_ptr& in_p) { return in_p && !in_p->visible(); });
}

void monster_big::dispose() {
  // Makes a repeated call harmless.
  if (is_disposed()) return;
  layer_data_.dispose();
  // Listeners go before the parts are disposed, so nothing the parts send while closing comes back
  // to this object.
  item_listeners_.clear();
  unique_ability_listeners_.clear();
  for (const auto& part : items_) {
    if (!part) continue;
    part->remove_from_parent();
    part->dispose();
  }
  items_.clear();
  util_monster_big_.reset();
  need_dispose_ = false;
  type_ = -1;
  ability_type_ = -1;
  temp_lv_ = -1;
  unit::dispose();
}

}  // namespace vesk::obj::monster_big::ui
