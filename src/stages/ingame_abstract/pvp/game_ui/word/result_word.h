#pragma once
// The fight's result words: a large title and a smaller line below it, both as wide as
// the screen and centred; the win word in cyan ("승리" / "아레나 승리!"), the lose word in
// red. Each appears only through show and fades itself out (0.3 s) as soon as its
// fade-in ends; made visible otherwise it stays as it is, hidden it hides. Owned by the
// arena's UI layer.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/common/ui_sprite.h"

namespace vesk::platform {
class text_field;
}

namespace vesk::stages::ingame_abstract::pvp::game_ui::word {

class result_word : public ui::common::ui_sprite {
 public:
  static constexpr float TITLE_H = 110;
  static constexpr float TITLE_FONT_SIZE = 90;
  static constexpr float LINE_H = 50;
  static constexpr float LINE_FONT_SIZE = 36;
  static constexpr float POS_Y = 230;

  void set_visible_sprite(bool in_visible) override;
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::shared_ptr<platform::text_field>& txt_line() const { return txt_line_; }
  void dispose() override;

 protected:
  result_word() = default;
  // Title from in_title_key, line PVP_RESULT with the text of in_result_key, in in_rgb.
  void build(const char* in_title_key, const char* in_result_key, uint32_t in_rgb);
  void onCompleteShowTween() override { hide(); }

 private:
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_line_;
};

class result_win : public result_word {
 public:
  static constexpr uint32_t COLOR = 0x00FFFF;
  static std::shared_ptr<result_win> create();

 protected:
  result_win() = default;
};

class result_lose : public result_word {
 public:
  static constexpr uint32_t COLOR = 0xFF0000;
  static std::shared_ptr<result_lose> create();

 protected:
  result_lose() = default;
};

}  // namespace vesk::stages::ingame_abstract::pvp::game_ui::word
