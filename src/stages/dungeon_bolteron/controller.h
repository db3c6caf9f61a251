#pragma once
// The controller of the bolteron climb: the normal dungeons' controller without the
// review prompt and the stage-pass handler. A cleared level goes on through
// "event_next_stage" (the party keeps its places and walks to the new start line), a
// lost one starts again through "event_start"; every 15th such start syncs the save.
// The climb always plays the boss music, writes the level as "Lv.N/Lv.50" and drops a
// soul-stone token for every kill.
#include "stages/ingame_abstract/dungeon_normal/controller_dungeon_normal_abstract.h"

namespace vesk::stages::dungeon_bolteron {

class stage_dungeon_bolteron;

class controller : public ingame_abstract::dungeon_normal::controller_dungeon_normal_abstract {
 public:
  explicit controller(ingame_abstract::stage_ingame_abstract* in_stage)
      : controller_dungeon_normal_abstract(in_stage) {}

  stage_dungeon_bolteron* stage_concrete() const;
  // The base battle listeners, then "event_next_stage" and "event_start".
  bool add_event() override;
  // During a game the whole HUD layer turns on or off at once (no fade); outside one,
  // the layer shows or hides its parts.
  void set_visible_ui(bool in_visible, bool in_during_game) override;
  // The bottom profile line: the current level and the last one ("Lv.N/Lv.50"); false
  // without the run data or the HUD.
  bool set_stage_text();
  // The next level: every unit of the player side keeps where it stands through the
  // stage reset, then reset formation walks the party to the start line.
  void on_next_stage();
  // A lost level starts again.
  void on_restart();
  // Level starts counted since the last sync.
  int bolteron_play_count() const { return play_count_; }
  // The giant's gauge waits, hidden, for the fight: the battle state shows it.
  bool shows_boss_gauge_on_init() const override { return false; }

 protected:
  bool is_review_due() const override;
  void init_util_reward() override;
  // Always the boss music at volume 5.
  void onPlayBgm() override;
  // The bolteron's own scenery chooser.
  void init_util_bg_manager() override;

 private:
  // One more start; the 15th syncs the save (not forced) and sends the game-end time.
  void count_play();
  int play_count_ = 0;
};

}  // namespace vesk::stages::dungeon_bolteron
