/*
 * Composes the line in two steps: the equipment manager's text helper joins name and reinforcement
 * level, then the UI helper wraps the result in the grade's colour.
 */
#include "contents/equipment/ui/name_line.h"

#include "contents/equipment/logic/data/equipment_data.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui {

std::string name_line(const logic::info::equipment_info& in_item) {
  // Must stay ahead of the unit type lookup below, which dereferences the item's data.
  if (!in_item.data()) return "";
  const auto& eq = logic::equipment_manager::getInstance();
  const std::string name =
      eq.str().str_name_with_reinforcement_lv(eq.get_name(in_item.equipment_index()), in_item.data()->unit_type(),
                                              in_item.reinforcement_lv(), false, in_item.equipment_index());
  return vesk::ui::util::gpu::util::str_html_text(name, logic::equipment_manager::get_grade_color_str(in_item.grade()));
}

}  // namespace vesk::contents::equipment::ui
