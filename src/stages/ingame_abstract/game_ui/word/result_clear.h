#pragma once
// The clear word "CLEAR" of a dungeon stage: after its fade-in it waits 1 s and fades
// out. Owned by its UI layer.
#include <memory>

#include "ui/common/ui_sprite.h"

namespace vesk::platform {
class text_field;
}

namespace vesk::stages::ingame_abstract::game_ui::word {

class result_clear : public ui::common::ui_sprite {
 public:
  static constexpr double HIDE_DELAY = 1;

  static std::shared_ptr<result_clear> create();
  void set_visible_sprite(bool in_visible) override;
  const std::shared_ptr<platform::text_field>& txt() const { return txt_; }
  void dispose() override;

 protected:
  result_clear() = default;
  void onCompleteShowTween() override { hide(HIDE_DELAY); }

 private:
  void build();
  std::shared_ptr<platform::text_field> txt_;
};

}  // namespace vesk::stages::ingame_abstract::game_ui::word
