/*
 * Loads one skeletal decoration per sprite and replaces it with drawn quads when its armature is
 * only a placeholder. init() starts the load, the load callback runs on_loaded(), and that settles
 * which picture is used before it dispatches EVENT_LOADED, so listeners belong on the sprite
 * before init() is called. show() and hide() then switch the decoration and the sprite together.
 */
#include "tutorial/ui/tool/guide_circle.h"

#include "platform/core/weak_call.h"
#include "platform/display/quad.h"
#include "platform/display/skeleton/armature.h"
#include "ui/gpu/decoration.h"
#include "ui/util/skeleton/armature_set.h"
#include "ui/util/skeleton/util.h"

namespace vesk::tutorial::ui::tool {

using deco_util = vesk::ui::util::skeleton::util;

guide_abstract::guide_abstract(std::string in_file, std::string in_armature)
    : file_(std::move(in_file)), armature_(std::move(in_armature)) {
  set_touchable(false);
}

std::shared_ptr<guide_circle> guide_circle::create() { return platform::make_node<guide_circle>(); }
std::shared_ptr<guide_arrow> guide_arrow::create() { return platform::make_node<guide_arrow>(); }

void guide_abstract::init() {
  if (deco_ || is_loaded_) return;
  std::weak_ptr<display_object> weak = weak_from_this();
  deco_ = deco_util::init_deco(
      this, file_, armature_, 0, 0, false, 1, 1, "", "",
      [weak](const platform::common_event&) {
        if (auto self = std::static_pointer_cast<guide_abstract>(weak.lock())) self->on_loaded();
      },
      -1, true, false);
}

void guide_abstract::on_loaded() {
  if (is_loaded_ || !deco_) return;
  deco_util::hide_deco(deco_.get());
  const auto* set = deco_->armature_set().get();
  is_stand_in_ = set && set->armature() && set->armature()->is_placeholder();
  if (is_stand_in_) {
    // The stand-in figure goes: only the drawn stand-in is measured and shown.
    deco_ = deco_util::clear_deco(deco_, false);
    make_stand_in();
  }
  // Set before the event goes out, because the overlay's listener reads is_loaded() on both
  // guides.
  is_loaded_ = true;
  dispatch_event_with(EVENT_LOADED);
}

void guide_abstract::show() {
  if (deco_ && !is_stand_in_) deco_util::show_deco(deco_.get(), "", true);
  set_visible(true);
}

void guide_arrow::make_stand_in() {
  // A yellow arrow pointing down, 22 wide and 26 high, its tip on (TIP_X, TIP_Y) and
  // outlined in black so that it reads on light and dark screens alike: a stem and a
  // head of rows narrowing to the tip.
  constexpr uint32_t FILL = 0xFFD23C, EDGE = 0x000000;
  constexpr double STEM_W = 8, STEM_H = 12, HEAD_W = 22, HEAD_H = 14;
  const auto bar = [this](double in_x, double in_y, double in_w, double in_h, uint32_t in_rgb) {
    auto q = platform::quad::create(static_cast<float>(in_w), static_cast<float>(in_h), in_rgb);
    q->set_position(static_cast<float>(in_x), static_cast<float>(in_y));
    q->set_touchable(false);
    add_child(q);
  };
  // With TIP_Y at 91 the stem runs from y 65 to 77 and the head from 77 to 91.
  const double top = TIP_Y - HEAD_H - STEM_H;
  // The black pass comes first, so the yellow one covers all but a 2 px rim.
  for (const bool edge : {true, false}) {
    const double grow = edge ? 2 : 0;
    const uint32_t rgb = edge ? EDGE : FILL;
    bar(TIP_X - STEM_W / 2 - grow, top - grow, STEM_W + 2 * grow, STEM_H + grow, rgb);
    for (int row = 0; row < static_cast<int>(HEAD_H); row += 2) {
      // Rows are 2 px high and shrink from 22 wide at row 0 to about 3.1 at row 12. Only the last
      // black row is made taller, which closes the outline below the tip at y 93.
      const double w = HEAD_W * (HEAD_H - row) / HEAD_H;
      bar(TIP_X - w / 2 - grow, top + STEM_H + row, w + 2 * grow, 2 + (row + 2 >= HEAD_H ? grow : 0), rgb);
    }
  }
}

void guide_abstract::hide() {
  if (deco_) deco_util::hide_deco(deco_.get());
  set_visible(false);
}

void guide_abstract::dispose() {
  deco_ = deco_util::clear_deco(deco_, false);
  is_loaded_ = false;
  display_object_container::dispose();
}

}  // namespace vesk::tutorial::ui::tool
