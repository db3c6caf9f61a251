#pragma once
// The boss's portrait beside the boss gauge: a frame, the monster's profile picture and
// a big question-mark badge; a touch on the frame or the badge opens the monster brief.
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
}
namespace vesk::ui::common {
class alarm;
namespace pic {
class pic;
}
}  // namespace vesk::ui::common

namespace vesk::stages::ingame_abstract::game_ui {

class boss_info : public platform::display_object_container {
 public:
  static std::shared_ptr<boss_info> create();

  // Refused for an index below 0, a level below 1 or a monster without a record.
  bool set_info(int in_monster_index, int in_monster_lv);
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  void dispose() override;

  int monster_index() const { return monster_index_; }
  int monster_lv() const { return monster_lv_; }
  const std::shared_ptr<platform::image>& img_bg() const { return img_bg_; }
  const std::shared_ptr<ui::common::alarm>& alarm() const { return alarm_; }

 protected:
  boss_info() = default;
  virtual void init_bg();
  virtual void init_pic();
  // Opens the monster brief of the stored boss; nothing before a boss is set.
  virtual void onTouch();

 private:
  void build();

  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<ui::common::pic::pic> pic_;
  std::shared_ptr<ui::common::alarm> alarm_;
  int monster_index_ = -1;
  int monster_lv_ = -1;
  platform::listener_handle touch_listener_;
};

}  // namespace vesk::stages::ingame_abstract::game_ui
