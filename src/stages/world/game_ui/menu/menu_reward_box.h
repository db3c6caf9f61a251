#pragma once
// The reward box menu (popup 18); its badge is lit while a box is ready or the boxes are full, re-checked every 60 s
// from creation to disposal.
#include <memory>

#include "logic/util/timeout_obj.h"
#include "stages/world/game_ui/menu/menu_abstract.h"

namespace vesk::stages::world::game_ui::menu {

class menu_reward_box : public menu_abstract {
 public:
  static constexpr int TUTORIAL_REWARD_BOX = 6;
  static constexpr double RECHECK_MS = 60000;
  static std::shared_ptr<menu_reward_box> create(const std::shared_ptr<platform::texture>& in_texture);
  bool refresh() override;
  void dispose() override;
  bool is_recheck_pending() const { return recheck_.is_playing(); }

 protected:
  menu_reward_box();
  void init(const std::shared_ptr<platform::texture>& in_texture) override;
  void onClick() override;
  bool add_event() override;

 private:
  void schedule_recheck();

  logic::util::timeout_obj recheck_;
};

}  // namespace vesk::stages::world::game_ui::menu
