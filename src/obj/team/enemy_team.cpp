/*
 * Builds, commands and tears down the enemy side's units. Reserved entries become units through
 * the enemy side service, which fills the three lists or returns a heroine or big boss that this
 * class then holds itself. Side-wide commands run over the lists first and then reach the single
 * units, and they report false once the lists are gone. What battle_manager knows of the side is
 * set in init and in the make methods, and dispose takes it back. Single units are registered
 * there before their arrival is announced.
 */
#include "obj/team/enemy_team.h"

#include "logic/battle/battle_manager.h"
#include "logic/services/enemy_side_service.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "obj/team/util/util_enemy_team.h"
#include "obj/unit/data/unit_reserve_data.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_list.h"
#include "platform/display/display_object_container.h"

namespace vesk::obj::team {

namespace {
using unit::unit_enum;
using ::vesk::logic::services::registry;
using util_t = util::util_team_abstract;

constexpr int PET_MOMO = 19;

// The side's list of a unit type; a type without its own list kind gets a plain list.
std::shared_ptr<unit::unit_list> make_list(int in_unit_type,
                                           const std::shared_ptr<platform::display_object_container>& in_layer_sky,
                                           const std::shared_ptr<platform::display_object_container>& in_layer_ground,
                                           int in_default_id) {
  // The service returns null when no kind has a list for this type; the plain list below then
  // takes its place, so the side's three lists exist after init.
  auto list = ::vesk::logic::services::enemy_side().make_unit_list(in_unit_type, in_layer_sky, in_layer_ground,
                                                                   unit_enum::TEAM_ENEMY, in_default_id);
  return list ? list
              : std::make_shared<unit::unit_list>(in_layer_sky, in_layer_ground, unit_enum::TEAM_ENEMY, in_default_id);
}
}  // namespace

enemy_team::enemy_team(const std::shared_ptr<platform::display_object_container>& in_layer_sky,
                       const std::shared_ptr<platform::display_object_container>& in_layer_ground)
    : team_abstract(unit_enum::TEAM_ENEMY, "enemy_team") {
  // During construction this virtual call reaches enemy_team's own init, never an override in a
  // further subclass.
  init(in_layer_sky, in_layer_ground);
}

// An earlier explicit dispose() is fine: the second call finds no lists and returns at once.
enemy_team::~enemy_team() { dispose(); }

void enemy_team::init(const std::shared_ptr<platform::display_object_container>& in_layer_sky,
                      const std::shared_ptr<platform::display_object_container>& in_layer_ground) {
  team_abstract::init(in_layer_sky, in_layer_ground);
  util_team_ = &util::util_enemy_team::getInstance();
  layer_ground_ = in_layer_ground;
  // The last argument is the list's first id. The lists start 500 apart, at 0, 500 and 1000.
  monster_list_ = make_list(unit_enum::UNIT_TYPE_MONSTER, in_layer_sky, in_layer_ground, 0);
  pet_list_ = make_list(unit_enum::UNIT_TYPE_PET, in_layer_sky, in_layer_ground, 500);
  game_obj_list_ = make_list(unit_enum::UNIT_TYPE_GAME_OBJ, in_layer_sky, in_layer_ground, 1000);
  init_util_reserve_data();
  auto& bm = logic::battle::battle_manager::getInstance();
  bm.set_enemy_monster_list(monster_list_);
  bm.set_enemy_pet_list(pet_list_);
  bm.set_enemy_game_obj_list(game_obj_list_);
}

// --- building from the spawn queue ------------------------------------------------------

bool enemy_team::make_reserved_hero(const unit::data::unit_reserve_data& in_record) {
  // Without a ground layer the call stops before remove_hero, so a heroine already present stays.
  // Past this point the old one is gone even if making the new one fails.
  if (!layer_ground_) return false;
  remove_hero();
  hero_ = ::vesk::logic::services::enemy_side().make_hero(in_record, unit_enum::TEAM_ENEMY);
  if (!hero_) return false;
  layer_ground_->add_child(hero_);
  // Registered before the add is announced, so whoever handles the announcement can already find
  // her through battle_manager.
  logic::battle::battle_manager::getInstance().set_enemy_hero(hero_);
  logic::battle::battle_manager::getInstance().dispatch_unit_add(hero_);
  return true;
}

bool enemy_team::make_reserved_monster(const unit::data::unit_reserve_data& in_record) {
  // A missing list gives false before it is dereferenced; the pets and game objects below follow
  // the same pattern.
  return monster_list_ && ::vesk::logic::services::enemy_side().make_reserved_item(*monster_list_, in_record);
}

bool enemy_team::make_reserved_pet(const unit::data::unit_reserve_data& in_record) {
  return pet_list_ && ::vesk::logic::services::enemy_side().make_reserved_item(*pet_list_, in_record);
}

bool enemy_team::make_reserved_game_obj(const unit::data::unit_reserve_data& in_record) {
  return game_obj_list_ && ::vesk::logic::services::enemy_side().make_reserved_item(*game_obj_list_, in_record);
}

bool enemy_team::make_reserved_monster_big(const unit::data::unit_reserve_data& in_record) {
  if (monster_big_) return false;  // one big boss at a time
  // Indices 0 to 3 are accepted; -1 or 4 is turned away before the service is asked to build
  // anything.
  if (in_record.index() < 0 || in_record.index() > 3) return false;
  auto boss = ::vesk::logic::services::enemy_side().make_monster_big(in_record);
  if (!boss) return false;
  // Its load is reported to the spawn queue like any reserved unit's.
  const int index = boss->index();
  // The handler captures the index by value and not the boss, so the boss's own listener holds no
  // owning pointer back to it. It does capture this, which is why the handle is kept in a member
  // and dropped when the boss is removed.
  monster_big_loaded_listener_ = platform::listen(*boss, "loaded", [this, index](const platform::common_event&) {
    loaded_reserve_item(unit_enum::UNIT_TYPE_MONSTER_BIG, index);
  });
  monster_big_ = boss;
  auto& bm = logic::battle::battle_manager::getInstance();
  bm.set_enemy_monster_big(boss);
  bm.dispatch_unit_add(boss);
  return true;
}

// Shows what the make_reserved methods built. The heroine is missing here because
// make_reserved_hero puts her on the ground layer itself. The result is true even if there was
// nothing to show.
bool enemy_team::add_child_reserved_units() {
  if (monster_list_) monster_list_->add_child_reserved_units();
  if (pet_list_) pet_list_->add_child_reserved_units();
  if (game_obj_list_) game_obj_list_->add_child_reserved_units();
  if (monster_big_) ::vesk::logic::services::enemy_side().monster_big_add_child(*monster_big_);
  return true;
}

// --- side-wide commands ---------------------------------------------------------------------

template <class F>
bool enemy_team::for_lists(F in_fn) const {
  // The monster list stands for all three: init creates them together and dispose drops them
  // together. After dispose the callback is not run and the caller gets false.
  if (!monster_list_) return false;
  in_fn(monster_list_);
  in_fn(pet_list_);
  in_fn(game_obj_list_);
  return true;
}

bool enemy_team::reset_unit_list() {
  if (!for_lists([](const auto& in_l) { util_t::reset_unit_list(in_l); })) return false;
  util_t::reset_unit(monster_big_);
  util_t::reset_unit(hero_);
  return true;
}

bool enemy_team::battle_start() {
  if (!for_lists([](const auto& in_l) { util_t::battle_start_unit_list(in_l); })) return false;
  // The boss is started by two direct calls instead of battle_start_unit: its old target is
  // cleared before it begins to move.
  if (monster_big_) {
    monster_big_->reset_target();
    monster_big_->start_move();
  }
  util_t::battle_start_unit(hero_);
  return true;
}

// Visits the lists in the reverse order of for_lists, so it makes its own check for a disposed
// side.
bool enemy_team::set_hurt(bool in_is_force) {
  if (!monster_list_) return false;
  util_t::set_hurt_unit_list(game_obj_list_, in_is_force);
  util_t::set_hurt_unit_list(pet_list_, in_is_force);
  util_t::set_hurt_unit_list(monster_list_, in_is_force);
  util_t::set_hurt_unit(monster_big_, in_is_force);
  util_t::set_hurt_unit(hero_, in_is_force);
  return true;
}

bool enemy_team::set_skill_state(bool in_is_force) {
  if (!for_lists([in_is_force](const auto& in_l) { util_t::set_skill_state_unit_list(in_l, in_is_force); }))
    return false;
  util_t::set_skill_state_unit(monster_big_, in_is_force);
  util_t::set_skill_state_unit(hero_, in_is_force);
  return true;
}

bool enemy_team::ani_attack_start() {
  if (!for_lists([](const auto& in_l) { util_t::ani_attack_start_unit_list(in_l); })) return false;
  util_t::ani_attack_start_unit(monster_big_);
  util_t::ani_attack_start_unit(hero_);
  return true;
}

bool enemy_team::set_idle() {
  if (!for_lists([](const auto& in_l) { util_t::set_idle_unit_list(in_l); })) return false;
  util_t::set_idle_unit(monster_big_);
  util_t::set_idle_unit(hero_);
  return true;
}

// Covers the lists and the heroine; the big boss is not touched here.
bool enemy_team::refresh_hp_gauge_pos() {
  if (!monster_list_) return false;
  util_t::refresh_hp_gauge_pos_list(pet_list_);
  util_t::refresh_hp_gauge_pos_list(game_obj_list_);
  util_t::refresh_hp_gauge_pos_list(monster_list_);
  if (hero_) hero_->refresh_hp_gauge_pos();
  return true;
}

// Shifts the lists and the heroine by the same distance, so their spacing is kept: a heroine at x
// 300 moved by -20 ends at 280. The big boss is not part of this move.
bool enemy_team::move(double in_distance) {
  if (!for_lists([in_distance](const auto& in_l) {
        if (in_l) in_l->move(in_distance);
      }))
    return false;
  if (hero_) hero_->set_x(static_cast<float>(hero_->x() + in_distance));
  return true;
}

bool enemy_team::move_y(double in_distance) {
  if (!for_lists([in_distance](const auto& in_l) {
        if (in_l) in_l->move_y(in_distance);
      }))
    return false;
  if (hero_) hero_->set_y(static_cast<float>(hero_->y() + in_distance));
  return true;
}

bool enemy_team::update(double in_elapsed, bool in_need_update_cooltime) {
  team_abstract::update(in_elapsed, in_need_update_cooltime);
  // A dead big boss leaves the field once the story scene after stage 2000 has been
  // seen; before that it stays until the stage clears the side.
  if (monster_big_ && ::vesk::logic::services::enemy_side().monster_big_need_dispose(*monster_big_) &&
      ::vesk::logic::services::tutorial().is_exist(TUTORIAL_STAGE_2000_CLEAR))
    remove_monster_big();
  return true;
}

bool enemy_team::revival_momo() {
  // The enemy pets' list makes Momo anew when none is left; another list kind can only
  // revive the pet where it lies.
  return pet_list_ && pet_list_->revival_using_index(PET_MOMO, 1);
}

// Decides whether a dead unit may be recorded for later revival. Heroine and pets are left to the
// base check, monsters too except two indices: 64 is refused, 66 goes on to the base. Types
// without a case, such as game objects and big bosses, are refused.
bool enemy_team::is_enable_add_dead_index(int in_unit_type, int in_unit_index) {
  switch (in_unit_type) {
    case unit_enum::UNIT_TYPE_HERO:
    case unit_enum::UNIT_TYPE_PET:
      return team_abstract::is_enable_add_dead_index(in_unit_type, in_unit_index);
    case unit_enum::UNIT_TYPE_MONSTER:
      // Drooby turns into something else and is never revived as itself.
      if (in_unit_index == 64 || in_unit_index == 65) return false;
      return team_abstract::is_enable_add_dead_index(in_unit_type, in_unit_index);
    default:
      return false;
  }
}

// --- queries and removal ---------------------------------------------------------------------

enemy_team::unit_ptr enemy_team::get_boss() const {
  // The first boss in the order of the side's unit list wins; null entries are skipped, and
  // without a boss the result is null.
  for (const auto& u : unit_items_all_)
    if (u && u->is_boss()) return u;
  return nullptr;
}

std::vector<enemy_team::unit_ptr> enemy_team::monster_big_obj_items() const {
  // A dead boss may stay on the field until update or clear_items removes it, but its parts are no
  // longer handed out during that time.
  if (!monster_big_ || monster_big_->is_dead()) return {};
  return ::vesk::logic::services::enemy_side().monster_big_items(*monster_big_);
}

bool enemy_team::remove_unit_in_list(const unit_ptr& in_unit) {
  if (!in_unit) return false;
  // Only units held in lists can be removed this way. The heroine and the big boss fall to the
  // default and have their own remove methods.
  switch (in_unit->unit_type()) {
    case unit_enum::UNIT_TYPE_PET:
      return remove_unit_in_list_internal(pet_list_.get(), in_unit);
    case unit_enum::UNIT_TYPE_MONSTER:
      return remove_unit_in_list_internal(monster_list_.get(), in_unit);
    case unit_enum::UNIT_TYPE_GAME_OBJ:
      return remove_unit_in_list_internal(game_obj_list_.get(), in_unit);
    default:
      return false;
  }
}

int enemy_team::unit_count_for_log() const {
  int n = 0;
  // On a disposed side the callback doesn't run and n stays 0. Five monsters, two pets, no objects
  // and a big boss without a heroine give 5 + 2 + 0 + 1 + 0 = 8.
  for_lists([&n](const auto& in_l) {
    if (in_l) n += in_l->unit_count();
  });
  return n + (monster_big_ ? 1 : 0) + (hero_ ? 1 : 0);
}

// Empties the side but keeps the three lists and their registration, so further units can be made
// afterwards; dispose drops both. The unit items are reset last, after the boss's removal has been
// announced.
bool enemy_team::clear_items() {
  if (!monster_list_) return false;
  remove_hero();
  for_lists([](const auto& in_l) {
    if (in_l) in_l->clear_items(false);
  });
  remove_monster_big();
  reset_unit_items();
  return true;
}

bool enemy_team::remove_hero() {
  if (!hero_) return false;
  // The member is emptied before the teardown calls, so code that asks the side for its heroine
  // meanwhile gets null. The local pointer keeps her alive until the end of the method.
  auto h = std::move(hero_);
  hero_.reset();
  h->remove_from_parent();
  h->dispose();
  return true;
}

bool enemy_team::remove_monster_big() {
  if (!monster_big_) return false;
  auto boss = std::move(monster_big_);
  monster_big_.reset();
  auto& bm = logic::battle::battle_manager::getInstance();
  // The removal is announced while the boss is still intact and registered. The load listener goes
  // before dispose, so a late "loaded" can't report to the spawn queue, and battle_manager lets go
  // of the boss last.
  bm.dispatch_unit_remove(boss, true);
  monster_big_loaded_listener_.reset();
  boss->dispose();
  bm.set_enemy_monster_big(nullptr);
  return true;
}

void enemy_team::dispose() {
  if (!monster_list_ && !pet_list_ && !game_obj_list_) return;
  remove_hero();
  // Looping over the addresses lets reset() empty the members themselves; copies of the pointers
  // would leave them set.
  for (auto* l : {&monster_list_, &pet_list_, &game_obj_list_}) {
    if (*l) (*l)->clear();
    l->reset();
  }
  remove_monster_big();
  auto& bm = logic::battle::battle_manager::getInstance();
  // battle_manager is reached through getInstance and is not owned by the side, so pointers left
  // in it would keep leading to cleared lists.
  bm.set_enemy_hero(nullptr);
  bm.set_enemy_monster_list(nullptr);
  bm.set_enemy_pet_list(nullptr);
  bm.set_enemy_game_obj_list(nullptr);
  bm.set_enemy_monster_big(nullptr);
  layer_ground_.reset();
  team_abstract::dispose();
}

}  // namespace vesk::obj::team
