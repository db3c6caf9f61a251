#pragma once
// Fire line: the caster dashes across the field through the enemies, a fire trail
// stretching behind it along the ground; when the dash ends (1.5 s of game time) the
// effect lands on the whole list, the caster is put at the entry of its own side, and
// the object completes 1000 ms later.
#include <memory>

#include "obj/skill_obj/item/type_one_particle/skill_obj_one_particle.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::obj::skill_obj::item::type_one_particle {

class skill_obj_fire_line : public skill_obj_one_particle {
 public:
  static constexpr double DASH_SECONDS = 1.5;
  static constexpr int SOUND_SKILL_FIREBALL = 18;

  using skill_obj_one_particle::skill_obj_one_particle;
  void dispose() override;
  double dx() const { return dx_; }

 protected:
  bool set_pos() override;
  bool do_process() override;

 private:
  bool dash();
  void on_enter_frame();
  void stop_following_frames();
  void dash_end();

  platform::listener_handle frame_listener_;
  ::vesk::logic::util::timeout_obj dash_timeout_obj_;
  double dx_ = 0;
  double dash_time_ = 0;
  double dash_elapsed_ = -1;
};

}  // namespace vesk::obj::skill_obj::item::type_one_particle
