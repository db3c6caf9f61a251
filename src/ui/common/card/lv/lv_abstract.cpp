/*
 * Builds a card's level badge and refills its number. Each create passes a background name, a
 * colour and a title key to make, which creates the node first and then runs build on it. After
 * that set_value changes only the number, so one badge can serve many values without being
 * rebuilt, and dispose lets the three children go before the container itself.
 */
#include "ui/common/card/lv/lv_abstract.h"

#include "logic/lang/lang_manager.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::common::card::lv {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

std::shared_ptr<lv_abstract> lv_abstract::create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                 const std::string& in_bg_name, uint32_t in_color,
                                                 const std::string& in_title_key) {
  return make<lv_abstract>(in_atlas, in_bg_name, in_color, in_title_key);
}
std::shared_ptr<lv_normal> lv_normal::create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                             const std::string& in_bg_name) {
  return make<lv_normal>(in_atlas, in_bg_name, 0xFFFFFF, "LEVEL");
}
std::shared_ptr<lv_reinforcement> lv_reinforcement::create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                           const std::string& in_bg_name) {
  return make<lv_reinforcement>(in_atlas, in_bg_name, 0x33FFFF, "REINFORCEMENT_LEVEL");
}
std::shared_ptr<lv_transcedence> lv_transcedence::create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                         const std::string& in_bg_name) {
  return make<lv_transcedence>(in_atlas, in_bg_name, 0xFF55FF, "TRANSCEDENCE_LV");
}

// The title takes the top 20 of the 50 units of height, and the background and number share the 30
// below. The title box starts at -10 and is 100 wide, so it overhangs the 80 wide badge by 10 on
// both sides and stays centred on it. The number is made after the background so that it lies over
// it.
void lv_abstract::build(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::string& in_bg_name,
                        uint32_t in_color, const std::string& in_title_key) {
  txt_title_ = kit::init_text(this, -10, 0, WIDTH + 20, 20, 13, in_color, texts::font(), "center", "center");
  kit::set_text(txt_title_.get(), ::vesk::logic::lang::lang_manager::getInstance().get_text_using_str(in_title_key));
  img_bg_ = texts::init_fitted(this, in_atlas, in_bg_name, 0, 20, WIDTH, HEIGHT - 20);
  txt_value_ = kit::init_text(this, 0, 20, WIDTH, HEIGHT - 20, 20, in_color, texts::font(), "center", "center");
}

void lv_abstract::set_value(int32_t in_value) {
  // value() is -1 until the first accepted call. After set_value(7), a set_value(-1) leaves 7 both
  // stored and shown.
  if (in_value < 0) return;
  value_ = in_value;
  kit::set_text(txt_value_.get(), std::to_string(in_value));
}

void lv_abstract::dispose() {
  if (is_disposed()) return;
  img_bg_ = kit::clear_img(img_bg_, false);
  txt_title_ = kit::clear_text(txt_title_);
  txt_value_ = kit::clear_text(txt_value_);
  display_object_container::dispose();
}

}  // namespace vesk::ui::common::card::lv
