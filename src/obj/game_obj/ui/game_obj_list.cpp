/*
 * Creates the field objects of one side and starts them once their models are loaded. make_item()
 * builds an object, registers it, counts it in making_count_ and listens for its loaded event.
 * onLoadedUnit() then either leaves a reserved object to its side or resets it and sets it moving.
 * When the count is back at zero, the characters are sorted once for the whole batch.
 */
#include "obj/game_obj/ui/game_obj_list.h"

#include "logic/ability/ability_container.h"
#include "logic/battle/battle_manager.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "obj/game_obj/logic/data/game_obj_data.h"
#include "obj/game_obj/logic/util/game_obj_manager.h"
#include "obj/game_obj/ui/game_obj.h"
#include "obj/game_obj/ui/game_obj_factory.h"
#include "obj/team/team_abstract.h"
#include "obj/unit/data/unit_reserve_data.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_manager.h"

namespace vesk::obj::game_obj::ui {

namespace {

using ::vesk::logic::battle::battle_manager;
using ::vesk::obj::unit::unit_enum;

constexpr int TUTORIAL_INTRO = 1;
constexpr int TUTORIAL_TRIAL_INTRO = 31;
constexpr double MOVE_SPEED_MIN = 0.1;

bool is_playing_battle_tuto() {
  auto& tutorial = ::vesk::logic::services::tutorial();
  return tutorial.is_playing(TUTORIAL_INTRO) || tutorial.is_playing(TUTORIAL_TRIAL_INTRO);
}

}  // namespace

game_obj_list::game_obj_list(std::shared_ptr<platform::display_object_container> in_layer_sky,
                             std::shared_ptr<platform::display_object_container> in_layer_ground, int in_team)
    : unit_list(std::move(in_layer_sky), std::move(in_layer_ground), in_team, DEFAULT_ID),
      factory_(std::make_unique<game_obj_factory>()) {}

game_obj_list::~game_obj_list() = default;

// Makes the factory anew because clear() drops it, and make_item() returns null without one.
void game_obj_list::init() {
  unit_list::init();
  factory_ = std::make_unique<game_obj_factory>();
}

// Returns null for a negative index, a missing factory, team 0 or a failed step. The position is
// set before the object joins the list, so those told of it by the unit-add event already see it
// in place.
std::shared_ptr<game_obj> game_obj_list::make_item(
    int in_index, int in_maker_id, int in_lv, int in_reinforcement_lv, int in_transcedence_lv, int in_star, double in_x,
    double in_y, bool in_use_stat_ratio, logic::data::game_obj_make_data::stats in_unit_stats,
    logic::data::game_obj_make_data::stats in_buff_ratios, double in_live_duration, bool in_is_for_ui,
    std::any in_additional_info, bool in_is_add_child, double in_attack_hurt_damage_reduce_summon) {
  if (in_index < 0 || !factory_ || team_ == 0) return nullptr;
  // Either battle tutorial overrides the levels with 1, 0 and 0, whatever the caller passed. The
  // star count is left as given.
  if (is_playing_battle_tuto()) {
    in_lv = 1;
    in_reinforcement_lv = 0;
    in_transcedence_lv = 0;
  }
  // The constructor needs an id before the object is in the list, so the order carries the one
  // expected next. The object's id is set from next_id() only after push_item() accepts it, so a
  // refused object draws none.
  const logic::data::game_obj_make_data order(item_last_id_ + 1, in_index, in_maker_id, in_lv, in_reinforcement_lv,
                                              in_transcedence_lv, in_star, in_use_stat_ratio, in_unit_stats,
                                              in_buff_ratios, team_, in_live_duration, in_is_for_ui,
                                              std::move(in_additional_info), in_attack_hurt_damage_reduce_summon);
  auto made = factory_->make(order);
  if (!made) return nullptr;
  made->set_position(static_cast<float>(in_x), static_cast<float>(in_y));
  if (!push_item(made)) return nullptr;
  made->set_id(next_id());
  // Counted before the loaded listener is attached, so each load that is reported finds its object
  // in the count.
  ++making_count_;
  listen_loaded(made);
  battle_manager::getInstance().dispatch_unit_add(made);
  if (in_is_add_child && !add_child(made)) return nullptr;
  return made;
}

// Reserved objects have no maker (-1) and no share of stats, so their stats come from the row at
// the entry's levels. They start at 0, 0 and are kept aside instead of being added to a layer.
bool game_obj_list::make_reserved_item(const ::vesk::obj::unit::data::unit_reserve_data& in_entry) {
  auto made = make_item(in_entry.index(), -1, in_entry.lv(), in_entry.reinforcement_lv(), in_entry.transcedence_lv(),
                        in_entry.star(), 0, 0, false, {}, {}, -1, false, {}, false, 0);
  if (!made) return false;
  add_not_add_child_unit(made);
  return true;
}

void game_obj_list::onLoadedUnit(const platform::common_event& in_event) {
  const auto* payload = in_event.get<unit_ptr>();
  if (!payload || !*payload) return;
  auto loaded = std::dynamic_pointer_cast<game_obj>(*payload);
  if (!loaded) return;
  // Detached before anything else, so the start below runs once for each object.
  unlisten_loaded(loaded.get());
  auto& bm = battle_manager::getInstance();
  // Reserved objects stay counted: their side starts them once all are loaded.
  if (auto side = bm.get_team(team_); side && side->loaded_reserve_item(loaded->unit_type(), loaded->index())) return;

  // The home position is taken now, from where make_item() placed the object, before start_move()
  // can shift it.
  loaded->set_home_pos(loaded->x(), loaded->y(), false);
  // Stats must exist before the gauge is shown and the object starts to move.
  loaded->reset();
  loaded->show_hp_gauge();
  loaded->start_move();
  loaded->refresh_hp_gauge_pos();
  retarget_other_side_for_agro(*loaded);
  // With three objects loading, the count runs 2, 1, 0 and only the last one sorts. A load
  // arriving after clear_items() takes it to -1, which is set back to 0 so that the next batch
  // counts correctly.
  if (--making_count_ <= 0) {
    making_count_ = 0;
    bm.sort_character_all(::vesk::obj::unit::unit_manager::getInstance().get_unit_pos_type(loaded.get()));
  }
}

// Kills the living objects that cannot really move and tells whether there were any. The limit
// itself counts as not moving: speeds 0 and 0.1 are removed, 0.2 stays.
bool game_obj_list::remove_not_enable_move_items(bool in_need_effect) {
  bool any = false;
  // Walks a copy, so the loop holds even if dead() changes items_, and the copied pointers keep
  // the objects alive meanwhile.
  const auto snapshot = items_;
  for (const auto& u : snapshot) {
    if (!u || u->is_dead() || !u->stat() || u->stat()->move_speed() > MOVE_SPEED_MIN) continue;
    if (in_need_effect)
      battle_manager::getInstance().make_dead_effect(u->x(), u->y(), u->width(), battle_manager::FRAME_MS);
    u->dead(true);
    any = true;
  }
  return any;
}

bool game_obj_list::clear_items(bool in_is_set_null) {
  const bool done = unit_list::clear_items(in_is_set_null);
  // Objects still loading no longer count, otherwise the next batch would never reach zero and
  // would stay unsorted.
  making_count_ = 0;
  return done;
}

void game_obj_list::clear() {
  // Dropped first, so make_item() builds nothing more until init() is called again.
  factory_.reset();
  unit_list::clear();
}

}  // namespace vesk::obj::game_obj::ui
