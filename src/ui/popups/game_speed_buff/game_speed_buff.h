#pragma once
// The game speed offer (kind 22): three cards side by side, x2 for free, x3 for 15
// minutes after an advert and x3 for 120 minutes for star stones, on each a display
// heroine and monster 60 attacking in turn at the card's speed. While the speed-buff
// tutorial runs the x3 purchase is free. The x3 purchase costs the price of the shop's
// goods row 14 in star stones.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "ui/popup/gpu/popup.h"

namespace vesk::logic::services {
class display_unit;
}
namespace vesk::logic::util {
class timeout_obj;
}
namespace vesk::platform {
class text_field;
}
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::ui::popups::game_speed_buff {

class game_speed_buff : public ui::popup::gpu::popup {
 public:
  static constexpr int TUTORIAL_SPEED_BUFF = 3;
  // The shop's goods row that prices the x3 purchase.
  static constexpr int X3_GOODS_INDEX = 14;
  static constexpr int X2_SECONDS = 999999999;
  static constexpr int X3_SECONDS = 7200;
  // The monster that fights the heroine on every card.
  static constexpr int DEMO_MONSTER_INDEX = 60;

  struct card {
    double factor = 1;
    double step_delay = 1000;
    double unit_fps = 1;
    int steps = 0;
    bool did_click = false;
    std::shared_ptr<platform::display_object_container> sprite;
    // The demo fighters; none while their unit kind is not installed.
    std::unique_ptr<logic::services::display_unit> hero;
    std::unique_ptr<logic::services::display_unit> monster;
    std::shared_ptr<util::gpu::text_button> btn;
    std::unique_ptr<logic::util::timeout_obj> timer;
  };

  ~game_speed_buff() override;
  bool show(const std::any& in_arg = {}) override;
  void dispose() override;
  // 0 the x2 card, 1 the advert card, 2 the star-stone card.
  const card& get_card(int in_index) const { return cards_[static_cast<std::size_t>(in_index)]; }
  // The price shown on the star-stone button.
  std::string price_text() const;
  // The x3 purchase's price in star stones: the goods row's price before any sale; none
  // without the row.
  static std::optional<double> x3_price();

 protected:
  game_speed_buff(int in_type, bool in_is_auto_remove);
  void init() override;
  void init_contents() override;
  bool refresh_pos(double in_offset_x = 0, double in_offset_y = 0) override;

 private:
  void init_card(int in_index, double in_x, double in_factor, int in_minutes, const char* in_pic);
  void set_unit_fps(card& in_card);
  void step(int in_index);
  void click_x2();
  void click_x3_ad();
  void click_x3();
  void purchase();

  std::array<card, 3> cards_;
  std::vector<std::shared_ptr<platform::text_field>> txt_vec_;
  std::vector<std::shared_ptr<platform::image>> img_vec_;
};

}  // namespace vesk::ui::popups::game_speed_buff
