#pragma once
// The tower's floor backgrounds: four strips stacked one floor apart (prev, normal,
// high, sub), reused for every floor of a visit: a climb rotates the slots and moves the
// strips down instead of rebuilding them. Reports "event_complete_load" once every strip
// has loaded, after laying them out. The base's single sideways-scrolling strip is not
// used. Owned by the tower's background layer.
#include <memory>
#include <vector>

#include "stages/dungeon_infinity_tower/util/floor_strips.h"
#include "stages/ingame_abstract/bg/bg_list_abstract.h"

namespace vesk::stages::dungeon_infinity_tower::bg {

class bg_list : public ingame_abstract::bg::bg_list_abstract {
 public:
  static constexpr int SLOT_COUNT = util::floor_strips::SLOT_COUNT;

  static std::shared_ptr<bg_list> create() { return platform::make_node<bg_list>(); }
  ~bg_list() override;

  bool set_prev_item(int in_type) { return set_item(0, in_type); }
  bool set_normal_item(int in_type) { return set_item(1, in_type); }
  bool set_high_item(int in_type) { return set_item(2, in_type); }
  bool set_sub_item(int in_type) { return set_item(3, in_type); }
  // Makes the slot's strip (appended: the slots are filled in order) or asks the strip
  // for the type; true when the slot already shows it. False for a negative slot or
  // type, or once disposed.
  bool set_item(int in_slot, int in_type);
  // Every strip at its slot's y; false when empty.
  bool reset() override;
  bool move_y(double in_distance);
  // Slot 1 becomes 0, 2 becomes 1, 3 becomes 2, and the strip of slot 0 is reused as 3.
  bool set_next_floor();
  bool is_loaded() const override;
  void dispose() override;

  const std::vector<util::floor_strips::strip_ptr>& items() const { return strips_.items(); }

 protected:
  bg_list();

 private:
  util::floor_strips strips_;
};

}  // namespace vesk::stages::dungeon_infinity_tower::bg
