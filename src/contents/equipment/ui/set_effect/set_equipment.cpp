/*
 * Walks the members of a set by equipment type and turns each known base into a text line and,
 * where an item record exists, a picture. The two lists grow separately, each giving the position
 * of its next element. Worn and held state is read from the managers at the time of set_info(), so
 * a later change shows only after another call.
 */
#include "contents/equipment/ui/set_effect/set_equipment.h"

#include <string>

#include "contents/equipment/logic/base_data/equipment_base_data.h"
#include "contents/equipment/logic/data/equipment_data.h"
#include "contents/equipment/logic/equipment_enum.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/info/equipment_info_manager.h"
#include "contents/equipment/logic/set_data/equipment_set_data.h"
#include "contents/equipment/ui/screen_text.h"
#include "platform/display/text_field.h"
#include "ui/common/pic/pic_equipment_with_bg.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::set_effect {

using kit = ::vesk::ui::util::gpu::util;
using ::vesk::ui::common::pic::pic_equipment_with_bg;

namespace {
constexpr double PIC_HEIGHT = 102;
// The lines start 10 below the picture row, and this height is kept even when no picture was made.
constexpr double LINES_TOP = PIC_HEIGHT + 10;
}  // namespace

std::shared_ptr<set_equipment_group> set_equipment_group::create() {
  return platform::make_node<set_equipment_group>();
}

void set_equipment_group::clear_block() {
  for (auto& p : pics_) p = kit::clear_sprite(p);
  pics_.clear();
  for (auto& l : lines_) l = kit::clear_text(l);
  lines_.clear();
}

bool set_equipment_group::set_info(const logic::set_data::equipment_set_data* in_set, int32_t in_set_index) {
  // Comes before the null test and before any position is worked out, as positions come from the
  // list sizes.
  clear_block();
  if (!in_set) return false;
  auto& manager = logic::equipment_manager::getInstance();
  auto& inventory = logic::info::equipment_info_manager::getInstance();
  for (int32_t type = 0; type < 4; ++type) {
    const auto* members = in_set->get_equipment_base_index_vec(type);
    if (!members) continue;
    for (int32_t base_index : *members) {
      // Negative and unknown base indexes are skipped without a picture, a line or a gap.
      const auto base = base_index < 0 ? nullptr : manager.get_base_data(base_index);
      if (!base) continue;
      const auto records = manager.get_data_vec_using_base_index(base_index);
      // A base without item records gets no picture but still its line, so entry n of pics_ need
      // not belong to entry n of lines_.
      if (!records.empty() && records.front()) {
        auto p = pic_equipment_with_bg::create();
        p->set_info(records.front()->index(), base_index, pic_equipment_with_bg::GRADE_SET);
        // The third picture goes to x 208, as two are already in the list.
        p->set_position(static_cast<float>(PIC_GAP * static_cast<double>(pics_.size())), 0);
        add_child(p);
        pics_.push_back(p);
      }
      std::string mark;
      uint32_t color = COLOR_OTHER;
      // Worn is tested first and wins over held. Held and missing share the grey colour, so only
      // the mark tells them apart.
      if (manager.is_hero_equipped_using_equipment_base_index(base_index, in_set_index)) {
        mark = screen_text::text("EQUIP2");
        color = COLOR_EQUIP;
      } else if (inventory.is_exist_equipment_using_base_data(base_index)) {
        mark = screen_text::text("HAVE");
      } else {
        mark = screen_text::text("NOT_HAVE");
      }
      auto line = kit::init_text(this, 0, LINES_TOP + LINE_HEIGHT * static_cast<double>(lines_.size()), WIDTH,
                                 LINE_HEIGHT, 18, color, ::vesk::ui::popups::popups_util::font(), "left", "center");
      kit::set_text(line.get(), screen_text::fill("- {0}({1})", {base->name(), mark}));
      lines_.push_back(line);
    }
  }
  return true;
}

// An empty block still measures 112; each line adds 26.
double set_equipment_group::content_height() const {
  return LINES_TOP + LINE_HEIGHT * static_cast<double>(lines_.size());
}

void set_equipment_group::dispose() {
  if (is_disposed()) return;
  clear_block();
  display_object_container::dispose();
}

}  // namespace vesk::contents::equipment::ui::set_effect
