#pragma once
// The character bar of the main and infinity dungeons (and of the dragon hunt and the
// trial below their stage 2): the heroine's level-up slot, the party's pet slots with
// level-up and skill modes, the mode set by the HUD's mode button, and the level-up-all
// pass, which levels every levelable unit once, from the rightmost pet towards the
// heroine, one slot a frame, then announces "level_up_all_complete".
#include <memory>
#include <vector>

#include "stages/ingame_abstract/game_ui/character_info_abstract.h"

namespace vesk::logic::util {
class timeout_obj;
}

namespace vesk::stages::ingame_abstract::game_ui {

class character_info : public character_info_abstract {
 public:
  static constexpr double FRAME_MS = 1000.0 / 60.0;

  static std::shared_ptr<character_info> create();
  ~character_info() override;

  // Refused while a battle tutorial plays.
  bool show(double in_duration = TWEEN_DURATION) override;
  bool is_level_up_all_running() const { return !level_up_all_vec_.empty(); }

  void dispose() override;

 protected:
  character_info();

  void init() override;
  bool add_event() override;
  void remove_event() override;
  bool init_item_hero() override;
  item_ptr make_item_pet_exist(int in_pet_index) override;

 private:
  void on_level_up_all();
  void step_level_up_all();
  void refresh_level_of(int in_unit_type, int in_unit_index);

  std::vector<item_ptr> level_up_all_vec_;
  std::unique_ptr<logic::util::timeout_obj> timeout_obj_;
  std::vector<platform::listener_handle> own_listeners_;
};

}  // namespace vesk::stages::ingame_abstract::game_ui
