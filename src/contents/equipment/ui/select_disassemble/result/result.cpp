/*
 * Shows what the last bulk disassembly produced, as a fixed title over a row of counts. The
 * constructor builds both parts, and later updates go straight to the row, so the title stays
 * while the counts change.
 */
#include "contents/equipment/ui/select_disassemble/result/result.h"

#include "contents/equipment/ui/select_disassemble/result/ingredient/ingredient_group.h"
#include "logic/lang/lang_enum.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::select_disassemble::result {

using kit = vesk::ui::util::gpu::util;
using texts = vesk::ui::popups::popups_util;
using vesk::logic::lang::lang_enum;

result::result(double in_width) {
  txt_title_ = kit::init_text(this, 0, 0, in_width, 28, 20, 0xFFE08A, texts::font(), "center", "center");
  kit::set_text(txt_title_.get(), texts::text(lang_enum::SELECT_DISASSEMBLE_RESULT));
  // The row takes a centre, not a left edge: a width of 592 puts it at 296, under the centred
  // title.
  row_ = platform::make_node<ingredient::ingredient_group>(in_width / 2);
  // The title is 28 high, which leaves a gap of 6 above the row.
  row_->set_y(34);
  add_child(row_);
}

// Also false once disposed, since the row pointer is null by then.
bool result::set_info(const std::optional<result_data>& in_data) { return row_ && row_->set_info(in_data); }

void result::dispose() {
  if (is_disposed()) return;
  txt_title_ = kit::clear_text(txt_title_);
  row_ = platform::dispose(row_);
  display_object_container::dispose();
}

}  // namespace vesk::contents::equipment::ui::select_disassemble::result
