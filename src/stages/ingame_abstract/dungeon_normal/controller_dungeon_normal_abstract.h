#pragma once
// The controller base of the two normal dungeons: the main progression's field-reward
// rules and background planner, the next-stage start with the periodic save sync, the
// once-per-player review prompt, the choice of the appearance state once a wave has
// loaded, and the hand-over of a clear or a failure to the battle state. The kind
// says when its review prompt is due and adds what only it has (the tutorials).
#include <string>

#include "stages/ingame_abstract/controller_abstract.h"

namespace vesk::stages::ingame_abstract::dungeon_normal {

class controller_dungeon_normal_abstract : public controller_abstract {
 public:
  bool add_event() override;
  bool remove_event() override;
  // During a battle the whole UI layer shows or hides at once; otherwise only its
  // parts, with their fades.
  void set_visible_ui(bool in_visible, bool in_during_game) override;
  bool set_clear() override;
  bool set_fail() override;
  bool process_after_all_reserved_unit_loaded() override;
  // The base's start, then the review prompt when the start succeeds.
  bool start_game(bool in_need_hide) override;
  // Once per player (finished-tutorial id 1000), when the kind says it is due.
  bool check_review();
  std::string loading_img_path() const override;
  int play_count() const { return play_count_; }
  // The start handler: the next stage, and every 31st start a save sync.
  void onStart();

 protected:
  using controller_abstract::controller_abstract;

  void init_util_reward() override;
  void init_util_bg_manager() override;
  // The switch of a kind whose ui scene fades as a whole: during a game the whole layer
  // at once, any fade still running stopped first (it would undo the switch when it
  // ends); otherwise as set_visible_ui.
  void show_ui_scene_stopping_fades(bool in_visible, bool in_during_game);
  // Whether the current stage has come far enough for the review prompt.
  virtual bool is_review_due() const = 0;

 private:
  int play_count_ = 0;
};

}  // namespace vesk::stages::ingame_abstract::dungeon_normal
