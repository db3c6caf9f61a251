#pragma once
// The act word "ACT {0}" of the act dungeons: one centred yellow text of size 48 in a
// 600 x 100 box at y 300. It appears only through show; as soon as its fade-in ends it
// fades out over 0.3 s. A show request through set_visible_sprite is ignored. Owned by
// an act dungeon's UI layer.
#include <memory>

#include "ui/common/ui_sprite.h"

namespace vesk::platform {
class text_field;
}

namespace vesk::stages::ingame_abstract::act_dungeon::game_ui::word {

class act : public ui::common::ui_sprite {
 public:
  static constexpr float FONT_SIZE = 48;
  static constexpr float BOX_W = 600;
  static constexpr float BOX_H = 100;
  static constexpr float POS_Y = 300;
  static constexpr double FADE_OUT_S = 0.3;

  static std::shared_ptr<act> create();
  // False below act 1 (the text stays).
  bool set_info(int in_act);
  void set_visible_sprite(bool in_visible) override;
  const std::shared_ptr<platform::text_field>& txt() const { return txt_; }
  void dispose() override;

 protected:
  act() = default;
  void onCompleteShowTween() override { hide(0, FADE_OUT_S); }

 private:
  void build();
  std::shared_ptr<platform::text_field> txt_;
};

}  // namespace vesk::stages::ingame_abstract::act_dungeon::game_ui::word
