#pragma once
// The fighters of a battle stage (scene layer 7): both sides, the live projectiles and
// the character layer the sides put their units into. Built on its first addition to
// the display tree; registers both sides with battle_manager until disposed, forwards
// the per-frame updates and camera moves, prepares both sides before each fight and
// keeps what tutorials place on the field (units and the companion figure).
#include <memory>
#include <vector>

#include "platform/core/event_dispatcher.h"
#include "stages/ingame_abstract/scene/layer_abstract.h"

namespace vesk::obj::team {
class my_team;
class enemy_team;
}  // namespace vesk::obj::team
namespace vesk::obj::unit {
class unit;
}
namespace vesk::obj::bullet::ui {
class bullet_list;
}
namespace vesk::stages::ingame_abstract::character {
class character_layer;
}

namespace vesk::stages::ingame_abstract::scene {

class character_scene : public layer_abstract {
 public:
  using unit_ptr = std::shared_ptr<obj::unit::unit>;
  using node_ptr = std::shared_ptr<platform::display_object>;

  static std::shared_ptr<character_scene> create();
  ~character_scene() override;

  // Elapsed is battle seconds (frame time times the game speed). False without the side.
  bool update_my_team(double in_elapsed, bool in_need_update_cooltime);
  bool update_enemy_team(double in_elapsed, bool in_need_update_cooltime);
  bool update_bullet(double in_elapsed);
  // Shifts both sides and every visible projectile; false for a distance of 0.
  bool move_camera(double in_distance);
  // Empties both sides and the projectiles and rebuilds the player side's units for a
  // new fight; false before the scene is built.
  bool reset_before_start();
  bool set_fps(int /*in_fps*/) { return true; }

  // Tutorial figures.
  bool init_tuto_zevi();
  bool add_tuto_unit(const unit_ptr& in_unit);
  unit_ptr get_tuto_unit(int in_unit_type, int in_index) const;
  bool clear_tuto_unit_list();
  bool clear_tuto_zevi();

  void dispose() override;

  const std::shared_ptr<obj::team::my_team>& my_team() const { return my_team_; }
  const std::shared_ptr<obj::team::enemy_team>& enemy_team() const { return enemy_team_; }
  const std::shared_ptr<obj::bullet::ui::bullet_list>& bullet_list() const { return bullet_list_; }
  const std::shared_ptr<character::character_layer>& character_layer() const { return character_layer_; }
  // The tutorial companion figure Zevi; it hands itself to the tutorial once loaded.
  const node_ptr& tuto_zevi() const { return tuto_zevi_; }
  bool is_built() const { return bullet_list_ != nullptr; }

 protected:
  character_scene();
  void build() override;

 private:
  bool make_monster_skill_obj();

  std::shared_ptr<obj::team::my_team> my_team_;
  std::shared_ptr<obj::team::enemy_team> enemy_team_;
  std::shared_ptr<obj::bullet::ui::bullet_list> bullet_list_;
  std::unique_ptr<std::vector<unit_ptr>> tuto_unit_list_;
  node_ptr tuto_zevi_;
  std::shared_ptr<character::character_layer> character_layer_;
  platform::listener_handle zevi_loaded_handle_;
};

}  // namespace vesk::stages::ingame_abstract::scene
