#pragma once
// The caption layer of the story talk stage: one white outlined caption centred at the
// top of the screen, naming the place and time of the prologue. Takes no touches;
// owned by the stage.
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class text_field;
}

namespace vesk::stages::story_talk::scene {

class ui_scene : public platform::display_object_container {
 public:
  static constexpr float CAPTION_WIDTH = 500;
  static constexpr float CAPTION_HEIGHT = 34;
  static constexpr float CAPTION_Y = 70;

  static std::shared_ptr<ui_scene> create() { return platform::make_node<ui_scene>(); }

  // Sets the caption for the running tutorial; false when it is no story talk.
  bool reset();
  const std::shared_ptr<platform::text_field>& caption() const { return txt_caption_; }
  void dispose() override;

 protected:
  ui_scene();

 private:
  std::shared_ptr<platform::text_field> txt_caption_;
};

}  // namespace vesk::stages::story_talk::scene
