#pragma once
// The start word of a dungeon stage: "STAGE {n}" with the stage being played, or
// "START" in the time attack. Shown early in the intro run; it fades out at once after
// its fade-in. Owned by its UI layer.
#include <memory>

#include "ui/common/ui_sprite.h"

namespace vesk::platform {
class text_field;
}

namespace vesk::stages::ingame_abstract::game_ui::word {

class game_start : public ui::common::ui_sprite {
 public:
  static constexpr unsigned STAGE_TIME_ATTACK = 33;

  static std::shared_ptr<game_start> create();
  // Refused (text unchanged) while the word is fully shown.
  bool show(double in_duration = TWEEN_DURATION) override;
  // False only hides: a word is shown by its owner's show alone.
  void set_visible_sprite(bool in_visible) override;
  const std::shared_ptr<platform::text_field>& txt() const { return txt_; }
  void dispose() override;

 protected:
  game_start() = default;
  void onCompleteShowTween() override { hide(); }
  // The text field and the word's place.
  void build();

 private:
  std::shared_ptr<platform::text_field> txt_;
};

}  // namespace vesk::stages::ingame_abstract::game_ui::word
