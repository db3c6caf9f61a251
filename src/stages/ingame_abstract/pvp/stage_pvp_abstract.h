#pragma once
// What the arena's PvP stages share: the player's PvP side fights the side of another
// player whose save document the matching loaded into the opponent copies. A fixed
// background with smoke and no field, the PvP bottom bar and banners, a brain of eleven
// states (intro, the opponent's arrival, versus banner, count-down, a fight of at most
// 300 game seconds, win or loss). Its contents are built on every entry and disposed
// when it is left. What a stage tells the server (the start, the report, the leave),
// the opponent's record buffs and the stage's own error text are its kind's hooks.
#include <cstdint>
#include <functional>
#include <memory>

#include "stages/ingame_abstract/stage_dungeon_abstract.h"

namespace vesk::stages::ingame_abstract::pvp {

class brain;
class game_data;
namespace scene {
class ui_scene;
}

class stage_pvp_abstract : public ingame_abstract::stage_dungeon_abstract {
 public:
  // Sky band from y 230, ground band from y 400; the background stays; the expedition's
  // background clock stops once the fight has started.
  explicit stage_pvp_abstract(const char* in_tag)
      : stage_dungeon_abstract(in_tag, {.scrolls_bg = false, .layers = {.bg = true, .field = true, .deco = true}}) {}
  ~stage_pvp_abstract() override;

  // The report of the fight: 1 a win, 0 a loss.
  virtual bool send_result(int32_t in_result) = 0;
  // The fight ran to its time limit; the report that follows was decided by the hp left.
  virtual void note_time_up() {}
  // The fight's start as the intro asks for it: false when it was refused at once (the
  // fight goes no further); a later refusal runs in_on_refused.
  virtual bool send_start(std::function<void()> in_on_refused) = 0;
  // The text of the internal error for an opponent of whom nothing can be made.
  virtual const char* make_monster_error() const = 0;

  pvp::game_data* game_data() const;
  pvp::brain* brain() const;
  scene::ui_scene* ui_scene() const;

 protected:
  void init_parts() override;
  std::shared_ptr<ingame_abstract::scene::ui_scene_abstract> make_ui_layer() override;
  // The kind's opponent buffs, then the base's start.
  bool reset_after_show() override;
  // Before the framework's start, so the opponent's units are made with them in place.
  virtual void refresh_enemy_buffs() {}
  // When the stage is left, before the UI layer goes.
  virtual void report_leave() = 0;
  void on_layers_disposed() override { report_leave(); }
};

}  // namespace vesk::stages::ingame_abstract::pvp
