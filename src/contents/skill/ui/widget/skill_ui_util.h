#pragma once
// Small helpers the skill screens share: the shared builders (texts by key, placeholder-
// safe pictures and buttons), the name colour of a skill kind, the currency picture of a
// pay type and prices.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/common/screen_kit.h"

namespace vesk::platform {
class texture;
}

namespace vesk::contents::skill::ui::widget {

class skill_ui_util : public ::vesk::ui::common::screen_kit {
 public:
  static constexpr uint32_t COLOR_MONSTER = 0xCC00FF;
  static constexpr uint32_t COLOR_NORMAL = 0x00CCCC;

  // The currency picture of the common atlas; a labelled box without the art.
  static std::shared_ptr<platform::texture> goods_tex(int32_t in_pay_type);
  // "12,345".
  static std::string price(double in_value);
};

}  // namespace vesk::contents::skill::ui::widget
