/*
 * Leaves the price to the base button and rewrites the caption whenever the info is set, so the
 * count shown follows the count stored.
 */
#include "contents/pet/contents/growth/obj/btn_level_up_multi.h"

#include <string>

#include "logic/lang/lang_manager.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::contents::pet::contents::growth::obj {

std::shared_ptr<btn_level_up_multi> btn_level_up_multi::create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                               const std::string& in_texture) {
  auto made = platform::make_node<btn_level_up_multi>();
  made->build(in_atlas, in_texture, "");
  return made;
}

void btn_level_up_multi::set_info(int32_t in_pay_type, double in_total, int32_t in_count) {
  count_ = in_count;
  btn_level_up::set_info(in_pay_type, in_total);
  auto& lang = vesk::logic::lang::lang_manager::getInstance();
  // The caption is empty from create until the first set_info. Without an inner button the count
  // and price are still stored, and only the caption is skipped.
  if (btn_)
    btn_->set_text(
        vesk::logic::lang::lang_manager::fill(lang.get_text_using_str("LEVELUP_COUNT"), {std::to_string(in_count)}));
}

}  // namespace vesk::contents::pet::contents::growth::obj
