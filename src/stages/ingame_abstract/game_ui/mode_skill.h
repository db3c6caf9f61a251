#pragma once
// The skill overlay of a pet's slot on the character bar: the cooldown gauge of the
// skill bar and the pet-skill picture, which shows while the skill can be fired.
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
}

namespace vesk::stages::ingame_abstract::game_ui {

class skill_cooltime;

class mode_skill : public platform::display_object_container {
 public:
  static std::shared_ptr<mode_skill> create();

  // False (nothing changes) for an index without a skill record.
  bool set_info(int in_skill_index);
  // False for a time of 0 or less; else the gauge's full cooldown.
  bool set_cooltime(double in_seconds);
  bool refresh_cooltime(double in_remain);
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  void show_pic();
  void hide_pic();
  bool is_pic_visible() const;

  bool did_set_cooltime() const { return did_set_cooltime_; }
  int skill_index() const { return skill_index_; }
  bool is_active_skill() const { return is_active_skill_; }
  const std::shared_ptr<skill_cooltime>& skill_gauge() const { return skill_gauge_; }

  void dispose() override;

 protected:
  mode_skill() = default;

 private:
  void build();

  std::shared_ptr<skill_cooltime> skill_gauge_;
  std::shared_ptr<platform::image> pic_skill_;
  int skill_index_ = -1;
  bool is_active_skill_ = false;
  bool did_set_cooltime_ = false;
};

}  // namespace vesk::stages::ingame_abstract::game_ui
