#pragma once
// A list cell that can be picked, as the equipment feature's grids and lists have them:
// a button face over the whole cell that takes the tap, and a tinted cover that shows
// while the cell is picked. The list that owns the cell decides what a pick does (see
// pick_list.h); the kinds add what the cell shows between the face and the cover.
#include <any>
#include <cstdint>
#include <memory>

#include "platform/core/owner_token.h"
#include "ui/gpu/list/list_item.h"

namespace vesk::platform {
class button;
class image;
}  // namespace vesk::platform

namespace vesk::contents::equipment::ui::pick {

class pick_cell;

// What a list of pickable cells does with a tapped cell.
class pick_owner {
 public:
  virtual bool pick(pick_cell* in_cell) = 0;

 protected:
  ~pick_owner() = default;
};

class pick_cell : public ::vesk::ui::gpu::list::list_item {
 public:
  // A cell of in_list whose taps go to in_owner.
  pick_cell(std::shared_ptr<platform::texture_atlas> in_atlas, ::vesk::ui::gpu::list::list* in_list,
            pick_owner* in_owner);
  void select();
  void unselect();
  bool is_select() const { return is_select_; }
  // What a tap on the cell does: the owner picks it while the list takes taps.
  void on_tap();
  bool clear() override;

 protected:
  // The face, in_width x in_height in the empty slot's colour at (in_x, in_y).
  void add_face(int in_width, int in_height, double in_x = 0, double in_y = 0);
  // The cover, in_width x in_height at the cell's origin, in_alpha opaque.
  void add_cover(int in_width, int in_height, float in_alpha);
  // The cover as the pick stands.
  void show_cover();
  // Whether a tap picks the cell (an empty slot may refuse).
  virtual bool is_pickable() const { return true; }
  // A cell whose data is one index (int32_t): takes it into out_index, unpicked, and
  // redraws; false, with nothing changed, for other data.
  bool take_index(const std::any& in_data, int32_t& out_index);

  bool is_select_ = false;

 private:
  pick_owner* owner_ = nullptr;
  platform::owner_token alive_;
  std::shared_ptr<platform::button> btn_;
  std::shared_ptr<platform::image> img_select_;
};

}  // namespace vesk::contents::equipment::ui::pick
