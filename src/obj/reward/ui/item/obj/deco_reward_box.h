#pragma once
// The opening box model of a reward box drop: a skeletal decoration whose "box" part wears
// the skin of the box's grade ("type1" grade D, "type2" grade C). touch() plays its
// opening; when the opening ends it sends "event_hide" so that its drop disappears.
// Touches on it arrive as the display tree's "touch" events. Owned by its drop.
#include <memory>
#include <string>

#include "ui/gpu/decoration.h"

namespace vesk::obj::reward::ui::item::obj {

class deco_reward_box : public ::vesk::ui::gpu::decoration {
 public:
  static constexpr const char* EVENT_HIDE = "event_hide";
  static constexpr const char* FILE_NAME = "skeleton/reward_box/reward_box";
  static constexpr const char* ARMATURE = "reward_box";
  static constexpr const char* ANI_IDLE = "idle";
  static constexpr const char* ANI_OPEN = "open";

  // The opening; false when it has begun before.
  bool touch();
  bool is_opening() const { return is_opening_; }

 protected:
  deco_reward_box() : decoration(FILE_NAME, ARMATURE, true, "", "", true, true) {}
  void onCompleteAni(const std::string& in_name) override;

 private:
  bool is_opening_ = false;
};

}  // namespace vesk::obj::reward::ui::item::obj
