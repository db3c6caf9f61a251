#pragma once
// The time attack's bottom bar: profile, the remaining time and the distance read as
// one line ("04:59" then "/12m"), the monster panel, and the pause menu, back, sleep,
// control and skill / level-up buttons. No touch rewards, reward box or level-up
// buttons. Owned by the time attack's UI layer.
#include <memory>
#include <vector>

#include "stages/ingame_abstract/game_ui/hud/hud_btm_abstract.h"

namespace vesk::obj::unit {
class unit;
}
namespace vesk::platform {
class text_field;
}

namespace vesk::stages::dungeon_time_attack::game_ui::hud {

namespace monster_stat {
class monster_stat_group;
}

class hud_btm : public ingame_abstract::game_ui::hud::hud_btm_abstract {
 public:
  static std::shared_ptr<hud_btm> create() { return platform::make_node<hud_btm>(); }
  ~hud_btm() override;

  // Both texts empty; the base's reset is not run (nothing of it is here).
  bool reset() override;
  // "" below 1 s, else the clock text.
  bool set_remain_time(double in_seconds);
  bool set_distance(int in_value);
  bool refresh_monster_stat(const std::vector<std::shared_ptr<obj::unit::unit>>& in_units);
  bool set_monster_hp(int in_id, double in_hp);
  void dispose() override;

  platform::text_field* txt_remain_time() const { return txt_remain_time_.get(); }
  platform::text_field* txt_distance() const { return txt_distance_.get(); }
  monster_stat::monster_stat_group* monster_stat() const { return monster_stat_.get(); }

  hud_btm();

 protected:
  void init() override;

 private:
  std::shared_ptr<platform::text_field> txt_remain_time_;
  std::shared_ptr<platform::text_field> txt_distance_;
  std::shared_ptr<monster_stat::monster_stat_group> monster_stat_;
};

}  // namespace vesk::stages::dungeon_time_attack::game_ui::hud
