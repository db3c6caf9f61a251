#pragma once
// A bare stage for tests of what every stage does around its screen: it shows an empty
// full-screen stage, builds at once, hides the arrival curtain and releases its (empty)
// contents when it leaves. The back key and "exit_ingame" leave it for the lobby under
// the curtain. While shown it advances the skeletal-animation clock by the frame time,
// as every stage does, and plays its music on arrival and again on "event_play_bgm"
// (the music option switched back on, the game back from the background).
#include <memory>
#include <string>

#include "common_lib/stage/stage_abstract.h"
#include "platform/core/event_dispatcher.h"
#include "sound/sound_enum.h"

namespace vesk::logic::util {
class timeout_obj;
}

namespace vesk::test {

class test_stage : public common_lib::stage::stage_abstract {
 public:
  void show() override;
  void hide() override;
  const char* tag() const override { return name_.c_str(); }
  bool is_built() const override { return false; }
  int show_count() const { return show_count_; }

 protected:
  // in_bgm: the stage's track (sound_enum::BGM_NONE for none) at in_bgm_level.
  test_stage(std::string in_name, double in_curtain_hide_duration, unsigned in_bgm = sound::sound_enum::BGM_NONE,
             double in_bgm_level = 1)
      : name_(std::move(in_name)),
        curtain_hide_duration_(in_curtain_hide_duration),
        bgm_(in_bgm),
        bgm_level_(in_bgm_level) {}
  void init() override;
  // Called after each arrival.
  virtual void on_arrive() {}
  // Leaves for the lobby under a 1 s curtain; once per arrival.
  void leave();

 private:
  std::string name_;
  void play_bgm() const;

  double curtain_hide_duration_;
  unsigned bgm_;
  double bgm_level_;
  int show_count_ = 0;
  bool leaving_ = false;
  platform::listener_handle frame_listener_;
  platform::listener_handle bgm_listener_;
  platform::listener_handle back_listener_;
  platform::listener_handle exit_listener_;
};

}  // namespace vesk::test
