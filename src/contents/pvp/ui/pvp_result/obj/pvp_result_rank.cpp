/*
 * Lays out one fixed-size result row and fills it on demand. The constructor creates the pictures
 * and empty text fields, and set_info later writes the values, taking the score string from
 * score_text. That string carries its own colour markup, so the change can be coloured apart from
 * the score within one field.
 */
#include "contents/pvp/ui/pvp_result/obj/pvp_result_rank.h"

#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pvp::ui::pvp_result::obj {

namespace {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

}  // namespace

std::shared_ptr<pvp_result_rank> pvp_result_rank::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return platform::make_node<pvp_result_rank>(in_atlas);
}

pvp_result_rank::pvp_result_rank(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  const std::string font = texts::font();
  img_bg_ = texts::init_fitted(this, in_atlas, "list/list", 0, 0, WIDTH, HEIGHT);
  // The dividers at x 110 and 300 bound the three columns; the text boxes below start 2 further
  // on, past each line.
  img_line1_ = texts::init_fitted(this, in_atlas, "list/line", 110, 10, 2, HEIGHT - 20);
  img_line2_ = texts::init_fitted(this, in_atlas, "list/line", 300, 10, 2, HEIGHT - 20);
  txt_rank_ = kit::init_text(this, 0, 0, 110, HEIGHT, 26, 0xFFEE44, font, "center", "center");
  txt_name_ = kit::init_text(this, 112, 0, 188, HEIGHT, 20, 0xFFFFFF, font, "center", "center");
  // Width 560 - 302 - 16 = 242, which keeps 16 free at the right edge.
  txt_score_ = kit::init_text(this, 302, 0, WIDTH - 302 - 16, HEIGHT, 20, 0xFFFFFF, font, "right", "center", true);
}

std::string pvp_result_rank::score_text(int32_t in_score, int32_t in_score_diff) {
  const auto& lang = ::vesk::logic::lang::lang_manager::getInstance();
  const std::string score = ::vesk::logic::lang::lang_manager::fill(
      lang.get_text(::vesk::logic::lang::lang_enum::SCORE), {texts::thousands(in_score)});
  // A change of zero is not a gain: it gives "(0)" in red.
  const bool gain = in_score_diff > 0;
  // Only a gain needs its sign added, because to_string already writes the minus: 21 gives
  // "(+21)", -15 gives "(-15)".
  const std::string change =
      gain ? "(+" + std::to_string(in_score_diff) + ")" : "(" + std::to_string(in_score_diff) + ")";
  return score + "<font color='#" + std::string(gain ? "00FFFF" : "FF0000") + "'>" + change + "</font>";
}

// Replaces all three texts, so the row can be filled again with new values.
bool pvp_result_rank::set_info(const std::string& in_name, int32_t in_rank, int32_t in_score, int32_t in_score_diff) {
  kit::set_text(txt_name_.get(), in_name);
  kit::set_text(txt_rank_.get(), std::to_string(in_rank));
  kit::set_text(txt_score_.get(), score_text(in_score, in_score_diff));
  return true;
}

void pvp_result_rank::dispose() {
  // Makes a second dispose harmless; the members are released before the base container is.
  if (is_disposed()) return;
  img_bg_ = kit::clear_img(img_bg_, false);
  img_line1_ = kit::clear_img(img_line1_, false);
  img_line2_ = kit::clear_img(img_line2_, false);
  txt_rank_ = kit::clear_text(txt_rank_);
  txt_score_ = kit::clear_text(txt_score_);
  txt_name_ = kit::clear_text(txt_name_);
  display_object_container::dispose();
}

}  // namespace vesk::contents::pvp::ui::pvp_result::obj
