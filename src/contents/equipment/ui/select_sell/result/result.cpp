/*
 * Builds a title and an amount line once in the constructor, then rewrites only the amount after
 * each sale that brought data.
 */
#include "contents/equipment/ui/select_sell/result/result.h"

#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::select_sell::result {

using kit = vesk::ui::util::gpu::util;
using texts = vesk::ui::popups::popups_util;
using vesk::logic::lang::lang_enum;

result::result(double in_width) {
  txt_title_ = kit::init_text(this, 0, 0, in_width, 28, 20, 0xFFE08A, texts::font(), "center", "center");
  kit::set_text(txt_title_.get(), texts::text(lang_enum::SELECT_SELL_RESULT));
  // The yellow value line of the gold earned.
  txt_value_ = kit::init_text(this, 0, 40, in_width, 40, 30, 0xFFD200, texts::font(), "center", "center");
  // The text is tested here because the outline is set on it directly, not through kit.
  if (txt_value_) txt_value_->set_outline(2, 0x402000);
}

bool result::set_info(const std::optional<result_data>& in_data) {
  if (!in_data) return false;
  // The gold goes through thousandsSeperate first and the resulting string takes the place of {0}.
  kit::set_text(txt_value_.get(), vesk::logic::lang::lang_manager::fill(
                                      "{0} GOLD", {vesk::logic::game::UserCurrency::thousandsSeperate(in_data->gold)}));
  return true;
}

void result::dispose() {
  // A second call stops here, so the texts are cleared and the base disposed only once.
  if (is_disposed()) return;
  txt_title_ = kit::clear_text(txt_title_);
  txt_value_ = kit::clear_text(txt_value_);
  display_object_container::dispose();
}

}  // namespace vesk::contents::equipment::ui::select_sell::result
