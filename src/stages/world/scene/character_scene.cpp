/*
 * Builds and drives the lobby's row of units on one sprite layer: the heroine directly, the pets
 * and the monster through their lists. build makes the layer, the heroine and both lists, and the
 * other methods test for them because they are null before build and after dispose. Methods that
 * change who stands in the row call refresh_pos afterwards, except refresh_pet and
 * refresh_monster, which leave that to their caller. The intro methods swap in a fixed set of pets
 * in place of the party.
 */
#include "stages/world/scene/character_scene.h"

#include "obj/hero/logic/data/hero_make_data.h"
#include "obj/hero/logic/hero_manager.h"
#include "obj/hero/ui/hero.h"
#include "obj/hero/ui/hero_enum.h"
#include "obj/monster/ui/my_monster_list.h"
#include "obj/pet/logic/party_info/pet_party_info_manager.h"
#include "obj/pet/ui/my_pet_list.h"
#include "obj/pet/ui/pet.h"
#include "obj/team/util/util_my_team.h"
#include "obj/unit/unit_enum.h"
#include "stages/ingame_abstract/util/util_skill_monster.h"

namespace vesk::stages::world::scene {

namespace {
using obj::unit::unit_enum;
constexpr double FPS_NORMAL = 24;
constexpr double INTRO_HERO_X = -100;
constexpr double REST_OFFSET_X = 100;
constexpr int INTRO_PETS[] = {15, 8, 1, 3};
constexpr int PET_DNESS = 13;
constexpr unsigned WHITE = 0xFFFFFF;
constexpr double FADE_SEC = 0.5;

// Paints the look of defeat and nothing more; revival_for_intro takes it off again with full alpha
// and a white tint.
void set_defeated_look(obj::unit::unit& in_unit) {
  in_unit.set_alpha(static_cast<float>(unit_enum::DEAD_ALPHA));
  in_unit.set_tint(unit_enum::DEAD_COLOR, unit_enum::DEAD_COLOR_VALUE);
}
}  // namespace

std::shared_ptr<character_scene> character_scene::create() { return platform::make_node<character_scene>(); }

character_scene::character_scene() = default;

character_scene::~character_scene() = default;

void character_scene::build() {
  sprite_layer_ = platform::display_object_container::create();
  add_child(sprite_layer_);
  hero_ = platform::make_node<obj::hero::ui::hero>(
      obj::hero::logic::data::hero_make_data(obj::hero::ui::hero_enum::ID, obj::hero::ui::hero_enum::INDEX, 1, 0,
                                             unit_enum::TEAM_MY, unit_enum::MAKE_TYPE_NORMAL, -1, -1, false, -1));
  sprite_layer_->add_child(hero_);
  hero_->make_touch_img();
  hero_->set_touchable(true);
  // The one layer stands for both the sky and the ground layer.
  pet_list_ = std::make_shared<obj::pet::ui::my_pet_list>(sprite_layer_, sprite_layer_);
  monster_list_ = std::make_shared<obj::monster::ui::my_monster_list>(sprite_layer_, sprite_layer_);
}

bool character_scene::reset() {
  if (!hero_) return false;
  refresh_pet(-1);
  refresh_monster(-1);
  // Comes last so that the row is lined up with the pets and the monster just made. Their results
  // are ignored: a lobby without a monster still resets.
  refresh_pos(-1);
  set_touchable(true);
  return true;
}

bool character_scene::refresh_pet(int in_index) {
  if (!pet_list_) return false;
  if (in_index == -1) {
    if (!pet_list_->refresh()) return false;
    pet_list_->set_fps(FPS_NORMAL);
    return true;
  }
  // Brings one pet in line with the party: a member that is missing is made, a non-member that is
  // present is removed. When the two already agree nothing changes and the answer is false.
  const bool in_party = obj::pet::logic::party_info::pet_party_info_manager::getInstance().is_party(in_index, -1);
  auto existing = pet_list_->get_unit_using_index(in_index, false, false);
  if (in_party && !existing) return pet_list_->make_item(in_index, false, true) != nullptr;
  if (!in_party && existing) return pet_list_->remove_item(existing);
  return false;
}

bool character_scene::refresh_monster(int in_skill_index) {
  if (!monster_list_) return false;
  // Emptied first, so the monster of the previous skill does not stay beside the new one.
  monster_list_->clear_items(false);
  const int skill_index =
      in_skill_index >= 0 ? in_skill_index : obj::hero::logic::hero_manager::getInstance().monster_skill_index();
  return ingame_abstract::util::util_skill_monster::make(*monster_list_, skill_index, true);
}

bool character_scene::refresh_pos(double in_hero_x) {
  if (!hero_) return false;
  // -1 is compared exactly and stands for the resting spot, so other negative values are real
  // positions, as the intro's -100 is. With a reset position of 200 the heroine rests at 300.
  const double x =
      in_hero_x == -1 ? obj::hero::logic::hero_manager::getInstance().reset_pos_x() + REST_OFFSET_X : in_hero_x;
  return obj::team::util::util_my_team::getInstance().refresh_start_pos(false, x);
}

bool character_scene::reset_for_intro_type1() {
  if (!pet_list_) return false;
  pet_list_->clear_items(false);
  for (int index : INTRO_PETS) pet_list_->make_item(index, false, true);
  if (monster_list_) monster_list_->clear_items(false);
  refresh_pos(INTRO_HERO_X);
  return true;
}

bool character_scene::reset_for_intro_type2() {
  if (!pet_list_) return false;
  if (hero_) set_defeated_look(*hero_);
  pet_list_->clear_items(false);
  for (int index : INTRO_PETS)
    if (auto p = pet_list_->make_item(index, false, true)) set_defeated_look(*p);
  auto dness = pet_list_->make_item(PET_DNESS, false, true);
  if (monster_list_) monster_list_->clear_items(false);
  refresh_pos(-1);
  // Must follow refresh_pos, which would otherwise line this pet up with the rest. A width of 80
  // puts it at x -130, out to the left of the row.
  if (dness) dness->set_x(static_cast<float>(-(dness->width() + 50)));
  return true;
}

// Alpha returns at once while the tint fades to white over half a second. The monster is left out,
// since both intro resets empty its list.
bool character_scene::revival_for_intro() {
  auto revive = [](obj::unit::unit& in_unit) {
    in_unit.set_alpha(1);
    in_unit.ani_tint(WHITE, FADE_SEC, 0, true, false, false);
  };
  if (pet_list_)
    for (const auto& u : pet_list_->data())
      if (u) revive(*u);
  if (hero_) revive(*hero_);
  return true;
}

bool character_scene::show_bubble(int in_type, int in_unit_type, int in_index) {
  // Just -1 is accepted as the unit type; other values show nothing and answer false. With -1 the
  // answer is true even if no unit was able to speak.
  if (in_unit_type != -1) return false;
  if (hero_ && !hero_->is_dead()) hero_->show_bubble_msg(in_type);
  // The casts to the common base let one loop serve both lists. Either may be null, the monster's
  // after clear_monster(true).
  for (const auto* list :
       {static_cast<obj::unit::unit_list*>(pet_list_.get()), static_cast<obj::unit::unit_list*>(monster_list_.get())}) {
    if (!list) continue;
    for (const auto& u : list->data())
      if (u && u->visible() && !u->is_dead()) u->show_bubble_msg(in_type);
  }
  (void)in_index;
  return true;
}

bool character_scene::ani_bright() {
  // Unlike show_bubble, this also reaches dead and hidden units.
  auto bright = [](obj::unit::unit& in_unit) { in_unit.ani_bright(FADE_SEC, 1, true, true); };
  if (hero_) bright(*hero_);
  for (const auto* list :
       {static_cast<obj::unit::unit_list*>(pet_list_.get()), static_cast<obj::unit::unit_list*>(monster_list_.get())}) {
    if (!list) continue;
    for (const auto& u : list->data())
      if (u) bright(*u);
  }
  return true;
}

bool character_scene::show() {
  set_visible(true);
  return true;
}

bool character_scene::hide() {
  set_visible(false);
  return true;
}

bool character_scene::clear_monster(bool in_is_set_null) {
  if (!monster_list_) return false;
  if (!in_is_set_null) return monster_list_->clear_items(false);
  // Dropping the list is final for this scene: build alone makes one, so refresh_monster answers
  // false from here on. Pass false to empty the row and keep it usable.
  monster_list_->clear();
  monster_list_.reset();
  return true;
}

void character_scene::dispose() {
  if (is_disposed()) return;
  // The lists go before the sprite layer they were built on, and the base class is disposed last.
  // The check above makes a second call harmless.
  if (pet_list_) {
    pet_list_->clear();
    pet_list_.reset();
  }
  if (monster_list_) {
    monster_list_->clear();
    monster_list_.reset();
  }
  if (hero_) hero_->remove_from_parent(true);
  hero_.reset();
  if (sprite_layer_) sprite_layer_->remove_from_parent(true);
  sprite_layer_.reset();
  layer_abstract::dispose();
}

}  // namespace vesk::stages::world::scene
