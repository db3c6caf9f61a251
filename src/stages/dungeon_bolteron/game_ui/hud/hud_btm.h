#pragma once
// The bottom bar of the bolteron climb: the base bar's profile, option, back, sleep,
// control, skill / level-up switch and reward-box buttons, with the reserve counter
// beside the profile (its tap opens the soul stones' detail) and the return button
// (the return window) under the back button, both joined as the bar's buttons. No touch
// rewards and no level-up buttons. Built when it enters the tree; it tells the soul
// stones where the counter stands, so the tokens picked up in battle fly there.
#include <memory>

#include "stages/ingame_abstract/game_ui/hud/hud_btm_abstract.h"

namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::stages::dungeon_bolteron::game_ui::hud {

namespace obj {
class goods_soul_stone;
}

class hud_btm : public ingame_abstract::game_ui::hud::hud_btm_abstract {
 public:
  static constexpr double COUNTER_X = 303;
  static constexpr double COUNTER_Y = 59;

  static std::shared_ptr<hud_btm> create() { return platform::make_node<hud_btm>(); }
  const std::shared_ptr<obj::goods_soul_stone>& goods_soul_stone() const { return goods_soul_stone_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_return() const { return btn_return_; }
  void dispose() override;

 protected:
  hud_btm() = default;
  void init() override;

 private:
  void init_btn_soul_stone();
  void init_btn_return();
  std::shared_ptr<obj::goods_soul_stone> goods_soul_stone_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_return_;
};

}  // namespace vesk::stages::dungeon_bolteron::game_ui::hud
