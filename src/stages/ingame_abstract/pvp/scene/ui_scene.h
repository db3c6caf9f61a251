#pragma once
// Scene layer 14 of the arena fight: the PvP bar, the passive-skill icons, the dungeon
// character bar, the game-speed widget, the revival time and the skill bar, then the
// five banners from bottom to top: the lose word, the win word, the opponent's arrival,
// the versus banner and the count-down. No buff-doll, gold, rebirth-buff, period-goods
// or animal icons and no boss-stage word. Built when it enters the tree; owned by its
// stage. The banners are the layer's words (hidden on reset, told when the UI hides).
#include <memory>

#include "stages/ingame_abstract/scene/ui_scene_abstract.h"

namespace vesk::stages::ingame_abstract::pvp::game_ui {
class ready_vs;
class ready_count;
namespace word {
class enemy_appear;
class result_win;
class result_lose;
}  // namespace word
}  // namespace vesk::stages::ingame_abstract::pvp::game_ui

namespace vesk::stages::ingame_abstract::pvp::scene {

class ui_scene : public ingame_abstract::scene::ui_scene_abstract {
 public:
  static std::shared_ptr<ui_scene> create() { return platform::make_node<ui_scene>(); }
  ~ui_scene() override;

  game_ui::word::enemy_appear* enemy_appear() const { return enemy_appear_.get(); }
  game_ui::word::result_win* result_win() const { return result_win_.get(); }
  game_ui::word::result_lose* result_lose() const { return result_lose_.get(); }
  game_ui::ready_vs* ready_vs() const { return ready_vs_.get(); }
  game_ui::ready_count* ready_count() const { return ready_count_.get(); }

 protected:
  ui_scene() = default;
  void init() override;

 private:
  std::shared_ptr<game_ui::ready_vs> ready_vs_;
  std::shared_ptr<game_ui::ready_count> ready_count_;
  std::shared_ptr<game_ui::word::enemy_appear> enemy_appear_;
  std::shared_ptr<game_ui::word::result_win> result_win_;
  std::shared_ptr<game_ui::word::result_lose> result_lose_;
};

}  // namespace vesk::stages::ingame_abstract::pvp::scene
