/*
 * Turns a set record into a column of text under a fixed title. The title is made once by build(),
 * which create() runs, while set_info() throws the bonus lines away and makes them anew. The
 * number of lines decides both where the next one goes and the height the popup reads for its
 * layout.
 */
#include "contents/equipment/ui/set_effect/ability.h"

#include <string>

#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/set_data/equipment_set_data.h"
#include "contents/equipment/ui/screen_text.h"
#include "logic/ability/ability_manager.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::set_effect {

using kit = ::vesk::ui::util::gpu::util;

std::shared_ptr<ability_group> ability_group::create() {
  auto out = platform::make_node<ability_group>();
  out->build();
  return out;
}

void ability_group::build() {
  txt_title_ = kit::init_text(this, 0, 0, WIDTH, LINE_HEIGHT, 20, COLOR_ON, ::vesk::ui::popups::popups_util::font(),
                              "left", "center");
  kit::set_text(txt_title_.get(), screen_text::fill("<{0}>", {screen_text::text("EQUIPMENT_SET_EFFECT")}));
}

bool ability_group::set_info(const logic::set_data::equipment_set_data* in_set, int32_t in_set_index) {
  // Cleared before the record is tested, so a null record leaves the title alone and no stale
  // lines.
  for (auto& l : lines_) l = kit::clear_text(l);
  lines_.clear();
  if (!in_set) return false;
  const int32_t worn = logic::equipment_manager::getInstance().find_set_count(in_set, in_set_index);
  for (int32_t n = 2; n <= 4; ++n) {
    const auto* bonus = in_set->get_ability(n);
    if (!bonus) continue;
    const std::string desc = ::vesk::logic::ability::ability_manager::getInstance().str_ability_using_data(bonus, -1);
    // The row comes from the lines made so far, plus one for the title, so a missing bonus leaves
    // no gap: with only 2 and 4 present they sit at y 26 and 52. With three members worn, bonuses
    // 2 and 3 are lit and 4 is grey.
    auto line =
        kit::init_text(this, 0, LINE_HEIGHT * static_cast<double>(lines_.size() + 1), WIDTH, LINE_HEIGHT, 17,
                       worn >= n ? COLOR_ON : COLOR_OFF, ::vesk::ui::popups::popups_util::font(), "left", "center");
    kit::set_text(
        line.get(),
        screen_text::fill("- {0} : {1}", {screen_text::fill(screen_text::text("SET"), {std::to_string(n)}), desc}));
    lines_.push_back(line);
  }
  return true;
}

// The title always counts: 26 without bonuses, 104 with three.
double ability_group::content_height() const { return LINE_HEIGHT * static_cast<double>(lines_.size() + 1); }

void ability_group::dispose() {
  if (is_disposed()) return;
  for (auto& l : lines_) l = kit::clear_text(l);
  lines_.clear();
  txt_title_ = kit::clear_text(txt_title_);
  display_object_container::dispose();
}

}  // namespace vesk::contents::equipment::ui::set_effect
