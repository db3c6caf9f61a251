#include "stages/ingame_abstract/game_ui/deco/figure_abstract.h"

#include "platform/core/weak_call.h"
#include "platform/display/skeleton/armature.h"
#include "ui/gpu/decoration.h"
#include "ui/util/skeleton/armature_set.h"
#include "ui/util/skeleton/util.h"

namespace vesk::stages::ingame_abstract::game_ui::deco {

using skeleton_util = ui::util::skeleton::util;

// Only stores the arguments: init_deco calls shared_from_this, which needs a figure already owned
// by a shared_ptr.
figure_abstract::figure_abstract(std::string in_file_name, std::string in_armature_name, double in_deco_x,
                                 double in_deco_y, bool in_is_feet_origin)
    : file_name_(std::move(in_file_name)),
      armature_name_(std::move(in_armature_name)),
      deco_x_(in_deco_x),
      deco_y_(in_deco_y),
      is_feet_origin_(in_is_feet_origin) {}

bool figure_abstract::align_placeholder(ui::gpu::decoration& in_deco, double in_x, double in_y,
                                        bool in_is_feet_origin) {
  auto* set = in_deco.armature_set().get();
  if (!set || !set->armature() || !set->armature()->is_placeholder()) return false;
  // Measured in the decoration's own space, so its present position does not count. Local bounds
  // of x -50, y -80, width 100, height 160 give a shift of 50, 80 for a corner origin and 0, -80
  // for one at the feet.
  const auto b = in_deco.get_bounds(&in_deco);
  const double dx = in_is_feet_origin ? -(b.x + b.width / 2) : -b.x;
  const double dy = in_is_feet_origin ? -(b.y + b.height) : -b.y;
  in_deco.set_rect_info(in_x + dx, in_y + dy, 1, 1);
  return true;
}

void figure_abstract::init_deco() {
  // Weak, so that a pending load does not keep the figure alive.
  std::weak_ptr<figure_abstract> weak = std::static_pointer_cast<figure_abstract>(shared_from_this());
  deco_ = skeleton_util::init_deco(
      this, file_name_, armature_name_, deco_x_, deco_y_, false, 1, 1, "", "",
      platform::weak_call(weak, [](figure_abstract& in_self, const platform::common_event&) { in_self.on_loaded(); }));
}

void figure_abstract::on_loaded() {
  // A stand-in figure ignores the corner offset of the authored armature.
  if (deco_) align_placeholder(*deco_, 0, 0, is_feet_origin_);
  dispatch_event_with(EVENT_LOADED);
}

void figure_abstract::show_internal() {
  // A show before init_deco or after dispose leaves the figure's visibility unchanged.
  if (!deco_) return;
  set_visible(true);
  skeleton_util::show_deco(deco_.get());
}

void figure_abstract::hide_internal() {
  set_visible(false);
  skeleton_util::hide_deco(deco_.get());
}

double figure_abstract::deco_width() const { return deco_ ? deco_->width() : 0; }
double figure_abstract::deco_height() const { return deco_ ? deco_->height() : 0; }

void figure_abstract::dispose() {
  if (is_disposed()) return;
  deco_ = skeleton_util::clear_deco(deco_);
  ui_sprite::dispose();
}

}  // namespace vesk::stages::ingame_abstract::game_ui::deco
