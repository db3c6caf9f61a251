/*
 * Moves a decoration figure sideways by a fixed speed on every frame while it is shown. Showing
 * attaches a frame listener that feeds the game manager's elapsed time to walk(), which calls
 * turn() at either end; hiding drops the listener but keeps position and direction.
 */
#include "stages/world/game_ui/deco/duran.h"

#include "logic/enums.h"
#include "logic/game/game_manager.h"
#include "platform/display/display_events.h"
#include "ui/gpu/decoration.h"

namespace vesk::stages::world::game_ui::deco {

std::shared_ptr<duran> duran::create() {
  auto f = platform::make_node<duran>();
  f->init_deco();
  return f;
}

duran::duran() : figure_abstract("skeleton/infinity_lobby/duran", "duran", 0, 0) {}

void duran::show_internal() {
  figure_abstract::show_internal();
  // The base may leave the figure invisible, and a repeated show must not add a second listener,
  // which would double the speed.
  if (!visible() || frame_listener_.active()) return;
  // The listener lives in this figure's own dispatcher and goes with it.
  frame_listener_ = platform::listen(
      *this, platform::display_events::ENTER_FRAME,
      [this](const platform::common_event&) { walk(logic::game::game_manager::getInstance().elapsed_time()); });
}

void duran::hide_internal() {
  frame_listener_.reset();
  figure_abstract::hide_internal();
}

void duran::walk(double in_elapsed) {
  // At 50 px/s a frame of 0.02 s moves the figure 1 px.
  set_x(static_cast<float>(x() + SPEED * in_elapsed * dir_));
  // Testing the direction too stops the figure from turning again on the next frame while it is
  // still beyond the edge.
  if (dir_ > 0 && x() >= logic::enums::WIDTH)
    turn(-1);
  else if (dir_ < 0 && x() <= TURN_LEFT_X)
    turn(1);
}

void duran::turn(int in_dir) {
  dir_ = in_dir;
  if (!deco_) return;
  // The mirrored figure keeps its footprint: it moves by its own width.
  const float w = static_cast<float>(deco_width());
  // A scale of -1 mirrors about the origin: a picture 200 px wide at x 0 would cover -200 to 0, so
  // it is shifted right by 200, and back again on the next turn.
  deco_->set_scale_x(static_cast<float>(in_dir < 0 ? -1 : 1));
  deco_->set_x(deco_->x() + (in_dir < 0 ? w : -w));
}

void duran::dispose() {
  if (is_disposed()) return;
  frame_listener_.reset();
  figure_abstract::dispose();
}

}  // namespace vesk::stages::world::game_ui::deco
