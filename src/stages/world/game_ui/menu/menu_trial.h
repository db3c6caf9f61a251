#pragma once
// The trial menu (popup 60), shown once the dragon hunt is cleared and while the trial is not; its badge is lit while
// the trial can be fought and its cooldown is over.
#include <memory>

#include "stages/world/game_ui/menu/menu_challenge_abstract.h"

namespace vesk::stages::world::game_ui::menu {

class menu_trial : public menu_challenge_abstract {
 public:
  static constexpr int TUTORIAL_TRIAL = 52;
  static std::shared_ptr<menu_trial> create(const std::shared_ptr<platform::texture>& in_texture);
  bool refresh() override;

 protected:
  menu_trial();
  void init(const std::shared_ptr<platform::texture>& in_texture) override;
  void onClick() override;
};

}  // namespace vesk::stages::world::game_ui::menu
