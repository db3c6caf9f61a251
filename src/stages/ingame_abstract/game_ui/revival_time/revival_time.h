#pragma once
// The heroine's revival countdown of the battle HUD: a red two-line text "Revival" over
// the seconds left, shown while she waits to come back.
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class text_field;
}

namespace vesk::stages::ingame_abstract::game_ui::revival_time {

class revival_time : public platform::display_object_container {
 public:
  static std::shared_ptr<revival_time> create();

  // False without the text; below 1 the text empties and the countdown hides; otherwise
  // "Revival\n{seconds}" shows.
  virtual bool set_time(int in_seconds);
  void hide();
  void dispose() override;

  const std::shared_ptr<platform::text_field>& txt() const { return txt_; }

 protected:
  revival_time();

 private:
  std::shared_ptr<platform::text_field> txt_;
};

}  // namespace vesk::stages::ingame_abstract::game_ui::revival_time
