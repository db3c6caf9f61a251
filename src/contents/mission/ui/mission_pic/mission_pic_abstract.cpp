/*
 * Shows a mission line's picture with an optional word and goal label over it. The constructor of
 * a concrete kind calls construct, which adds the picture first and then lets init_kind choose the
 * word and label. After that, set_info can be called again for another line or goal, and the
 * layout stays as it is.
 */
#include "contents/mission/ui/mission_pic/mission_pic_abstract.h"

#include <cmath>

#include "common_lib/font/font_finder.h"
#include "conf.h"
#include "contents/mission/logic/mission/mission_enum.h"
#include "logic/enums.h"
#include "logic/game/UserCurrency.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/common/pic/pic.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::mission::ui::mission_pic {

using kit = vesk::ui::util::gpu::util;
using texts = vesk::ui::popups::popups_util;
using logic::mission::mission_enum;

namespace {
// The word art's size ("stage", "kill").
constexpr double WORD_W = 56, WORD_H = 20;
}  // namespace

std::string mission_pic_abstract::pic_url(int32_t in_index) {
  return conf::cdnurl() + vesk::logic::enums::IMG_BASE_PATH + "overview_img/mission/" + std::to_string(in_index) +
         ".png";
}

void mission_pic_abstract::construct() {
  set_scale(SCALE);
  pic_ = vesk::ui::common::pic::pic::create();
  pic_->set_pic_width(mission_enum::PIC_WIDTH);
  pic_->set_pic_height(mission_enum::PIC_HEIGHT);
  add_child(pic_);
  // This virtual call reaches the kind's own version because construct runs in the concrete
  // class's constructor body; from the base constructor it would run the empty default.
  init_kind();
}

void mission_pic_abstract::init_word(const std::string& in_name, float in_scale, double in_x, double in_y) {
  auto tex = texts::common_texture(in_name);
  // Without the atlas art a plain brown plate of the word's size takes its place.
  if (!tex) tex = kit::solid_texture(static_cast<int>(WORD_W), static_cast<int>(WORD_H), 0x6B4A2B);
  img_word_ = kit::init_img_using_texture(this, tex, in_x, in_y);
  if (!img_word_) return;
  img_word_->set_scale(in_scale);
  img_word_->set_touchable(false);
  // A stand-in word keeps the word art's size (a short plate), so that the goal number
  // beside it does not stand on it.
  texts::fit_placeholder(img_word_.get(), nullptr, WORD_W, WORD_H);
}

void mission_pic_abstract::init_label(double in_x, double in_y, double in_width, double in_height, double in_size,
                                      const std::string& in_halign, const std::string& in_valign) {
  txt_goal_ = kit::init_text(this, in_x, in_y, in_width, in_height, in_size, 0xFFFFFF,
                             common_lib::font::font_finder::getInstance().mission_font(), in_halign, in_valign);
  if (!txt_goal_) return;
  txt_goal_->set_outline(2, 0x000000);
  txt_goal_->set_touchable(false);
}

std::string mission_pic_abstract::label(double in_goal) const {
  // The plain number: a goal of 1000 is labelled 1000.
  return vesk::logic::game::UserCurrency::number_text(std::floor(in_goal));
}

bool mission_pic_abstract::set_info(int32_t in_index, double in_goal) {
  // A negative line returns before anything changes, so the former picture and label stay.
  if (in_index < 0) return false;
  if (pic_) (void)pic_->set_pic_using_url("", pic_url(in_index));
  // A goal below 1 clears the label, so a picture that is used again does not keep an old number.
  // A goal of 12.7 is cut down to 12. Kinds without a label skip this step.
  if (txt_goal_) kit::set_text(txt_goal_.get(), in_goal < 1 ? std::string() : label(in_goal));
  return true;
}

// False also when the picture is already gone after dispose.
bool mission_pic_abstract::reset_loading() { return pic_ && pic_->reset_loading(); }

void mission_pic_abstract::dispose() {
  if (is_disposed()) return;
  if (pic_) pic_->dispose();
  pic_.reset();
  img_word_ = kit::clear_img(img_word_);
  txt_goal_ = kit::clear_text(txt_goal_);
  display_object_container::dispose();
}

}  // namespace vesk::contents::mission::ui::mission_pic
