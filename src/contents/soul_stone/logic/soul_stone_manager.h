#pragma once
// The soul stones' front: the icon, the value text and the screen point flying soul stone
// drops head for (set by the bolteron HUD). Process-wide, made on first use.
#include <memory>
#include <string>

#include "logic/util/position.h"

namespace vesk::platform {
class texture;
}

namespace vesk::contents::soul_stone::logic {

class soul_stone_manager {
 public:
  static soul_stone_manager& getInstance();

  std::shared_ptr<platform::texture> get_pic_tex() const;
  // SOUL_STONE_VALUE with the value in thousands (1,000); empty for a negative value.
  std::string str_value_with_unit(double in_value) const;
  std::string str_name() const;
  void set_ui_pos(double in_x, double in_y) { ui_pos_ = {in_x, in_y}; }
  vesk::logic::util::position get_ui_pos() const { return ui_pos_; }

  void clear() { ui_pos_ = {}; }

 private:
  soul_stone_manager() = default;
  vesk::logic::util::position ui_pos_;
};

}  // namespace vesk::contents::soul_stone::logic
