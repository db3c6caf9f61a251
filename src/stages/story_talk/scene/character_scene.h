#pragma once
// The figure layer of the story talk stage: the cast of the running story tutorial (a
// pet or a monster and the figure zuzur), standing outside any team and never
// fighting. It takes no touches. Owned by the stage; made anew on every entry.
#include <memory>
#include <vector>

#include "platform/display/display_object_container.h"

namespace vesk::obj::unit {
class unit;
}
namespace vesk::stages::ingame_abstract::game_ui::deco {
class zuzur;
}

namespace vesk::stages::story_talk::scene {

class character_scene : public platform::display_object_container {
 public:
  using unit_ptr = std::shared_ptr<obj::unit::unit>;
  using zuzur_ptr = std::shared_ptr<ingame_abstract::game_ui::deco::zuzur>;

  static constexpr double MOVE_SPEED = 300;
  static constexpr int AARON_INDEX = 50;
  static constexpr int BOSS_INDEX = 30;

  static std::shared_ptr<character_scene> create() { return platform::make_node<character_scene>(); }
  ~character_scene() override;

  // Removes zuzur and every unit, then makes the running tutorial's cast; false when
  // that tutorial has none.
  bool reset();
  // The first unit made of that unit type (1 pet, 2 monster) and table index; null for none.
  unit_ptr get_unit(int in_unit_type, int in_index) const;
  // False when no unit matches.
  bool show_bubble(int in_bubble_type, int in_unit_type, int in_index) const;
  // Walks Aaron (pet 50) right while the move flag is on; true when he moved.
  bool update(double in_elapsed);
  const zuzur_ptr& zuzur() const { return zuzur_; }
  bool is_aaron_move() const { return is_aaron_move_; }
  void set_is_aaron_move(bool in_v) { is_aaron_move_ = in_v; }
  const std::vector<unit_ptr>& unit_list() const { return unit_list_; }
  void dispose() override;

 protected:
  character_scene();

 private:
  void clear_cast();
  bool make_zuzur(double in_x, double in_y, bool in_visible);
  bool make_pet(int in_index, double in_x, double in_y);
  bool make_monster(int in_index, double in_x, double in_y);
  void add_unit(const unit_ptr& in_unit, double in_x, double in_y);

  zuzur_ptr zuzur_;
  std::vector<unit_ptr> unit_list_;
  bool is_aaron_move_ = false;
};

}  // namespace vesk::stages::story_talk::scene
