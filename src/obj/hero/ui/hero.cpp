/*
 * Runs the heroine as a unit, from loading her skeleton to death, revival and disposal. Creation
 * has two halves: init prepares gauge, equipment and listener and asks for the armature, and
 * onLoadedArmatureSet later dresses the body and marks her initialised. For a battle, reset takes
 * the stats and abilities of her side's hero record and starts the skill slots over. From then on
 * cooltimes drive her: their ticks and ends arrive in two overrides, which pass revival to the
 * battle manager and skill slots to util_skill. make_data_ also serves as the mark of a live
 * heroine, since dispose clears it and calls such as reset and revival test it first.
 */
#include "obj/hero/ui/hero.h"

#include <algorithm>

#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "contents/equipment/api/equipment_events.h"
#include "contents/equipment/api/equipment_screens.h"
#include "logic/ability/ability_container.h"
#include "logic/battle/battle_manager.h"
#include "logic/enums.h"
#include "logic/game/save_data.h"
#include "logic/services/equipment_service.h"
#include "logic/services/game_note_service.h"
#include "logic/services/registry.h"
#include "logic/services/skill_service.h"
#include "obj/hero/logic/data/hero_data.h"
#include "obj/hero/logic/data/local_data.h"
#include "obj/hero/logic/hero_manager.h"
#include "obj/hero/logic/info/hero_info.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/hero/ui/brain.h"
#include "obj/hero/ui/hero_enum.h"
#include "obj/hero/ui/unit_model_hero.h"
#include "obj/hero/ui/util/util_skill.h"
#include "obj/team/team_abstract.h"
#include "obj/unit/cooltime/cooltime_enum.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/data/unit_skill_data.h"
#include "obj/unit/deco/deco_parts.h"
#include "obj/unit/model/unit_model_abstract.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/state/brain_abstract.h"
#include "obj/unit/ui/ui_scene.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_manager.h"
#include "obj/unit/util/util_ability.h"
#include "platform/core/event_loop.h"

namespace vesk::obj::hero::ui {

namespace {

using ::vesk::obj::unit::unit_enum;
namespace bm = ::vesk::logic::battle;

constexpr double MODEL_FPS = 24;
constexpr double BUBBLE_WIDTH = 79;
constexpr double BUBBLE_HEIGHT = 93;
constexpr double BUBBLE_GAP = 5;

int current_stage() { return static_cast<int>(common_lib::stage::stage_manager::getInstance().current_stage_id()); }

// Can be null, so init tests both the record and its base stat before reading them.
const logic::data::hero_data* row() { return logic::data::local_data::getInstance().get_data(); }

}  // namespace

// util_skill_ receives a plain pointer back to her; dispose makes it let go of that pointer.
hero::hero(logic::data::hero_make_data in_make_data)
    : unit_kind(in_make_data.id(), in_make_data.index(), in_make_data.team(), in_make_data.make_type(),
                in_make_data.maker_id(), in_make_data.live_duration(), in_make_data.is_for_ui()),
      make_data_(std::make_unique<logic::data::hero_make_data>(in_make_data)),
      util_skill_(std::make_unique<util::util_skill>(this)) {
  set_touchable(false);
}

hero::~hero() = default;

// True means that loading was started, not that she is ready: did_init_ is set only in
// onLoadedArmatureSet. A disposed heroine and one already initialised are refused.
bool hero::init() {
  if (!make_data_ || did_init()) return false;
  const auto* record = row();
  if (!record || !record->base_stat()) return false;
  if (!unit::init()) return false;
  const auto& base = *record->base_stat();
  init_using_base_stat(base, base.origin_scale(), record->name(), record->name_sub_type());
  // An item put on or taken off her re-dresses her model and rebuilds the stone and the
  // companions, while she follows such changes and her model exists.
  namespace eq_api = ::vesk::contents::equipment::api;
  // The handler captures a plain this, so the handle must not outlive her use; dispose drops it
  // before anything else.
  equip_listener_ = common_lib::event::listen_to(
      eq_api::screens().events(), eq_api::EQUIP, [this](const eq_api::equip_event& in_change) {
        if (in_change.unit_type != unit_enum::UNIT_TYPE_HERO || !is_refresh_auto_ || !model_) return;
        (void)reset_equip(-1);
        (void)refresh_equipment();
      });
  data()->set_lv_info(make_data_->level(), make_data_->reinforcement_level(), 0, hero_enum::STAR);
  init_hp_gauge();
  // Centres the bubble above her head, up being negative: x is -79 x 0.5 = -39.5 and, for a height
  // of 100, y is -(100 + 93 + 5) = -198.
  if (ui_) ui_->init_bubble_msg(-BUBBLE_WIDTH * 0.5, -(height() + BUBBLE_HEIGHT + BUBBLE_GAP));
  set_equipment_sub_list_pos(-base.offset_x(), -height());
  refresh_equipment();
  is_enable_attack_sky_ = true;

  // The load comes last, so that gauge, companions and listener are in place whenever
  // onLoadedArmatureSet runs.
  const auto& file_name = record->armature_name();
  init_armature_using_base_stat(
      conf::cdnurl() + ::vesk::logic::enums::IMG_BASE_PATH + "skeleton/character/" + file_name + ".skel", file_name,
      base);
  return true;
}

// The model keeps the equipment set index it is given here; without make data it gets -1.
void hero::init_model(double in_origin_scale) {
  model_ = unit_model_hero::create(in_origin_scale, team_, make_data_ ? make_data_->equipment_set_index() : -1);
}

// The brain is stored before its init runs, so code reached from that init already finds it in
// brain_.
void hero::init_brain(const std::string& in_name, int in_name_sub_type) {
  brain_ = std::make_unique<::vesk::obj::hero::ui::brain>(this, in_name, in_name_sub_type, team_);
  brain_->init();
}

void hero::init_hp_gauge() { init_hp_gauge_of_team(); }

// A team other than the player's reads the enemy side's equipment.
int hero::equipment_side() const { return team_ == unit_enum::TEAM_MY ? unit_enum::TEAM_MY : unit_enum::TEAM_ENEMY; }

// A negative index means no item. It goes on as an empty optional, which clears the stone instead
// of leaving the old one on.
bool hero::refresh_stone(int in_inventory_index) {
  return refresh_stone(in_inventory_index >= 0
                           ? ::vesk::logic::services::equipment().get_owned_item(in_inventory_index, equipment_side())
                           : std::nullopt);
}

// False reports that the stone was cleared, not that the call failed; an empty item and a base
// without a stone end the same way.
bool hero::refresh_stone(const std::optional<::vesk::logic::services::equipment_service::owned_item>& in_item) {
  if (in_item && ::vesk::contents::equipment::api::screens().is_enable_stone(in_item->base_index)) {
    (void)init_stone();
    return true;
  }
  (void)clear_stone();
  return false;
}

bool hero::refresh_equipment() {
  // Her side's equipment set in use: the armour worn decides the stone, and every worn
  // item brings the companion its record names.
  auto& items = ::vesk::contents::equipment::api::screens();
  const int side = equipment_side();
  (void)refresh_stone(items.get_inventory_index(-1, PART_ARMOR, side));
  // The stone is already up to date at this point; false only tells that there is no list to hold
  // companions.
  if (!equipment_sub_list_) return false;
  (void)equipment_sub_list_->reset();
  // The list was emptied just above, so companions of items taken off do not stay and those still
  // worn are not added twice. Parts 0 to 4 are walked, the two rings included.
  for (int part = 0; part < PART_COUNT; ++part)
    (void)refresh_equipment_sub_using_equipment_inventory_index(items.get_inventory_index(-1, part, side));
  return true;
}

// Second half of the set-up, run when the skeleton has arrived. The body needs the loaded
// armature, which is why dressing and the idle animation wait until here.
void hero::onLoadedArmatureSet(const platform::common_event&) {
  if (!model_ || !make_data_) return;
  // Her body dresses the worn items of her set (or her costume).
  model_->init_body(this);
  idle_after_load();
  did_init_ = true;
  // The model event goes out for the first load only; dispose clears the flag again.
  if (!did_load_model_) {
    did_load_model_ = true;
    dispatch_event_with(EVENT_UNIT_MODEL_LOADED);
  }
  dispatch_loaded_later();
  // A heroine shown on a screen is none of her side's reserved units.
  if (is_for_ui_) return;
  // The timer may fire after she is gone, so it holds a weak pointer. The make_data_ test covers
  // the other case, a heroine who is disposed but still referenced elsewhere.
  std::weak_ptr<::vesk::obj::unit::unit> weak = weak_unit();
  platform::event_loop::getInstance().set_timeout(
      [weak] {
        auto self = std::static_pointer_cast<hero>(weak.lock());
        if (!self || !self->make_data_) return;
        if (auto side = bm::battle_manager::getInstance().get_team(self->team()))
          side->loaded_reserve_item(unit_enum::UNIT_TYPE_HERO, hero_enum::INDEX);
      },
      10);
}

// Puts her back to the start of a battle. The steps build on one another: if the base reset or the
// stats fail, the skill slots, fps and animation are left as they were.
bool hero::reset() {
  if (!make_data_ || !unit::reset()) return false;
  set_visible(true);
  set_rotation(0);
  if (!reset_stat()) return false;
  reset_unit_attack();
  // Rebuilds the slots from the skills equipped now and starts each usable one at half its
  // cooltime.
  if (util_skill_) util_skill_->reset_skill_cooltime_all();
  add_ability_cooltime();
  set_fps(MODEL_FPS);
  show();
  ani_idle();
  return true;
}

// Her side's info recalculates itself for the current stage before its stats and abilities are
// handed to her. Each failure returns before HP and gauge are touched.
bool hero::reset_stat() {
  auto& infos = logic::info::hero_info_manager::getInstance();
  auto* record = team_ == unit_enum::TEAM_MY ? infos.info() : infos.info_enemy();
  if (!record || !record->refresh_stat(true, current_stage(), team_, -1)) return false;
  auto* st = stat();
  auto* abilities = ability_data();
  if (!st || !abilities || !record->stat()) return false;
  // Has to precede the removal below: taken later, the record's abilities would bring the
  // automatic heal back.
  take_stat_and_ability(record->stat(), record->ability_data());
  // With the heal skill equipped she heals by hand: the automatic heal leaves her copy.
  if (::vesk::logic::services::skills().is_skill_equipped(team_ != unit_enum::TEAM_MY, -1, SKILL_HEAL))
    abilities->remove_item(ABILITY_SKILL_HEAL_PRING_AUTO_USE);
  // Follows the take, so that she starts with the HP of the stats just received.
  data()->reset_hp(st->hp());
  show_hp_gauge();
  refresh_hp_gauge();
  print_stat();
  return true;
}

// The current skill is cleared before the base starts the battle, so a skill left from earlier is
// not carried in.
bool hero::battle_start() {
  reset_skill_info();
  return unit::battle_start();
}

bool hero::show_hp_gauge() { return ui_ && ui_->show_hp_gauge(); }

// Control type 0 is the automatic one. Tool mode counts as manual whatever the save says, so
// skills there need a manual request.
bool hero::is_skill_auto() const {
  if (conf::is_tool_mode()) return false;
  return ::vesk::logic::game::save_data::getInstance().battle_control_type() == 0;
}

bool hero::reset_skill_info() {
  auto* d = data();
  if (!d) return false;
  return d->reset_skill();
}

// Makes a slot's skill her current one. The slot's remaining cooltime is not copied; it stays in
// the slot table, where death and revival use it.
bool hero::set_skill_info(const ::vesk::obj::unit::data::unit_skill_data& in_item) {
  auto* d = data();
  if (!d) return false;
  d->set_skill_index(in_item.index());
  d->set_skill_ratio(in_item.ratio());
  d->set_skill_cooltime(in_item.cooltime());
  d->set_skill_duration(in_item.duration());
  d->set_skill_probability(in_item.probability());
  d->set_skill_target_type(in_item.target_type());
  return true;
}

// In seconds, after her cooltime reductions; with in_is_half the half that a battle starts with.
double hero::get_skill_cooltime(int in_slot, bool in_is_half) const {
  return util_skill_ ? util_skill_->get_skill_cooltime(in_slot, in_is_half) : -1;
}

bool hero::check_use_skill_using_skill_index(int in_skill_index, bool in_is_from_manual, bool in_is_force) {
  return util_skill_ && util_skill_->check_use_skill_using_skill_index(in_skill_index, in_is_from_manual, in_is_force);
}

bool hero::set_remain_skill_cooltime() { return util_skill_ && util_skill_->set_remain_skill_cooltime(); }

// Only restarts the idle animation; stats and equipment keep their state.
bool hero::refresh() { return ani_idle(); }

bool hero::reset_texture() { return model_ && make_data_ && model_->reset_texture(); }

bool hero::reset_equip(int in_except_type) {
  return model_ && make_data_ && model_->reset_equip(in_except_type, make_data_->equipment_set_index());
}

// The stone follows in_base_index while the dress itself comes from in_dress. The stone is set
// first, so it has changed even when the model then returns false.
bool hero::set_equip(int32_t in_base_index, const ::vesk::obj::unit::model::dress_data* in_dress) {
  if (!model_ || !make_data_ || !in_dress) return false;
  if (::vesk::contents::equipment::api::screens().is_enable_stone(in_base_index))
    (void)init_stone();
  else
    (void)clear_stone();
  return model_->set_equip(in_dress);
}

// The result is the model's answer alone; whether the stone shows is not reported.
bool hero::refresh_equipment_model(int in_inventory_index) {
  if (!model_ || !make_data_) return false;
  (void)refresh_stone(in_inventory_index);
  return model_->refresh_equipment(in_inventory_index);
}

bool hero::refresh_equipment_model_using_info(const ::vesk::logic::services::equipment_service::owned_item& in_item) {
  if (!model_ || !make_data_) return false;
  (void)refresh_stone(in_item);
  return model_->refresh_equipment_using_info(in_item);
}

bool hero::add_skill_cooltime(double in_sec) {
  // The base's default (-1) and any time below a second are refused, as is a unit
  // without a current skill.
  if (in_sec < 1 || skill_index() < 0 || !util_skill_) return false;
  // The current skill's slot runs its own cooltime type (100, 101, 102).
  const int type = logic::hero_manager::convert_skill_slot_to_cooltime_type(util_skill_->get_slot_type(skill_index()));
  if (type < 0) return false;
  // The time replaces what is left instead of being added to it: with 8 s left, a call with 5
  // leaves 5 s.
  return util_skill_->add_hero_skill_cooltime(type, in_sec);
}

// The base decides whether the cast happens. When it refuses, the slot keeps no new cooltime and
// can be tried again.
bool hero::use_skill() {
  if (!unit::use_skill()) return false;
  // The slot's full cooltime starts only once the skill has really been cast.
  if (util_skill_) util_skill_->reset_skill_cooltime_after_use_skill();
  return true;
}

bool hero::check_use_skill() { return util_skill_ && util_skill_->check_use_skill(); }

// The PvP answer of -1 comes before the abilities are looked at, so no reduction can start a
// countdown there. state_dead starts the revival cooltime only for a time above 0.
double hero::calc_revival_time() {
  if (common_lib::stage::stage_manager::is_dungeon_pvp(current_stage())) return -1;
  auto* abilities = ability_data();
  if (!abilities) return hero_enum::REVIVAL_TIME;
  // A ratio of 0.25 gives 20 - 20 x 0.25 = 15 s; a ratio of 1 gives 0, which the minimum lifts to
  // 1 s.
  const double r = abilities->get_ratio(ABILITY_HERO_REVIVAL_TIME_REDUCE, true);
  // A reduction of 100 % or more would give 0 s or less, which the countdown refuses:
  // she would stay dead for the rest of the battle.
  return std::max(REVIVAL_TIME_MIN, hero_enum::REVIVAL_TIME - hero_enum::REVIVAL_TIME * r);
}

// Sorts finished timers by type: revival and the three skill slots are handled here, the rest goes
// to the base.
bool hero::cooltime_end(int in_type, int in_id) {
  auto& battle = bm::battle_manager::getInstance();
  switch (in_type) {
    case COOLTIME_TYPE_REVIVAL:
      // She may have been revived by other means before the countdown ran out; then no further
      // revival is asked for.
      if (is_dead()) battle.dispatch_revival_hero(1, team_);
      // -1 takes the countdown off the display, which follows the player's heroine only.
      if (team_ == unit_enum::TEAM_MY) battle.dispatch_hero_revival_time_refresh(-1, team_);
      return true;
    case 100:
    case 101:
    case 102:
      // The finished slot is now ready. The check reports it to the skill buttons and, in
      // automatic control, tries a cast.
      return check_use_skill();
    default:
      return unit::cooltime_end(in_type, in_id);
  }
}

bool hero::cooltime_1sec_passed(int in_type, int in_remain_sec) {
  if (in_type == COOLTIME_TYPE_REVIVAL) {
    // The other side's countdown is not shown, so its ticks end here.
    if (team_ != unit_enum::TEAM_MY) return false;
    return bm::battle_manager::getInstance().dispatch_hero_revival_time_refresh(in_remain_sec, team_);
  }
  // A type that belongs to no slot gives a negative slot and falls through to the base.
  const int slot = logic::hero_manager::convert_cooltime_type_to_skill_slot(in_type);
  if (slot >= 0 && util_skill_) {
    const int skill = util_skill_->get_skill_index(slot);
    // The report runs one second ahead, so a tick with 4 s left sends 5 and one with 0 left sends
    // 1. The value 0 thus stays the mark of a ready skill, which util_skill sends itself.
    return skill >= 0 && util_skill_->dispatch_skill_remain_time(skill, in_remain_sec + 1, false);
  }
  return unit::cooltime_1sec_passed(in_type, in_remain_sec);
}

// Brings her back with a share of her HP. A living heroine, a disposed one and a ratio of 0 or
// less are refused before anything changes.
bool hero::revival(double in_hp_ratio, bool in_is_show_notice) {
  if (!make_data_ || !data() || !stat() || !is_dead() || in_hp_ratio <= 0) return false;
  // Must succeed before the rest of the dead state is undone, or she would act again without HP.
  if (!revival_hp(in_hp_ratio)) return false;
  unclocking();
  reset_buff_for_revival();
  // Resumes each slot from the time recorded when she died, so dying does not shorten a cooltime.
  if (util_skill_) util_skill_->reset_skill_cooltime_after_revival();
  hp_gauge_state_alpha();
  set_normal_hp_gauge();
  add_ability_cooltime();
  reset_opponent_target();
  auto& abilities = ::vesk::obj::unit::util::util_ability::getInstance();
  if (is_berserker_mode()) {
    abilities.berserker_mode_end(this, -1);
    // The mode has just been ended by hand, so its timer must not run on and end it a second time.
    remove_cooltime(::vesk::obj::unit::cooltime::cooltime_enum::TYPE_BUFF_BERSERKER_MODE);
  }
  abilities.invincible_after_revival(this);
  auto& battle = bm::battle_manager::getInstance();
  // Takes her off her side's dead under the same type and index that identify her as a unit.
  if (auto side = battle.get_team(team_)) side->remove_dead_index(unit_enum::UNIT_TYPE_HERO, hero_enum::INDEX);
  // Listeners hear of the completed revival 1 ms later, once this method has finished and she is
  // shown and moving.
  std::weak_ptr<::vesk::obj::unit::unit> weak = weak_unit();
  platform::event_loop::getInstance().set_timeout(
      [weak] {
        if (auto self = weak.lock())
          ::vesk::logic::battle::battle_manager::getInstance().dispatch_revival_complete(self);
      },
      1);
  dispatch_loaded();
  battle.dispatch_unit_add(shared_unit());
  show();
  set_move();
  // A slot that was ready at her death has no timer whose end would trigger the check, so it is
  // asked for here. It follows set_move because a cast needs a state in which she can act.
  check_use_skill();
  if (in_is_show_notice) {
    battle.show_revival_notice(shared_unit());
    (void)::vesk::logic::services::game_notes().revival(this);
  }
  return true;
}

// The listener goes first, so no equipment change reaches a half-disposed heroine. util_skill_ is
// emptied rather than deleted, which keeps the pointer from skill_slots valid until she is
// destroyed. The base is disposed last.
void hero::dispose() {
  equip_listener_.reset();
  did_load_model_ = false;
  make_data_.reset();
  if (util_skill_) util_skill_->dispose();
  unit::dispose();
}

}  // namespace vesk::obj::hero::ui
