#pragma once
// The transcendence badge of a pet's slot on the character bar: the transcendence
// level on its plate, hidden while the pet has none.
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform

namespace vesk::stages::ingame_abstract::game_ui {

class transcedence_lv : public platform::display_object_container {
 public:
  static std::shared_ptr<transcedence_lv> create();

  // Shows the level; hidden for a level below 1. False only without its text.
  bool refresh(int in_transcedence_lv);
  const std::shared_ptr<platform::text_field>& txt() const { return txt_; }

  void dispose() override;

 protected:
  transcedence_lv() = default;

 private:
  void build();

  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::text_field> txt_;
};

}  // namespace vesk::stages::ingame_abstract::game_ui
