/*
 * Shows drawn records as a fixed stack of text lines, each with the name of the record's base in
 * the colour of its grade. The group makes its lines once in create() and afterwards only rewrites
 * them, so set_info() can be called again with another list. It keeps no pointer to the list or
 * the records.
 */
#include "contents/equipment/ui/pick_multi_result/result/result_group.h"

#include "contents/equipment/logic/base_data/equipment_base_data.h"
#include "contents/equipment/logic/data/equipment_data.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::pick_multi_result::result {

using kit = ::vesk::ui::util::gpu::util;

std::shared_ptr<result_item> result_item::create() {
  auto out = platform::make_node<result_item>();
  out->txt_ = kit::init_text(out.get(), 0, 0, WIDTH, HEIGHT, 19, 0xFFFFFF, ::vesk::ui::popups::popups_util::font(),
                             "center", "center");
  return out;
}

bool result_item::set_info(const logic::data::equipment_data* in_record) {
  if (!in_record || !txt_) return false;
  auto& manager = logic::equipment_manager::getInstance();
  // The name comes from the base record, found through the record's base index; the lookup
  // precedes both writes, so a failure leaves colour and text as they were.
  const auto base = manager.get_base_data(in_record->base_index());
  if (!base) return false;
  txt_->set_color(logic::equipment_manager::get_grade_color(in_record->grade()));
  kit::set_text(txt_.get(), base->name());
  return true;
}

// Clears the text only; the old colour does no harm, since set_info() sets a colour before each
// name.
void result_item::reset() {
  if (txt_) kit::set_text(txt_.get(), "");
}

void result_item::dispose() {
  if (is_disposed()) return;
  txt_ = kit::clear_text(txt_);
  display_object_container::dispose();
}

std::shared_ptr<result_group> result_group::create() {
  auto out = platform::make_node<result_group>();
  for (std::size_t i = 0; i < LINE_COUNT; ++i) {
    auto line = result_item::create();
    // Line i sits at 28 * i, so the last of the ten starts at 252 and the stack ends at 280.
    line->set_y(static_cast<float>(result_item::HEIGHT * static_cast<double>(i)));
    out->add_child(line);
    out->items_.push_back(line);
  }
  return out;
}

bool result_group::set_info(const std::vector<std::shared_ptr<logic::data::equipment_data>>* in_records) {
  if (!in_records) return false;
  for (auto& line : items_) line->reset();
  if (in_records->empty()) return false;
  // Records beyond the tenth are ignored, and a null record leaves its line blank.
  for (std::size_t i = 0; i < items_.size() && i < in_records->size(); ++i)
    (void)items_[i]->set_info((*in_records)[i].get());
  return true;
}

void result_group::dispose() {
  if (is_disposed()) return;
  for (auto& line : items_) line = kit::clear_sprite(line);
  items_.clear();
  display_object_container::dispose();
}

}  // namespace vesk::contents::equipment::ui::pick_multi_result::result
