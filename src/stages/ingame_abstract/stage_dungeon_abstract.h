#pragma once
// The base of the dungeon kinds' stages: what every kind fought on the battle stage base
// does the same way. The atlas step starts 10 ms after init, the load completes once the
// basic assets and the game atlases are in, the sky and ground bands take the kind's
// minima, the expedition's background clock is set once the battle has started, and the
// battle frame runs the UI, both sides, the bullets, the background and the background
// effects. A kind picks its band minima, whether its background scrolls, what the
// expedition clock does and its camera pass when it is made, then adds its layers.
#include <memory>
#include <string>

#include "stages/ingame_abstract/stage_ingame_abstract.h"

namespace vesk::stages::ingame_abstract {

class stage_dungeon_abstract : public stage_ingame_abstract {
 public:
  // What the expedition's background clock does once the kind's battle has started.
  enum class expedition_clock { keep, stop, start };
  struct setup {
    double sky_pos_y_min = 230;
    double ground_pos_y_min = 400;
    // False for a fixed background: the frame leaves the background list alone.
    bool scrolls_bg = true;
    expedition_clock clock = expedition_clock::stop;
    // The camera pass at the end of the frame runs on this many times the frame time;
    // 0: the frame has no camera pass.
    double land_time_factor = 0;
  };

  // One battle frame: UI, both sides (with their cooldowns when asked), bullets,
  // background, background effects, then the camera pass when the kind has one. False
  // without a controller.
  virtual bool update_game(double in_elapsed, bool in_need_update_cooltime);
  // Through the UI layer the kind handed over; false without one.
  bool update_ui_scene(double in_elapsed, bool in_need_update_cooltime) override;
  // The background list when the kind scrolls it; false on a zero time.
  bool update_bg(double in_elapsed) override;
  // The background effect list; false without one or on a zero time.
  bool update_bg_effect(double in_elapsed) override;

 protected:
  stage_dungeon_abstract(std::string in_tag, const setup& in_setup);

  // The base's init, then its inner init after 10 ms (held by the stage's timeout
  // object, which cancels it when the stage goes).
  void init() override;
  bool check_complete_load() override;
  bool reset_rect_pos() override;
  // The base's start, then the expedition clock as the kind asked.
  bool reset_after_show() override;

  // What a kind's init_brain and init_controller do: make its own, made for in_kind.
  template <class Brain, class Kind>
  bool make_brain(Kind* in_kind) {
    set_brain(std::make_shared<Brain>(in_kind));
    return true;
  }
  template <class Controller, class Kind>
  bool make_controller(Kind* in_kind) {
    set_controller(std::make_shared<Controller>(in_kind));
    return true;
  }
  // The brain and its run data as the kind's own types; null before they are made.
  template <class Brain>
  Brain* brain_as() const {
    return dynamic_cast<Brain*>(brain_abstract());
  }
  template <class GameData>
  GameData* game_data_as() const {
    return dynamic_cast<GameData*>(game_data_abstract());
  }

 private:
  setup setup_;
};

}  // namespace vesk::stages::ingame_abstract
