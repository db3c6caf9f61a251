#pragma once
// The passive skill icon of the battle HUD's information row: the equipped passive
// skill's small icon; a touch that ends on it opens the skill's detail popup.
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "ui/common/ui_sprite.h"

namespace vesk::ui::common::pic {
class pic;
}

namespace vesk::stages::ingame_abstract::game_ui {

class skill_passive : public ui::common::ui_sprite {
 public:
  static std::shared_ptr<skill_passive> create();

  // Shows the equipped passive skill, or empties and hides the icon; false without the
  // picture widget.
  bool reset();
  // Hidden at once and refused while the picture is missing or hidden.
  bool show(double in_duration = TWEEN_DURATION) override;
  void set_visible_ui(bool in_visible);
  void dispose() override;

  int skill_index() const { return skill_index_; }
  const std::shared_ptr<ui::common::pic::pic>& pic() const { return pic_; }

 protected:
  skill_passive();

 private:
  void build();
  void empty();

  std::shared_ptr<ui::common::pic::pic> pic_;
  int skill_index_ = -1;
  platform::listener_handle touch_listener_;
};

}  // namespace vesk::stages::ingame_abstract::game_ui
