#include "contents/equipment/ui/brief/equipment_brief_with_arrow.h"

#include <nlohmann/json.hpp>

#include "contents/equipment/ui/contents/equipment_content_not_have.h"
#include "platform/core/weak_call.h"
#include "ui/common/page_arrow.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::brief {

using kit = ::vesk::ui::util::gpu::util;
using contents::equipment_content_not_have;

namespace {
int32_t int_of(const nlohmann::json& in_record, const char* in_key) {
  const auto it = in_record.find(in_key);
  return it != in_record.end() && it->is_number_integer() ? it->get<int32_t>() : -1;
}
}  // namespace

equipment_brief_with_arrow::equipment_brief_with_arrow(int in_type, bool in_is_auto_remove)
    : equipment_brief_not_have(in_type, in_is_auto_remove) {}

void equipment_brief_with_arrow::init_extra() {
  const double mid_y = equipment_content_not_have::HEIGHT / 2;
  page_arrow_ =
      ::vesk::ui::common::page_arrow::create(atlas_, -90, mid_y, equipment_content_not_have::WIDTH + 20, mid_y);
  group_->add_child(page_arrow_);
  page_arrow_->hide();
  std::weak_ptr<equipment_brief_with_arrow> weak = self<equipment_brief_with_arrow>();
  arrow_listener_ = platform::listen(
      *page_arrow_, ::vesk::ui::common::page_arrow::EVENT_CLICK,
      platform::weak_call(weak, [](equipment_brief_with_arrow& in_self, const platform::common_event& in_event) {
        if (const int* position = in_event.get<int>()) in_self.on_arrow(*position);
      }));
}

void equipment_brief_with_arrow::store_arg(const std::any& in_arg) {
  const auto* record = std::any_cast<nlohmann::json>(&in_arg);
  if (!record || !record->is_object()) return;
  equipment_index_ = int_of(*record, "equipment_index");
  equipment_type_ = int_of(*record, "equipment_type");
  grade_type_ = int_of(*record, "grade_type");
}

bool equipment_brief_with_arrow::prepare_show() {
  // Another pick kind leaves the list empty; the popup still opens.
  list_.refresh(equipment_type_, grade_type_);
  return true;
}

bool equipment_brief_with_arrow::refresh() {
  if (equipment_index_ == -1) equipment_index_ = list_.get_equipment_index(0);
  if (!equipment_brief_not_have::refresh()) return false;
  refresh_arrows();
  return true;
}

void equipment_brief_with_arrow::refresh_arrows() {
  if (!page_arrow_) return;
  const int32_t position = list_.get_item_index(equipment_index_);
  if (list_.size() < 2 || position < 0) {
    page_arrow_->hide();
    return;
  }
  page_arrow_->set_info(position, list_.size());
  page_arrow_->show();
}

void equipment_brief_with_arrow::on_arrow(int in_position) {
  if (is_disposed()) return;
  const int32_t index = list_.get_equipment_index(in_position);
  if (index < 0) return;
  equipment_index_ = index;
  refresh();
}

void equipment_brief_with_arrow::dispose() {
  if (is_disposed()) return;
  arrow_listener_.reset();
  page_arrow_ = kit::clear_sprite(page_arrow_);
  list_.clear();
  equipment_type_ = grade_type_ = -1;
  equipment_brief_not_have::dispose();
}

}  // namespace vesk::contents::equipment::ui::brief
