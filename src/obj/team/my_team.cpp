/*
 * Holds the player's heroine and the lists of pets, game objects, monsters and animals, and
 * spreads side-wide commands over them. init takes the lists and the heroine from the side service
 * and registers all but the animals with battle_manager; dispose undoes this. Commands go to the
 * heroine first and then through lists(), whose flag decides whether the animals take part.
 * Heroine and lists may each be null, so they are tested before use.
 */
#include "obj/team/my_team.h"

#include <algorithm>

#include "common_lib/stage/stage_manager.h"
#include "logic/battle/battle_manager.h"
#include "logic/services/my_side_service.h"
#include "logic/services/registry.h"
#include "obj/team/util/util_my_team.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_list.h"
#include "platform/display/display_object_container.h"
#include "ui/util/gpu/util.h"

namespace vesk::obj::team {

namespace {
using logic::battle::battle_manager;
using unit::unit_enum;
}  // namespace

my_team::my_team(const std::shared_ptr<platform::display_object_container>& in_layer_sky,
                 const std::shared_ptr<platform::display_object_container>& in_layer_ground)
    : team_abstract(unit_enum::TEAM_MY, "my_team") {
  my_team::init(in_layer_sky, in_layer_ground);
}

my_team::~my_team() { my_team::dispose(); }

void my_team::init(const std::shared_ptr<platform::display_object_container>& in_layer_sky,
                   const std::shared_ptr<platform::display_object_container>& in_layer_ground) {
  team_abstract::init(in_layer_sky, in_layer_ground);
  layer_ground_ = in_layer_ground;
  util_team_ = &util::util_my_team::getInstance();
  // The lists of the unit kinds come from the kinds' packages through the side service.
  auto& kinds = ::vesk::logic::services::my_side();
  // There is no plain list to fall back on here: a type that no kind answers for leaves a null
  // member, which the later loops skip.
  pet_list_ = kinds.make_unit_list(unit_enum::UNIT_TYPE_PET, in_layer_sky, in_layer_ground, unit_enum::TEAM_MY);
  monster_list_ = kinds.make_unit_list(unit_enum::UNIT_TYPE_MONSTER, in_layer_sky, in_layer_ground, unit_enum::TEAM_MY);
  game_obj_list_ =
      kinds.make_unit_list(unit_enum::UNIT_TYPE_GAME_OBJ, in_layer_sky, in_layer_ground, unit_enum::TEAM_MY);
  animal_list_ = kinds.make_unit_list(unit_enum::UNIT_TYPE_ANIMAL, in_layer_sky, in_layer_ground, unit_enum::TEAM_MY);
  // Must come before the registration below, which passes on hero_; on a stage without a heroine
  // that is null.
  make_hero();
  auto& battle = battle_manager::getInstance();
  battle.set_hero(hero_);
  battle.set_my_pet_list(pet_list_);
  battle.set_my_game_obj_list(game_obj_list_);
  battle.set_my_monster_list(monster_list_);
}

bool my_team::make_hero() {
  const int stage = static_cast<int>(common_lib::stage::stage_manager::getInstance().current_stage_id());
  // On a stage that doesn't use the heroine nothing is made and hero_ stays as it was, which is
  // null when called from init.
  if (!common_lib::stage::stage_manager::is_dungeon_hero_use(stage)) return false;
  hero_ = ::vesk::logic::services::my_side().make_hero(unit_enum::TEAM_MY);
  if (!hero_) return false;
  // On the display she builds herself and starts loading her model; the character
  // scene announces her before each battle start.
  if (layer_ground_) layer_ground_->add_child(hero_);
  return true;
}

// Swaps in a ready heroine, then registers, shows and announces her. Null is refused, so this
// can't be used to take her away. Passing the current heroine skips the clearing but runs all the
// later steps again.
bool my_team::set_hero(const unit_ptr& in_hero) {
  if (!in_hero) return false;
  if (hero_ && hero_ != in_hero) {
    // A replaced heroine already announced leaves the side's lists before she is
    // disposed: a disposed unit left among the living would hold the battle (targets,
    // the end check).
    if (std::find(unit_items_all_.begin(), unit_items_all_.end(), hero_) != unit_items_all_.end())
      battle_manager::getInstance().dispatch_unit_remove(hero_, true);
    (void)::vesk::ui::util::gpu::util::clear_sprite(hero_);
  }
  hero_ = in_hero;
  // The team is set before she is registered and announced, so those who react to the add already
  // see her on the player's side.
  hero_->set_team(unit_enum::TEAM_MY);
  battle_manager::getInstance().set_hero(hero_);
  if (layer_ground_) layer_ground_->add_child(hero_);
  battle_manager::getInstance().dispatch_unit_add(hero_);
  return true;
}

std::shared_ptr<unit::unit_list> my_team::pet_list() const { return pet_list_; }

// Returns plain pointers that own nothing and may be null; they hold only as long as the members
// keep the lists. The order is pets, game objects, monsters, then animals if asked for.
std::vector<unit::unit_list*> my_team::lists(bool in_with_animals) const {
  std::vector<unit::unit_list*> out{pet_list_.get(), game_obj_list_.get(), monster_list_.get()};
  if (in_with_animals) out.push_back(animal_list_.get());
  return out;
}

bool my_team::refresh_animal() {
  return animal_list_ && ::vesk::logic::services::my_side().refresh_animal_list(*animal_list_);
}

bool my_team::revival_momo() { return pet_list_ && ::vesk::logic::services::my_side().revival_momo(*pet_list_); }

bool my_team::reset_buff_all() {
  if (hero_) hero_->reset_buff_all();
  for (auto* list : lists(false)) {
    if (list) list->reset_buff_all();
  }
  return true;
}

// Animals are left out, so they keep their place while the heroine and the other lists shift by
// the same distance.
bool my_team::move(double in_distance) {
  if (hero_) hero_->set_x(static_cast<float>(hero_->x() + in_distance));
  for (auto* list : lists(false)) {
    if (list) list->move(in_distance);
  }
  return true;
}

bool my_team::move_home(double in_elapsed, bool in_is_move_x, bool in_is_move_y, bool in_is_change_dir) {
  if (hero_) hero_->move_home(in_elapsed, in_is_move_x, in_is_move_y, in_is_change_dir);
  for (auto* list : lists(false)) {
    if (list) list->move_home(in_elapsed, in_is_move_x, in_is_move_y, in_is_change_dir);
  }
  return true;
}

bool my_team::set_hurt(bool in_is_force) {
  if (hero_) hero_->set_hurt(in_is_force);
  for (auto* list : lists(false)) {
    if (list) list->set_hurt(in_is_force);
  }
  return true;
}

bool my_team::set_skill_state(bool in_is_force) {
  if (hero_) hero_->set_skill_state(in_is_force);
  for (auto* list : lists(false)) {
    if (list) list->set_skill_state(in_is_force);
  }
  return true;
}

bool my_team::set_idle() {
  if (hero_) hero_->set_idle();
  // Animals take part here and in battle_start, unlike in the hurt, skill and attack commands.
  for (auto* list : lists(true)) {
    if (list) list->set_idle();
  }
  return true;
}

bool my_team::ani_attack_start() {
  if (hero_) hero_->ani_attack_start();
  for (auto* list : lists(false)) {
    if (list) list->ani_attack_start();
  }
  return true;
}

bool my_team::battle_start() {
  if (hero_) hero_->battle_start();
  for (auto* list : lists(true)) {
    if (list) list->battle_start();
  }
  return true;
}

bool my_team::update(double in_elapsed, bool in_need_update_cooltime) {
  team_abstract::update(in_elapsed, in_need_update_cooltime);
  // The animals get their tick here, after the base update.
  if (animal_list_) animal_list_->update(in_elapsed, in_need_update_cooltime);
  return true;
}

bool my_team::is_enable_add_dead_index(int in_unit_type, int in_unit_index) {
  // On this side only the heroine and pets can be recorded as dead; monsters and game objects are
  // refused before the base check is asked.
  if (in_unit_type != unit_enum::UNIT_TYPE_HERO && in_unit_type != unit_enum::UNIT_TYPE_PET) return false;
  return team_abstract::is_enable_add_dead_index(in_unit_type, in_unit_index);
}

bool my_team::revival_all(bool in_is_show_notice) {
  // revival_hp is the second choice, used only when revival reports false. The lists then revive
  // their own units, without the animals.
  if (hero_ && !hero_->revival(1, in_is_show_notice)) hero_->revival_hp(1);
  for (auto* list : lists(false)) {
    if (list) list->revival_all(in_is_show_notice);
  }
  return true;
}

bool my_team::remove_unit_in_list(const unit_ptr& in_unit) {
  if (!in_unit) return false;
  // Heroine and animals fall to the default, so false comes back and nothing is removed.
  switch (in_unit->unit_type()) {
    case unit_enum::UNIT_TYPE_PET:
      return remove_unit_in_list_internal(pet_list_.get(), in_unit);
    case unit_enum::UNIT_TYPE_GAME_OBJ:
      return remove_unit_in_list_internal(game_obj_list_.get(), in_unit);
    case unit_enum::UNIT_TYPE_MONSTER:
      return remove_unit_in_list_internal(monster_list_.get(), in_unit);
    default:
      return false;
  }
}

// Animals are not counted: a heroine, three pets and four animals give 1 + 3 = 4.
int my_team::unit_count_for_log() const {
  int count = hero_ ? 1 : 0;
  for (auto* list : lists(false)) {
    if (list) count += list->unit_count();
  }
  return count;
}

void my_team::dispose() {
  // With a team index of -1 nothing below runs, so such a side leaves battle_manager's entries
  // alone, even if another side has set them since.
  if (team_index() == -1) return;
  hero_ = ::vesk::ui::util::gpu::util::clear_sprite(hero_);
  // lists() reads the members, so the lists must be cleared before the resets below; afterwards it
  // would return only nulls.
  for (auto* list : lists(true)) {
    if (list) list->clear();
  }
  pet_list_.reset();
  game_obj_list_.reset();
  monster_list_.reset();
  animal_list_.reset();
  auto& battle = battle_manager::getInstance();
  battle.set_hero(nullptr);
  battle.set_my_pet_list(nullptr);
  battle.set_my_game_obj_list(nullptr);
  battle.set_my_monster_list(nullptr);
  layer_ground_.reset();
  team_abstract::dispose();
}

}  // namespace vesk::obj::team
