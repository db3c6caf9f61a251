#pragma once
// TODO: the common shell of the stages whose screens are not built yet. Each shows an
// empty full-screen stage, builds at once, hides the arrival curtain and releases its
// (empty) contents when it leaves. While shown it advances the skeletal-animation clock
// by the frame time, as every stage does, so that decorations of popups over it move.
// The real stage classes replace it.
#include <memory>
#include <string>

#include "common_lib/stage/stage_abstract.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::logic::util {
class timeout_obj;
}

namespace vesk::stages {

class stage_stand_in : public common_lib::stage::stage_abstract {
 public:
  void show() override;
  void hide() override;
  const char* tag() const override { return name_.c_str(); }
  int show_count() const { return show_count_; }

 protected:
  stage_stand_in(std::string in_name, double in_curtain_hide_duration)
      : name_(std::move(in_name)), curtain_hide_duration_(in_curtain_hide_duration) {}
  void init() override;
  // Called after each arrival.
  virtual void on_arrive() {}

 private:
  std::string name_;
  double curtain_hide_duration_;
  int show_count_ = 0;
  platform::listener_handle frame_listener_;
};

}  // namespace vesk::stages
