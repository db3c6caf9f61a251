#pragma once
// The animated word announcing a boss stage: a skeletal decoration that plays once per
// show and hides the word when its animation completes.
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::ui::gpu {
class decoration;
}

namespace vesk::stages::ingame_abstract::game_ui {

class boss_stage : public platform::display_object_container {
 public:
  // Its place once its file has loaded: right of the screen's centre.
  static constexpr double POS_X = 790;
  static constexpr double POS_Y = 350;

  static std::shared_ptr<boss_stage> create();

  // Plays the animation and shows the word.
  bool show();
  // Stops and hides the decoration and the word.
  bool hide();
  // False hides; true does nothing.
  void set_visible_ui(bool in_visible);
  void dispose() override;

  const std::shared_ptr<ui::gpu::decoration>& deco() const { return deco_; }

 protected:
  boss_stage() = default;

 private:
  void build();
  void on_loaded();

  std::shared_ptr<ui::gpu::decoration> deco_;
  platform::listener_handle complete_listener_;
};

}  // namespace vesk::stages::ingame_abstract::game_ui
