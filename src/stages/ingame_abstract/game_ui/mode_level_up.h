#pragma once
// The level-up panel of a slot on the character bar: the gold of the unit's next level
// on the gold plate and a lock mark for a unit whose level-up is locked.
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform

namespace vesk::stages::ingame_abstract::game_ui {

class mode_level_up : public platform::display_object_container {
 public:
  static std::shared_ptr<mode_level_up> create();

  // The cost in gold, thousands separated.
  bool set_info(double in_cost);
  // False without the lock mark.
  bool set_visible_lock(bool in_visible);
  bool is_lock_visible() const;
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  const std::shared_ptr<platform::text_field>& txt_cost() const { return txt_cost_; }

  void dispose() override;

 protected:
  mode_level_up() = default;

 private:
  void build();

  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::text_field> txt_cost_;
  std::shared_ptr<platform::image> img_lock_;
};

}  // namespace vesk::stages::ingame_abstract::game_ui
