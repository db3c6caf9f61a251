/*
 * Picks currency pictures and formats prices for the skill screens.
 */
#include "contents/skill/ui/widget/skill_ui_util.h"

#include <cmath>
#include <cstdint>

#include "logic/game/UserCurrency.h"
#include "platform/display/placeholder.h"
#include "ui/popups/popups_util.h"

namespace vesk::contents::skill::ui::widget {

using texts = ::vesk::ui::popups::popups_util;

// Pay types without a case of their own, such as 1, get the star stone picture.
std::shared_ptr<platform::texture> skill_ui_util::goods_tex(int32_t in_pay_type) {
  const char* name = "goods/star_stone";
  switch (in_pay_type) {
    case 0:
      name = "goods/gold";
      break;
    case 3:
      name = "goods/rebirth_point";
      break;
    case 4:
      name = "goods/ruby";
      break;
    case 7:
      name = "goods/blood_tear";
      break;
    default:
      break;
  }
  // The placeholder spares callers a null check when the atlas lacks the picture.
  auto tex = texts::common_texture(name);
  return tex ? tex : platform::placeholder::make_texture(name, 32, 32);
}

// std::round takes halves away from zero: 12344.5 becomes 12345 before the separators go in.
std::string skill_ui_util::price(double in_value) {
  return ::vesk::logic::game::UserCurrency::thousandsSeperate(std::round(in_value));
}

}  // namespace vesk::contents::skill::ui::widget
