#pragma once
// The failure word "FAIL" with its caption: it stays until its UI layer is reset or
// the battle UI is turned off. Owned by its UI layer.
#include <memory>

#include "stages/ingame_abstract/game_ui/word/word_abstract.h"

namespace vesk::platform {
class text_field;
}

namespace vesk::stages::ingame_abstract::game_ui::word {

class result_fail : public word_abstract {
 public:
  static std::shared_ptr<result_fail> create();
  const std::shared_ptr<platform::text_field>& txt_caption() const { return txt_caption_; }
  void dispose() override;

 protected:
  result_fail() = default;

 private:
  void build();
  std::shared_ptr<platform::text_field> txt_caption_;
};

}  // namespace vesk::stages::ingame_abstract::game_ui::word
