/*
 * Builds and holds the figures of the running story tutorial. reset empties the layer and picks
 * the cast by tutorial type; pets and monsters go through their factories into unit_list_, while
 * zuzur is kept apart in its own pointer. get_unit is the single lookup, used by the speech
 * bubbles and by Aaron's walk. The walk needs the move flag set and update called with the elapsed
 * time.
 */
#include "stages/story_talk/scene/character_scene.h"

#include "logic/enums.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "obj/monster/logic/util/monster_manager.h"
#include "obj/monster/ui/monster.h"
#include "obj/monster/ui/monster_factory.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/pet/ui/pet.h"
#include "obj/pet/ui/pet_factory.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "stages/ingame_abstract/game_ui/deco/zuzur.h"
#include "tutorial/tutorial_enum.h"

namespace vesk::stages::story_talk::scene {

using obj::unit::unit_enum;

character_scene::character_scene() { set_touchable(false); }

character_scene::~character_scene() = default;

// Disposes each figure before dropping the pointer to it, and leaves the layer ready for a new
// cast. It does nothing on an empty layer, so reset can call it on first use and dispose can call
// it again.
void character_scene::clear_cast() {
  if (zuzur_) {
    zuzur_->dispose();
    zuzur_.reset();
  }
  for (auto& u : unit_list_)
    if (u) u->dispose();
  unit_list_.clear();
}

bool character_scene::reset() {
  clear_cast();
  // Zuzur is placed from the right edge and so follows the stage width, while pet and monster
  // stand at fixed distances from the left.
  const double w = logic::enums::WIDTH;
  switch (logic::services::tutorial().current_type()) {
    case tutorial::tutorial_enum::TYPE_STAGE_400_END2:
      make_monster(BOSS_INDEX, 500, 350);
      // He is heard before he is seen: the tutorial fades him in later.
      make_zuzur(w - 350, 350, false);
      return true;
    case tutorial::tutorial_enum::TYPE_INTRO_REMEMBRANCE:
      make_pet(AARON_INDEX, 380, 480);
      make_zuzur(w - 350, 400, true);
      return true;
    default:
      return false;
  }
}

bool character_scene::make_zuzur(double in_x, double in_y, bool in_visible) {
  // One zuzur at a time: a second call leaves the first where it stands.
  if (zuzur_) return false;
  zuzur_ = ingame_abstract::game_ui::deco::zuzur::create();
  zuzur_->set_position(static_cast<float>(in_x), static_cast<float>(in_y));
  add_child(zuzur_);
  // Shown at once, without a fade; a hidden one waits for the tutorial's fade-in.
  if (in_visible) zuzur_->show(0);
  return true;
}

// Adds the unit only once both the make data and the unit exist, so a failure leaves the cast
// unchanged. reset does not look at this result: it returns true for a tutorial with a cast even
// if the pet could not be made.
bool character_scene::make_pet(int in_index, double in_x, double in_y) {
  auto data = obj::pet::logic::pet_manager::getInstance().make_default_make_data(in_index, false);
  if (!data) return false;
  auto made = obj::pet::ui::pet_factory().make(&*data);
  if (!made) return false;
  add_unit(made, in_x, in_y);
  return true;
}

bool character_scene::make_monster(int in_index, double in_x, double in_y) {
  auto data = obj::monster::logic::util::monster_manager::getInstance().make_default_data(in_index, false);
  if (!data) return false;
  auto made = obj::monster::ui::monster_factory().make(data.get());
  if (!made) return false;
  add_unit(made, in_x, in_y);
  return true;
}

void character_scene::add_unit(const unit_ptr& in_unit, double in_x, double in_y) {
  in_unit->set_position(static_cast<float>(in_x), static_cast<float>(in_y));
  add_child(in_unit);
  unit_list_.push_back(in_unit);
}

// Type and index both have to match, so a monster with index 50 is not taken for Aaron, who is pet
// 50.
character_scene::unit_ptr character_scene::get_unit(int in_unit_type, int in_index) const {
  for (const auto& u : unit_list_)
    if (u && u->unit_type() == in_unit_type && u->index() == in_index) return u;
  return nullptr;
}

bool character_scene::show_bubble(int in_bubble_type, int in_unit_type, int in_index) const {
  auto u = get_unit(in_unit_type, in_index);
  return u && u->show_bubble_msg(in_bubble_type);
}

bool character_scene::update(double in_elapsed) {
  if (!is_aaron_move_) return false;
  auto aaron = get_unit(static_cast<int>(unit_enum::UNIT_TYPE_PET), AARON_INDEX);
  // The limit is tested before the step, so the last step may carry him past it. With a width of
  // 1000 the limit is 550: from 549 an elapsed 0.1 moves him 30 to 579, and the next call returns
  // false.
  if (!aaron || aaron->x() > logic::enums::WIDTH - 450) return false;
  aaron->set_x(static_cast<float>(aaron->x() + MOVE_SPEED * in_elapsed));
  return true;
}

void character_scene::dispose() {
  // The cast goes first, while the container that holds the figures is still intact.
  clear_cast();
  display_object_container::dispose();
}

}  // namespace vesk::stages::story_talk::scene
