/*
 * Supplies the disassembly side of the shared selection window: its texts, its result area and the
 * blacksmith call. The base builds the window through these hooks and calls act() once the player
 * has confirmed. The result area is held here by its own type, so that act() can pass it the new
 * counts.
 */
#include "contents/equipment/ui/select_disassemble/equipment_select_disassemble.h"

#include "contents/equipment/ui/select_disassemble/result/result.h"
#include "logic/lang/lang_enum.h"
#include "logic/services/blacksmith_service.h"
#include "ui/popup/gpu/popup_kind_registry.h"

namespace vesk::contents::equipment::ui::select_disassemble {

using vesk::logic::lang::lang_enum;

equipment_select_disassemble::equipment_select_disassemble(int in_type, bool in_is_auto_remove)
    : equipment_select_abstract(in_type, in_is_auto_remove) {}

equipment_select_abstract::texts_data equipment_select_disassemble::twin_texts() const {
  return {lang_enum::SELECT_DISASSEMBLE2, lang_enum::SELECT_DISASSEMBLE_DESC, lang_enum::DISASSEMBLE_DO,
          lang_enum::SELECT_DISASSEMBLE_FAIL, lang_enum::SELECT_DISASSEMBLE_CONFIRM};
}

// The base receives the same object as a plain display object and takes over its placing and
// disposal; the copy kept here serves act() alone.
std::shared_ptr<platform::display_object> equipment_select_disassemble::make_result(double in_width) {
  result_area_ = platform::make_node<result::result>(in_width);
  return result_area_;
}

void equipment_select_disassemble::act(const std::vector<int32_t>& in_indexes) {
  // The indexes were collected before the confirmation opened and are passed on unchanged. The
  // answer is tested before it is shown, because handing on an empty one would clear the row.
  const auto data = vesk::logic::services::blacksmith().disassemble_using_vec(in_indexes);
  // No answer keeps what the area showed.
  if (data && result_area_) result_area_->set_info(data);
}

void equipment_select_disassemble::dispose() {
  // Only drops the typed reference; the base disposes the area itself. A repeated call is
  // harmless, as the base returns early once disposed.
  result_area_.reset();
  equipment_select_abstract::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_EQUIPMENT_SELECT_DISASSEMBLE, .make = make_window<equipment_select_disassemble>, .layer = 4,
                  .atlas_file = "equipment_select_action", .atlas_folder = "contents/equipment_select_action/")

}  // namespace vesk::contents::equipment::ui::select_disassemble
