/*
 * Builds one line from a star picture and two texts, then fills the texts from an ability and the
 * deck's star total. create builds the children before handing the line out, so set_info can
 * follow directly.
 */
#include "contents/pet_deck/ui/pet_deck_brief/obj/ability_item.h"

#include <string>

#include "contents/pet_deck/logic/data/pet_deck_ability_data.h"
#include "logic/ability/ability_manager.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet_deck::ui::pet_deck_brief::obj {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

std::shared_ptr<ability_item> ability_item::create() {
  auto out = platform::make_node<ability_item>();
  out->build();
  return out;
}

void ability_item::build() {
  img_star_ = kit::init_img_using_texture(this, texts::common_texture("pet/star"));
  // Only shrinks: a picture 48 wide gets scale 0.5, one of 24 or less keeps its size.
  if (img_star_ && img_star_->width() > STAR_SIZE)
    img_star_->set_scale(static_cast<float>(STAR_SIZE / img_star_->width()));
  txt_star_ = kit::init_text(this, 26, 0, 30, 24, 18, 0xFFE08A, texts::font(), "left", "center");
  txt_ability_ = kit::init_text(this, 60, 0, WIDTH - 60, 48, 16, 0xFFFFFF, texts::font(), "left", "top", true);
  set_touchable(false);
}

bool ability_item::set_info(int32_t in_total_star, const logic::data::pet_deck_ability_data* in_data) {
  // Null leaves the line's texts as they were.
  if (!in_data) return false;
  const int32_t need = in_data->star_count();
  // A threshold below 1 shows no number.
  kit::set_text(txt_star_.get(), need < 1 ? std::string() : std::to_string(need));
  const auto line =
      ::vesk::logic::ability::ability_manager::getInstance().str_ability_using_data(&in_data->ability_data(), -1, "");
  // The threshold itself counts as reached: with a need of 10, a total of 9 is grey and 10 is
  // green.
  kit::set_text(txt_ability_.get(), kit::str_html_text(line, in_total_star < need ? COLOR_DISABLED : COLOR_ENABLED));
  return true;
}

void ability_item::dispose() {
  // Makes a second call harmless to the cleared children.
  if (is_disposed()) return;
  img_star_ = kit::clear_img(img_star_, false);
  txt_star_ = kit::clear_text(txt_star_);
  txt_ability_ = kit::clear_text(txt_ability_);
  display_object_container::dispose();
}

}  // namespace vesk::contents::pet_deck::ui::pet_deck_brief::obj
