#pragma once
// The lobby's units: the heroine, the pets of the main dungeon's party and the monster
// of the equipped monster skill, in one row facing right on a single layer. Built once
// the scene reaches the display tree; the world stage resets it on every show and
// disposes it with the lobby, so no unit outlives the visit.
#include <memory>

#include "stages/ingame_abstract/scene/layer_abstract.h"

namespace vesk::obj::hero::ui {
class hero;
}
namespace vesk::obj::pet::ui {
class my_pet_list;
}
namespace vesk::obj::monster::ui {
class my_monster_list;
}

namespace vesk::stages::world::scene {

class character_scene : public ingame_abstract::scene::layer_abstract {
 public:
  static std::shared_ptr<character_scene> create();
  ~character_scene() override;

  // False without a heroine; else pets rebuilt, monster remade, row lined up, touchable.
  bool reset();
  // -1 rebuilds the pet row; an index adds or removes that one pet (true when it did).
  bool refresh_pet(int in_index);
  // The monster of the skill, or of the equipped one for a negative index.
  bool refresh_monster(int in_skill_index);
  // The heroine at in_hero_x (-1: her resting spot) and the others to her left.
  bool refresh_pos(double in_hero_x = -1);
  bool reset_for_intro_type1();
  bool reset_for_intro_type2();
  bool revival_for_intro();
  bool show_bubble(int in_type, int in_unit_type, int in_index);
  bool ani_bright();
  bool show();
  bool hide();
  bool clear_monster(bool in_is_set_null);
  void dispose() override;

  const std::shared_ptr<obj::hero::ui::hero>& hero() const { return hero_; }
  const std::shared_ptr<obj::pet::ui::my_pet_list>& pet_list() const { return pet_list_; }
  const std::shared_ptr<obj::monster::ui::my_monster_list>& monster_list() const { return monster_list_; }

 protected:
  character_scene();
  void build() override;

 private:
  std::shared_ptr<platform::display_object_container> sprite_layer_;
  std::shared_ptr<obj::hero::ui::hero> hero_;
  std::shared_ptr<obj::pet::ui::my_pet_list> pet_list_;
  std::shared_ptr<obj::monster::ui::my_monster_list> monster_list_;
};

}  // namespace vesk::stages::world::scene
