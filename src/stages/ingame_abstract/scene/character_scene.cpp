/*
 * Runs one battlefield: build() makes the layer that holds the units, the projectile list and the
 * two teams, and registers the teams with battle_manager. Before a fight reset_before_start()
 * clears both sides and refills the player's, while the update calls are passed on to whichever
 * part exists. Tutorial units and the Zevi figure are kept apart from the teams: a reset leaves
 * them alone, and they go with their own clear call or with dispose().
 */
#include "stages/ingame_abstract/scene/character_scene.h"

#include "common_lib/stage/stage_manager.h"
#include "logic/battle/battle_manager.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "obj/bullet/ui/bullet_list.h"
#include "obj/bullet/ui/item/bullet_abstract.h"
#include "obj/hero/logic/hero_manager.h"
#include "obj/monster/ui/monster_list_abstract.h"
#include "obj/pet/ui/my_pet_list.h"
#include "obj/team/enemy_team.h"
#include "obj/team/my_team.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_list.h"
#include "stages/ingame_abstract/character/character_layer.h"
#include "stages/ingame_abstract/game_ui/deco/figure_abstract.h"
#include "stages/ingame_abstract/game_ui/deco/zevi.h"
#include "stages/ingame_abstract/util/util_skill_monster.h"

namespace vesk::stages::ingame_abstract::scene {

namespace {
constexpr int TUTORIAL_OPENING = 1;
constexpr int TUTORIAL_OPENING_PARTY[] = {15, 8, 1, 3};
}  // namespace

std::shared_ptr<character_scene> character_scene::create() { return platform::make_node<character_scene>(); }

character_scene::character_scene() = default;

character_scene::~character_scene() = default;

void character_scene::build() {
  set_touchable(true);
  character_layer_ = character::character_layer::create();
  add_child(character_layer_);
  // Added after the character layer, so projectiles draw over the units.
  bullet_list_ = obj::bullet::ui::bullet_list::create();
  add_child(bullet_list_);
  // Both teams are given the same sky and ground layers, so the character layer has to exist
  // first; dispose() likewise drops the teams before it.
  my_team_ = std::make_shared<obj::team::my_team>(character_layer_->layer_sky(), character_layer_->layer_ground());
  enemy_team_ =
      std::make_shared<obj::team::enemy_team>(character_layer_->layer_sky(), character_layer_->layer_ground());
  auto& battle = logic::battle::battle_manager::getInstance();
  battle.set_my_team(my_team_);
  battle.set_enemy_team(enemy_team_);
}

// False can mean that there is no team or be the team's own answer.
bool character_scene::update_my_team(double in_elapsed, bool in_need_update_cooltime) {
  return my_team_ ? my_team_->update(in_elapsed, in_need_update_cooltime) : false;
}

bool character_scene::update_enemy_team(double in_elapsed, bool in_need_update_cooltime) {
  return enemy_team_ ? enemy_team_->update(in_elapsed, in_need_update_cooltime) : false;
}

bool character_scene::update_bullet(double in_elapsed) {
  return bullet_list_ ? bullet_list_->update(in_elapsed) : false;
}

bool character_scene::move_camera(double in_distance) {
  if (in_distance == 0) return false;
  if (my_team_) my_team_->move(in_distance);
  if (enemy_team_) enemy_team_->move(in_distance);
  // Hidden projectiles keep their x. For a distance of -12 a visible one at x 300 goes to 288.
  if (bullet_list_) {
    for (const auto& bullet : bullet_list_->vec())
      if (bullet && bullet->visible()) bullet->set_x(static_cast<float>(bullet->x() + in_distance));
  }
  return true;
}

bool character_scene::reset_before_start() {
  // The projectile list stands for the whole build: build() makes it and dispose() drops it.
  if (!bullet_list_) return false;
  const int stage_id = static_cast<int>(common_lib::stage::stage_manager::getInstance().current_stage_id());
  const bool hero_use = common_lib::stage::stage_manager::is_dungeon_hero_use(stage_id);
  if (my_team_) {
    my_team_->reset_before_start();
    if (my_team_->game_obj_list()) my_team_->game_obj_list()->clear_items(false);
    if (my_team_->monster_list()) my_team_->monster_list()->clear_items(false);
    if (hero_use) {
      // The hero is reset before it is announced, so whoever handles the dispatch meets it in its
      // starting state.
      if (auto hero = my_team_->hero()) {
        hero->reset();
        logic::battle::battle_manager::getInstance().dispatch_unit_add(hero);
      }
      // PvP stages skip the animal even where the hero takes part.
      if (!common_lib::stage::stage_manager::is_dungeon_pvp(stage_id)) my_team_->refresh_animal();
    }
    // The cast gives null for a missing list or another list kind, and the pet steps below are
    // then skipped.
    auto pets = std::dynamic_pointer_cast<obj::pet::ui::my_pet_list>(my_team_->pet_list());
    if (logic::services::tutorial().is_playing(TUTORIAL_OPENING)) {
      // The opening tutorial fights with its own party, owned or not.
      if (pets) {
        // Cleared first so that a repeated reset does not stack a second party on the first; the
        // loop then makes 15, 8, 1 and 3 in that order.
        pets->clear_items(false);
        for (int index : TUTORIAL_OPENING_PARTY) pets->make_item(index, false, true);
        pets->reset();
      }
    } else {
      if (pets) pets->refresh();
      if (hero_use) make_monster_skill_obj();
    }
  }
  if (enemy_team_) {
    enemy_team_->clear_items();
    enemy_team_->reset_before_start();
  }
  bullet_list_->reset();
  if (character_layer_) character_layer_->reset();
  return true;
}

// Relies on the caller having checked my_team_. A missing list or another kind gives false, which
// reset_before_start() ignores.
bool character_scene::make_monster_skill_obj() {
  // The player side's monster list is a monster list kind once the monster lists are in.
  auto list = std::dynamic_pointer_cast<obj::monster::ui::monster_list_abstract>(my_team_->monster_list());
  return list && util::util_skill_monster::make(
                     *list, obj::hero::logic::hero_manager::getInstance().monster_skill_index(), false);
}

bool character_scene::init_tuto_zevi() {
  // One figure at a time: further calls are refused until clear_tuto_zevi() has run.
  if (tuto_zevi_) return false;
  // Zevi goes to the running tutorial's next step once its skeleton is in.
  auto zevi = ingame_abstract::game_ui::deco::zevi::create();
  // Held weakly because a shared pointer captured by a listener on the figure itself could keep
  // the figure alive.
  std::weak_ptr<platform::display_object> weak = zevi;
  zevi_loaded_handle_ = platform::listen(*zevi, ingame_abstract::game_ui::deco::figure_abstract::EVENT_LOADED,
                                         [weak](const platform::common_event&) {
                                           if (auto live = weak.lock()) logic::services::tutorial().next_step(0, live);
                                         });
  tuto_zevi_ = zevi;
  add_child(tuto_zevi_);
  return true;
}

// Keeps the unit without placing it in the display tree. From here on clear_tuto_unit_list()
// removes and disposes it, so the caller must not count on it afterwards.
bool character_scene::add_tuto_unit(const unit_ptr& in_unit) {
  if (!in_unit) return false;
  if (!tuto_unit_list_) tuto_unit_list_ = std::make_unique<std::vector<unit_ptr>>();
  tuto_unit_list_->push_back(in_unit);
  return true;
}

// Type and index must both match; among duplicates the one added first wins.
character_scene::unit_ptr character_scene::get_tuto_unit(int in_unit_type, int in_index) const {
  if (!tuto_unit_list_) return nullptr;
  for (const auto& u : *tuto_unit_list_)
    if (u && u->unit_type() == in_unit_type && u->index() == in_index) return u;
  return nullptr;
}

bool character_scene::clear_tuto_unit_list() {
  if (!tuto_unit_list_) return false;
  for (const auto& u : *tuto_unit_list_)
    if (u) {
      u->remove_from_parent(false);
      u->dispose();
    }
  tuto_unit_list_.reset();
  return true;
}

bool character_scene::clear_tuto_zevi() {
  if (!tuto_zevi_) return false;
  // The listener goes first, so a late load cannot advance the tutorial with a figure that is
  // being torn down.
  zevi_loaded_handle_.reset();
  tuto_zevi_->remove_from_parent(false);
  tuto_zevi_->dispose();
  tuto_zevi_.reset();
  return true;
}

void character_scene::dispose() {
  if (is_disposed()) return;
  if (my_team_) {
    my_team_->dispose();
    my_team_.reset();
  }
  if (enemy_team_) {
    enemy_team_->dispose();
    enemy_team_.reset();
  }
  clear_tuto_unit_list();
  clear_tuto_zevi();
  if (bullet_list_) bullet_list_->remove_from_parent(true);
  bullet_list_.reset();
  if (character_layer_) character_layer_->remove_from_parent(true);
  character_layer_.reset();
  auto& battle = logic::battle::battle_manager::getInstance();
  // Ends the registration made in build(), so battle_manager is not left with disposed teams.
  battle.set_my_team(nullptr);
  battle.set_enemy_team(nullptr);
  layer_abstract::dispose();
}

}  // namespace vesk::stages::ingame_abstract::scene
