/*
 * Draws a small badge whose left half holds a fixed title and whose right half holds the level.
 * The title is written once while building; the level text gets its first content from set_value,
 * so a new badge shows the title alone.
 */
#include "contents/equipment/ui/common/lv_equipment_reinforcement.h"

#include <string>

#include "logic/lang/lang_manager.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::common {

using kit = ::vesk::ui::util::gpu::util;

std::shared_ptr<lv_equipment_reinforcement> lv_equipment_reinforcement::create(
    const std::shared_ptr<platform::texture>& in_bg) {
  // The parts are added after make_node has returned the badge, not in its constructor.
  auto badge = platform::make_node<lv_equipment_reinforcement>();
  badge->build(in_bg);
  return badge;
}

void lv_equipment_reinforcement::build(const std::shared_ptr<platform::texture>& in_bg) {
  if (in_bg) {
    img_bg_ = kit::init_img_using_texture(this, in_bg);
    // The picture is stretched to the badge's size, whatever the size of the texture.
    img_bg_->set_width(static_cast<float>(WIDTH));
    img_bg_->set_height(static_cast<float>(HEIGHT));
  }
  const std::string font = ::vesk::ui::popups::popups_util::font();
  // Each half is 35 wide with a 33 wide text box: the title spans 2 to 35 and the level 35 to 68,
  // which leaves 2 free at both outer edges.
  txt_title_ = kit::init_text(this, 2, 0, WIDTH / 2 - 2, HEIGHT, 14, COLOR, font, "center", "center");
  kit::set_text(txt_title_.get(),
                ::vesk::logic::lang::lang_manager::getInstance().get_text_using_str("REINFORCEMENT_S"));
  txt_value_ = kit::init_text(this, WIDTH / 2, 0, WIDTH / 2 - 2, HEIGHT, 16, COLOR, font, "center", "center");
}

void lv_equipment_reinforcement::set_value(int32_t in_lv) {
  // Level 0 passes and shows "+0"; a level below 0 keeps the previous text.
  if (in_lv < 0) return;
  kit::set_text(txt_value_.get(), "+" + std::to_string(in_lv));
}

void lv_equipment_reinforcement::dispose() {
  if (is_disposed()) return;
  img_bg_ = kit::clear_img(img_bg_, false);
  txt_title_ = kit::clear_text(txt_title_);
  txt_value_ = kit::clear_text(txt_value_);
  display_object_container::dispose();
}

}  // namespace vesk::contents::equipment::ui::common
