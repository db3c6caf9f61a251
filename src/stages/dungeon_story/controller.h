#pragma once
// The controller of the main progression dungeon: its planners, the next-stage start
// with the periodic save sync, and the hand-over of a clear or a failure to the
// battle state.
#include <string>

#include "stages/ingame_abstract/controller_abstract.h"

namespace vesk::stages::dungeon_story {

class stage_dungeon_story;

class controller : public ingame_abstract::controller_abstract {
 public:
  explicit controller(ingame_abstract::stage_ingame_abstract* in_stage) : controller_abstract(in_stage) {}

  bool add_event() override;
  bool remove_event() override;
  bool set_clear() override;
  bool set_fail() override;
  bool process_after_all_reserved_unit_loaded() override;
  // During a battle the whole UI layer fades; otherwise only its parts show or hide.
  void set_visible_ui(bool in_visible, bool in_during_game) override;
  // The base's start, then the review prompt when the start succeeds.
  bool start_game(bool in_need_hide) override;
  // Once per player, on the first start at stage 205 or later: the store review prompt.
  bool check_review();
  std::string loading_img_path() const override;
  stage_dungeon_story* stage_concrete() const;
  int play_count() const { return play_count_; }
  // The start handler: the next stage, and every 31st start a save sync.
  void onStart();

 protected:
  void init_util_reward() override;
  void init_util_bg_manager() override;
  void init_util_tuto() override;

 private:
  int play_count_ = 0;
};

}  // namespace vesk::stages::dungeon_story
