#pragma once
// Spear rain: fifteen spears dropped around the caster, one every 50 ms (game time);
// when every spear made so far has landed the skill lands on the whole list (once),
// and when every spear has gone the object completes. The spears fall on the frames of
// the GPU display root, by the frame's time at the game speed.
#include <memory>
#include <vector>

#include "obj/skill_obj/item/type_one_sprite/skill_obj_one_sprite.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::obj::skill_obj::item::type_one_sprite {

class spear_item;

class skill_obj_spear_rain : public skill_obj_one_sprite {
 public:
  static constexpr int MAX_COUNT = 15;
  static constexpr double INTERVAL_MS = 50;

  using skill_obj_one_sprite::skill_obj_one_sprite;
  void dispose() override;
  const std::vector<std::shared_ptr<spear_item>>& spear_vec() const { return spear_vec_; }

 protected:
  bool do_process() override;

 private:
  void follow_frames();
  void on_enter_frame();
  void make_spear();
  void on_state_change();

  platform::listener_handle frame_listener_;
  std::vector<std::shared_ptr<spear_item>> spear_vec_;
  std::vector<platform::listener_handle> spear_handles_;
};

}  // namespace vesk::obj::skill_obj::item::type_one_sprite
