#pragma once
// A grid cell of an owned stat item (pick_cell.h), as the equipment and ring pet grids
// have it: 74 x 74, the pick face inset by 2, the item's picture shrunk to fit inside the
// face and the pick cover over all. Pic is the picture's kind; the kind fills the picture
// and may add its parts between the picture and the cover.
#include <memory>

#include "contents/equipment/ui/pick/pick_cell.h"
#include "platform/display/display_object_container.h"

namespace vesk::contents::equipment::ui::pick {

template <class Pic>
class pic_cell : public pick_cell {
 public:
  static constexpr double WIDTH = 74;
  static constexpr double HEIGHT = 74;

  using pick_cell::pick_cell;

  double width() const override { return WIDTH; }
  double height() const override { return HEIGHT; }
  bool clear() override {
    pic_ = platform::dispose(pic_);
    return pick_cell::clear();
  }

 protected:
  // The face and the picture (hidden from touches).
  void add_face_and_pic() {
    // The whole cell is the hit area; its face is the empty slot.
    add_face(static_cast<int>(WIDTH) - 4, static_cast<int>(HEIGHT) - 4, 2, 2);
    pic_ = Pic::create();
    // The picture's card (89 x 102 for both kinds) is shrunk until it fits inside the face,
    // centred across it, so that no frame hangs below the cell that takes the touch.
    constexpr double CARD_W = 89, CARD_H = 102, INSET = 4;
    constexpr double scale = (HEIGHT - 2 * INSET) / CARD_H < 0.75 ? (HEIGHT - 2 * INSET) / CARD_H : 0.75;
    pic_->set_scale_x(static_cast<float>(scale));
    pic_->set_scale_y(static_cast<float>(scale));
    pic_->set_position(static_cast<float>((WIDTH - CARD_W * scale) / 2), static_cast<float>(INSET));
    pic_->set_touchable(false);
    layer_->add_child(pic_);
  }
  void add_grid_cover() { add_cover(static_cast<int>(WIDTH), static_cast<int>(HEIGHT), 0.35f); }

  std::shared_ptr<Pic> pic_;
};

}  // namespace vesk::contents::equipment::ui::pick
