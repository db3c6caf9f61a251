/*
 * Fills in the sale variant of the shared bulk selector by overriding its hooks for the texts, the
 * result area and the action. The area handed to the base is also kept here, so that the outcome
 * of a sale can be written into it afterwards. The registration at the end ties the class to its
 * popup kind.
 */
#include "contents/equipment/ui/select_sell/equipment_select_sell.h"

#include "contents/equipment/ui/select_sell/result/result.h"
#include "logic/lang/lang_enum.h"
#include "logic/services/blacksmith_service.h"
#include "ui/popup/gpu/popup_kind_registry.h"

namespace vesk::contents::equipment::ui::select_sell {

using vesk::logic::lang::lang_enum;

equipment_select_sell::equipment_select_sell(int in_type, bool in_is_auto_remove)
    : equipment_select_abstract(in_type, in_is_auto_remove) {}

select_disassemble::equipment_select_abstract::texts_data equipment_select_sell::twin_texts() const {
  return {lang_enum::SELECT_SELL2, lang_enum::SELECT_SELL_DESC, lang_enum::SELL_DO, lang_enum::SELECT_SELL_FAIL,
          lang_enum::SELECT_SELL_CONFIRM};
}

std::shared_ptr<platform::display_object> equipment_select_sell::make_result(double in_width) {
  result_area_ = platform::make_node<result::result>(in_width);
  return result_area_;
}

void equipment_select_sell::act(const std::vector<int32_t>& in_indexes) {
  const auto data = vesk::logic::services::blacksmith().sell_using_vec(in_indexes);
  // The sale call has been made by this point; with no data or no area only the display is
  // skipped.
  if (data && result_area_) result_area_->set_info(data);
}

void equipment_select_sell::dispose() {
  result_area_.reset();
  equipment_select_abstract::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_EQUIPMENT_SELECT_SELL, .make = make_window<equipment_select_sell>, .layer = 4,
                  .atlas_file = "equipment_select_action", .atlas_folder = "contents/equipment_select_action/")

}  // namespace vesk::contents::equipment::ui::select_sell
