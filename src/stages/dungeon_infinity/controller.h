#pragma once
// The controller of the infinity dungeon: the field-reward rules and the background
// planner of the main progression, the next-stage start with the periodic save sync,
// the review prompt of the first start, and the hand-over of a clear or a failure to
// the battle state.
#include <string>

#include "stages/ingame_abstract/controller_abstract.h"

namespace vesk::stages::dungeon_infinity {

class stage_dungeon_infinity;

class controller : public ingame_abstract::controller_abstract {
 public:
  explicit controller(ingame_abstract::stage_ingame_abstract* in_stage) : controller_abstract(in_stage) {}

  bool add_event() override;
  bool remove_event() override;
  void set_visible_ui(bool in_visible, bool in_during_game) override;
  bool set_clear() override;
  bool set_fail() override;
  bool process_after_all_reserved_unit_loaded() override;
  // The base's start, then the review prompt when the start succeeds.
  bool start_game(bool in_need_hide) override;
  // Once per player, at the first start with a current stage of 1 or more.
  bool check_review();
  std::string loading_img_path() const override;
  stage_dungeon_infinity* stage_concrete() const;
  int play_count() const { return play_count_; }
  // The start handler: the next stage, and every 31st start a save sync.
  void onStart();

 protected:
  void init_util_reward() override;
  void init_util_bg_manager() override;

 private:
  int play_count_ = 0;
};

}  // namespace vesk::stages::dungeon_infinity
