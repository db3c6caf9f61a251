/*
 * Shows one ability with the level that unlocks it and, when a texture was given, a check mark at
 * the right. A line is built hidden; filling it sets the text, colour, height and mark but leaves
 * the line's own visibility to the group. The group then places the next line by the text height
 * measured here.
 */
#include "ui/common/special_ability/ability_item.h"

#include "logic/ability/ability_manager.h"
#include "logic/ability/ability_stat_lv_data.h"
#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::common::special_ability {

using kit = util::gpu::util;
using texts = popups::popups_util;

namespace {
constexpr double CHECK = 24;
}

std::shared_ptr<ability_item> ability_item::create(const std::shared_ptr<platform::texture>& in_check) {
  auto out = platform::make_node<ability_item>();
  out->build(in_check);
  return out;
}

void ability_item::build(const std::shared_ptr<platform::texture>& in_check) {
  // The text gets 480 - 24 - 8 = 448 px, which keeps 8 px free before the mark at x 456.
  txt_ = kit::init_text(this, 0, 0, WIDTH - CHECK - 8, 30, 17, COLOR_LOCKED, texts::font(), "left", "top");
  if (in_check) {
    img_check_ = kit::init_img_using_texture(this, in_check, WIDTH - CHECK, 2);
    // The mark stays within one text row.
    if (img_check_->height() > CHECK) {
      // A mark 48 px tall gets scale 0.5; one of 24 px or less keeps its size.
      const float scale = static_cast<float>(CHECK / img_check_->height());
      img_check_->set_scale(scale);
    }
    img_check_->set_visible(false);
  }
  set_visible(false);
}

bool ability_item::set_info(const logic::ability::ability_stat_lv_data* in_entry, int32_t in_level, uint32_t in_color,
                            const std::string& in_label, int32_t in_skill_index) {
  if (!in_entry) return false;
  // The unlock level itself counts: level 30 reaches an entry of 30, level 29 does not.
  const bool reached = in_level >= in_entry->enable_lv();
  kit::set_text(txt_.get(),
                logic::lang::lang_manager::fill(
                    "- {0} {1} : {2}", {in_label, logic::game::UserCurrency::thousandsSeperate(in_entry->enable_lv()),
                                        logic::ability::ability_manager::getInstance().str_ability_using_data(
                                            &in_entry->ability(), in_skill_index)}));
  txt_->set_color(reached ? in_color : COLOR_LOCKED);
  // The line is as tall as its text, so that a two-row line pushes the next one down.
  txt_->set_height(static_cast<float>(txt_->text_bounds().height + 4));
  kit::set_visible(img_check_.get(), reached);
  return true;
}

// Leaves out the 4 px that set_info adds to the field, so the group's gap of 6 leaves 2 px between
// fields.
double ability_item::text_height() const { return txt_ ? txt_->text_bounds().height : 0; }

void ability_item::dispose() {
  if (is_disposed()) return;
  txt_ = kit::clear_text(txt_);
  img_check_ = kit::clear_img(img_check_, false);
  display_object_container::dispose();
}

}  // namespace vesk::ui::common::special_ability
