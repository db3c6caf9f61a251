/*
 * Keeps the units of one team, gives them ids, puts them on the ground or sky layer and passes
 * team-wide commands on to each. A unit enters through add_made_unit, or through revival_opponent
 * when it changes sides. Removal through remove_item leaves a null slot in items_, which update
 * later closes, so code that reads items_ must expect nulls. Commands walk a copy of the list,
 * because a unit may add or remove others while it acts. After clear_items(true) the list refuses
 * units until init runs again.
 */
#include "obj/unit/unit_list.h"

#include <algorithm>

#include "conf.h"
#include "logic/ability/ability_container.h"
#include "logic/battle/battle_manager.h"
#include "logic/enums.h"
#include "logic/util/timeout_obj.h"
#include "logic/util/util.h"
#include "obj/team/team_abstract.h"
#include "obj/unit/cooltime/cooltime_enum.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_manager.h"
#include "obj/unit/util/util_ability.h"
#include "platform/display/display_object_container.h"
#include "ui/util/gpu/util.h"

namespace vesk::obj::unit {

namespace {
using logic::battle::battle_manager;
constexpr double RESERVED_UNIT_ADD_INTERVAL_MS = 10;
constexpr int ABILITY_AGRO = 60;
constexpr int ABILITY_AGRO_SKY = 277;
}  // namespace

unit_list::unit_list(std::shared_ptr<platform::display_object_container> in_layer_sky,
                     std::shared_ptr<platform::display_object_container> in_layer_ground, int in_team,
                     int in_item_default_id)
    : layer_sky_(std::move(in_layer_sky)),
      layer_ground_(std::move(in_layer_ground)),
      team_(in_team),
      item_last_id_(in_item_default_id),
      item_default_id_(in_item_default_id) {
  // Named with its class because a constructor does not reach a derived override; the call shows
  // which init runs.
  unit_list::init();
}

// A waiting timeout calls back into this list, so it is cancelled before the members go.
unit_list::~unit_list() {
  if (timeout_obj_) timeout_obj_->clear_timeout();
}

// Starts empty with a fresh timeout holder and ids counted from the default. Units still held are
// dropped without a removal being reported; clear_items does that.
void unit_list::init() {
  items_.clear();
  not_add_child_units_.clear();
  timeout_obj_ = std::make_shared<logic::util::timeout_obj>();
  item_last_id_ = item_default_id_;
  has_vectors_ = true;
}

// The copy also keeps each unit alive during the walk, and one disposed by an earlier command is
// skipped. False means the list held no unit; what the command itself returned is not passed on.
bool unit_list::for_each_unit(const std::function<void(unit&)>& in_fn) {
  if (!has_vectors_ || unit_count() == 0) return false;
  // A snapshot: a command may make or remove units of this list.
  const auto snapshot = items_;
  for (const auto& u : snapshot) {
    if (u && !u->is_disposed()) in_fn(*u);
  }
  return true;
}

bool unit_list::reset() {
  return for_each_unit([](unit& u) { u.reset(); });
}
bool unit_list::move_home(double in_elapsed, bool in_is_move_x, bool in_is_move_y, bool in_is_change_dir) {
  return for_each_unit([&](unit& u) { u.move_home(in_elapsed, in_is_move_x, in_is_move_y, in_is_change_dir); });
}
bool unit_list::set_dir(double in_dir) {
  return for_each_unit([&](unit& u) { u.set_dir(static_cast<int>(in_dir)); });
}
bool unit_list::set_fps(double in_fps) {
  return for_each_unit([&](unit& u) { u.set_fps(in_fps); });
}
bool unit_list::battle_start() {
  return for_each_unit([](unit& u) { u.battle_start(); });
}
bool unit_list::reset_target() {
  return for_each_unit([](unit& u) { u.reset_target(); });
}
bool unit_list::set_idle() {
  return for_each_unit([](unit& u) { u.set_idle(); });
}
bool unit_list::set_hurt(bool in_is_force) {
  return for_each_unit([&](unit& u) { u.set_hurt(in_is_force); });
}
bool unit_list::set_skill_state(bool in_is_force) {
  return for_each_unit([&](unit& u) { u.set_skill_state(in_is_force); });
}
bool unit_list::ani_attack_start() {
  return for_each_unit([](unit& u) { u.ani_attack_start(); });
}
bool unit_list::start_move() {
  return for_each_unit([](unit& u) { u.start_move(); });
}
bool unit_list::show_hp_gauge() {
  return for_each_unit([](unit& u) { u.show_hp_gauge(); });
}
// The effect is ended before its cooltime is taken away, for each unit, whether or not it was in
// that mode.
bool unit_list::berserker_mode_end() {
  return for_each_unit([](unit& u) {
    util::util_ability::getInstance().berserker_mode_end(&u, -1);
    u.remove_cooltime(cooltime::cooltime_enum::TYPE_BUFF_BERSERKER_MODE);
  });
}
bool unit_list::reset_buff() {
  return for_each_unit([](unit& u) { u.reset_buff(); });
}
bool unit_list::reset_buff_all() {
  return for_each_unit([](unit& u) { u.reset_buff_all(); });
}
bool unit_list::refresh_hp_gauge_pos() {
  return for_each_unit([](unit& u) { u.refresh_hp_gauge_pos(); });
}
bool unit_list::check_use_skill() {
  return for_each_unit([](unit& u) {
    if (u.visible() && !u.is_dead()) u.check_use_skill();
  });
}
bool unit_list::show_bubble(int in_type) {
  return for_each_unit([&](unit& u) {
    if (u.visible() && !u.is_dead()) u.show_bubble_msg(in_type);
  });
}
bool unit_list::hide_all() {
  return for_each_unit([](unit& u) {
    if (u.visible()) u.hide();
  });
}
bool unit_list::move(double in_distance) {
  if (in_distance == 0) return false;
  return for_each_unit([&](unit& u) { u.set_x(static_cast<float>(u.x() + in_distance)); });
}
bool unit_list::move_y(double in_distance) {
  if (in_distance == 0) return false;
  return for_each_unit([&](unit& u) { u.set_y(static_cast<float>(u.y() + in_distance)); });
}
// In test mode in_x is ignored and each unit draws its own whole-number x around the centre: with
// a centre of 480 the bounds are 280 and 680.
bool unit_list::set_pos_x(double in_x) {
  if (conf::is_test()) {
    const double mid = logic::enums::CENTER_X();
    return for_each_unit([&](unit& u) {
      u.set_x(static_cast<float>(logic::util::util::round(logic::util::util::rand_number(mid + 200, mid - 200))));
    });
  }
  return for_each_unit([&](unit& u) { u.set_x(static_cast<float>(in_x)); });
}

// Updates the units and closes null slots in the same pass. From [A, null, B], A stays, B moves to
// slot 1, slot 2 becomes null and w ends at 2. The bound n is taken at the start, so a unit
// appended during the walk gets its first update in the next call.
bool unit_list::update(double in_elapsed, bool in_need_update_cooltime) {
  if (!has_vectors_ || items_.empty()) return false;
  const std::size_t n = items_.size();
  std::size_t w = 0;
  // The second test stops the walk if an update empties the list.
  for (std::size_t i = 0; i < n && i < items_.size(); ++i) {
    // A copy of the pointer, so the unit lives through its own update even if that removes it from
    // the list.
    auto u = items_[i];
    if (!u) continue;
    // The unit is moved before it is updated, so a removal from inside the update finds it in its
    // new slot and nowhere else.
    if (w != i) {
      items_[w] = u;
      items_[i] = nullptr;
    }
    ++w;
    if (u->visible() && u->did_init()) u->update(in_elapsed, in_need_update_cooltime);
  }
  // Equal counts mean there was no gap at the start of any step. A unit removed after its slot was
  // passed leaves a null that stays until the next update.
  if (w != n) {
    const std::size_t end = items_.size();
    // Units appended during the walk lie from n onward and are moved down behind the kept ones, in
    // order. With n = 3, w = 2 and one new unit in slot 3, it lands in slot 2 and the size becomes
    // 3.
    for (std::size_t j = n; j < end; ++j) items_[w++] = items_[j];
    items_.resize(w);
    // Removes slots emptied behind w during the walk, and the nulls that resize adds if the list
    // was cleared meanwhile.
    std::erase(items_, nullptr);
  }
  return true;
}

// The size of items_ would also count the slots that removals have emptied.
int unit_list::unit_count() const {
  return static_cast<int>(std::count_if(items_.begin(), items_.end(), [](const unit_ptr& u) { return u != nullptr; }));
}

// A negative id stands for no maker and counts nothing. Dead units are left out, hidden ones are
// not.
int unit_list::get_unit_count_using_maker_id(int in_maker_id) const {
  if (in_maker_id < 0) return 0;
  return static_cast<int>(std::count_if(items_.begin(), items_.end(), [&](const unit_ptr& u) {
    return u && u->maker_id() == in_maker_id && !u->is_dead();
  }));
}

// The position counts null slots too, so null can come back even for a position in range.
unit_list::unit_ptr unit_list::get_unit_using_list_index(int in_position) const {
  if (in_position < 0 || in_position >= static_cast<int>(items_.size())) return nullptr;
  return items_[static_cast<std::size_t>(in_position)];
}

// Several units may share an index; the first match wins. With in_is_remove the unit is handed
// over intact: no removal is reported and its sprite is not cleared, unlike remove_item.
unit_list::unit_ptr unit_list::get_unit_using_index(int in_index, bool in_is_remove, bool in_is_only_dead) {
  if (in_index < 0) return nullptr;
  for (auto it = items_.begin(); it != items_.end(); ++it) {
    const auto& u = *it;
    if (!u || u->index() != in_index || (in_is_only_dead && !u->is_dead())) continue;
    // Copied before the erase, because u refers to the slot being erased.
    unit_ptr found = u;
    if (in_is_remove) {
      items_.erase(it);
      std::erase(not_add_child_units_, found);
      // The unit may live on elsewhere, and its loaded event must no longer reach this list.
      std::erase_if(loaded_listeners_, [&](const auto& l) { return l.first == found.get(); });
    }
    return found;
  }
  return nullptr;
}

// Finds dead and hidden units as well, whereas the lookup by skill index below wants a visible,
// living one.
unit_list::unit_ptr unit_list::get_unit_using_id(int in_id) const {
  for (const auto& u : items_) {
    if (u && u->id() == in_id) return u;
  }
  return nullptr;
}

unit_list::unit_ptr unit_list::get_unit_using_skill_index(int in_skill_index) const {
  for (const auto& u : items_) {
    if (u && u->skill_index() == in_skill_index && u->visible() && !u->is_dead()) return u;
  }
  return nullptr;
}

int unit_list::get_same_unit_count(int in_index, int in_maker_id) const {
  return static_cast<int>(std::count_if(items_.begin(), items_.end(), [&](const unit_ptr& u) {
    return u && u->index() == in_index && u->maker_id() == in_maker_id && u->visible() && !u->is_dead();
  }));
}

void unit_list::unlisten_loaded(const unit* in_unit) {
  std::erase_if(loaded_listeners_, [&](const auto& l) { return l.first == in_unit; });
}

void unit_list::dispose_unit(const unit_ptr& in_unit) {
  // The removal is reported before the sprite is cleared, so those who hear it still get the unit
  // as it was.
  battle_manager::getInstance().dispatch_unit_remove(in_unit, true);
  std::erase_if(loaded_listeners_, [&](const auto& l) { return l.first == in_unit.get(); });
  ::vesk::ui::util::gpu::util::clear_sprite(in_unit);
}

bool unit_list::remove_item(const unit_ptr& in_unit) {
  if (!in_unit) return false;
  // A unit already removed has no slot left, so a second call returns false and the removal is
  // reported once.
  auto it = std::find(items_.begin(), items_.end(), in_unit);
  if (it == items_.end()) return false;
  // Emptied first, so that the removal is safe inside an update walk.
  *it = nullptr;
  std::erase(not_add_child_units_, in_unit);
  dispose_unit(in_unit);
  return true;
}

bool unit_list::remove_item_using_index_and_maker_id(int in_index, int in_maker_id, bool in_need_effect) {
  bool any = false;
  const auto snapshot = items_;
  for (const auto& u : snapshot) {
    // A maker id of -1 matches units of any maker. Dead ones are passed over, so the result tells
    // whether this call killed something.
    if (!u || u->is_dead() || u->index() != in_index || (in_maker_id != -1 && u->maker_id() != in_maker_id)) continue;
    if (in_need_effect) {
      // Placed before the death, while the unit's position and width are sure to be its own.
      battle_manager::getInstance().make_dead_effect(u->x(), u->y(), u->width(), battle_manager::FRAME_MS);
    }
    u->dead(true);
    any = true;
  }
  return any;
}

bool unit_list::clear_items(bool in_is_set_null) {
  const auto snapshot = items_;
  // The slots are emptied before the first unit is disposed, so whatever reacts to the removals
  // finds no unit left here. The snapshot keeps the units alive until then.
  for (auto& slot : items_) slot = nullptr;
  not_add_child_units_.clear();
  if (timeout_obj_) timeout_obj_->clear_timeout();
  for (const auto& u : snapshot) {
    if (u) dispose_unit(u);
  }
  items_.clear();
  loaded_listeners_.clear();
  // From here update, push_item and add_made_unit refuse until init sets the flag again.
  if (in_is_set_null) has_vectors_ = false;
  item_last_id_ = item_default_id_;
  return true;
}

// Goes further than clear_items: the layers are released and the default id is lost, so this is
// for a list that is being given up, not for one to be filled again.
void unit_list::clear() {
  clear_items(true);
  if (timeout_obj_) timeout_obj_->clear_timeout();
  timeout_obj_.reset();
  layer_sky_.reset();
  layer_ground_.reset();
  team_ = 0;
  item_last_id_ = 0;
  item_default_id_ = 0;
}

// An index inside the list inserts before that slot; any other appends. With three slots, 1 goes
// between the first and second, while -1 and 3 go to the end.
bool unit_list::push_item(const unit_ptr& in_unit, int in_index) {
  if (!in_unit || !has_vectors_) return false;
  if (in_index >= 0 && in_index < static_cast<int>(items_.size())) {
    items_.insert(items_.begin() + in_index, in_unit);
  } else {
    items_.push_back(in_unit);
  }
  return true;
}

bool unit_list::add_child(const unit_ptr& in_unit) {
  if (!in_unit) return false;
  const int pos_type = unit_manager::getInstance().get_unit_pos_type(in_unit.get());
  std::shared_ptr<platform::display_object_container> layer;
  // A unit that belongs to both ground and sky is drawn on the ground layer, and one that changes
  // between them on the sky layer. Any other type finds no layer and is refused.
  if (pos_type == unit_enum::POS_TYPE_GROUND || pos_type == unit_enum::POS_TYPE_GROUND_AND_SKY) layer = layer_ground_;
  if (pos_type == unit_enum::POS_TYPE_SKY || pos_type == unit_enum::POS_TYPE_CHANGE) layer = layer_sky_;
  if (!layer) return false;
  layer->add_child(in_unit);
  return true;
}

bool unit_list::add_not_add_child_unit(const unit_ptr& in_unit) {
  if (!in_unit || !has_vectors_) return false;
  not_add_child_units_.push_back(in_unit);
  return true;
}

bool unit_list::loaded_reserve_item(int in_unit_type, int in_unit_index) {
  auto team = battle_manager::getInstance().get_team(team_);
  return team && team->loaded_reserve_item(in_unit_type, in_unit_index);
}

void unit_list::listen_loaded(const unit_ptr& in_unit) {
  if (!in_unit) return;
  // The handle is stored beside the unit's address, which serves as the key for dropping it. The
  // callback uses this list directly, so the handles must not outlive it.
  loaded_listeners_.emplace_back(
      in_unit.get(), platform::listen(*in_unit, unit_enum::EVENT_LOADED,
                                      [this](const platform::common_event& in_event) { onLoadedUnit(in_event); }));
}

bool unit_list::add_made_unit(const unit_ptr& in_unit, bool in_is_add_child) {
  if (!in_unit || !has_vectors_) return false;
  // The id and team are set first, and the unit is in the list before the battle manager reports
  // it, so a listener can already look it up by id.
  in_unit->set_id(next_id());
  in_unit->set_team(team_);
  listen_loaded(in_unit);
  push_item(in_unit);
  battle_manager::getInstance().dispatch_unit_add(in_unit);
  if (in_is_add_child) {
    add_child(in_unit);
  } else {
    // Such a unit is already in items_ and is counted and found like the rest; it only waits for
    // its place on a layer.
    add_not_add_child_unit(in_unit);
  }
  return true;
}

// Puts one waiting unit on its layer and calls itself again after the interval, which spreads the
// work over time. The last one queued goes first. Three units are added at about 0, 10 and 20 ms,
// and the call at 30 ms finds the queue empty and ends the chain.
bool unit_list::add_child_reserved_units() {
  if (!timeout_obj_ || !has_vectors_ || not_add_child_units_.empty()) return false;
  unit_ptr u = not_add_child_units_.back();
  not_add_child_units_.pop_back();
  add_child(u);
  // The list owns the timeout, and its going away cancels the call.
  timeout_obj_->set_timeout([this]() { add_child_reserved_units(); }, RESERVED_UNIT_ADD_INTERVAL_MS);
  return true;
}

// Living units are given hp as well, not just the dead ones. True means the walk took place, even
// if a unit refused its revival.
bool unit_list::revival_all(bool in_is_show_notice) {
  if (!has_vectors_ || unit_count() == 0) return false;
  const auto snapshot = items_;
  for (const auto& u : snapshot) {
    if (!u) continue;
    if (!u->is_dead()) {
      u->revival_hp(1);
    } else {
      revival_unit(u, in_is_show_notice);
    }
  }
  return true;
}

// The gauge is shown only once the unit accepted the revival, and the final answer comes from
// revival_internal.
bool unit_list::revival_unit(const unit_ptr& in_unit, bool in_is_show_notice) {
  if (!in_unit || !in_unit->revival(1, in_is_show_notice)) return false;
  in_unit->show_hp_gauge();
  return revival_internal(in_unit);
}

bool unit_list::revival_using_index(int in_index, int) {
  // Asks for dead units only, since a living one with the same index might stand earlier in the
  // list.
  auto dead = get_unit_using_index(in_index, false, true);
  return dead && revival_unit(dead, true);
}

// Takes over a unit from the other side. The new id and team come first because the gauge is
// rebuilt for the unit's side, and a kind that uses init_hp_gauge_of_team picks the bar by team.
bool unit_list::revival_opponent(const unit_ptr& in_unit) {
  if (!in_unit) return false;
  in_unit->set_id(next_id());
  in_unit->set_team(team_);
  in_unit->re_init_hp_gauge();
  in_unit->revival(0.5, true);
  push_item(in_unit);
  battle_manager::getInstance().dispatch_unit_add(in_unit);
  add_child(in_unit);
  // The unit was just put on top of its layer, so the characters are sorted again.
  battle_manager::getInstance().sort_character_all(in_unit->pos_type());
  return true;
}

// When the loaded unit has one of the two agro abilities, the opposing team drops its targets, so
// that its units choose again with this one present. Without either ability nothing changes.
void unit_list::retarget_other_side_for_agro(const unit& in_loaded) const {
  const auto* abilities = in_loaded.ability_data();
  if (!abilities || (!abilities->has_ability(ABILITY_AGRO) && !abilities->has_ability(ABILITY_AGRO_SKY))) return;
  if (auto other = battle_manager::getInstance().get_team(team_ == unit_enum::TEAM_MY ? unit_enum::TEAM_ENEMY
                                                                                      : unit_enum::TEAM_MY))
    other->reset_target();
}

}  // namespace vesk::obj::unit
