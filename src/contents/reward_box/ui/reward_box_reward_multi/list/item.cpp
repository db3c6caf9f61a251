/*
 * Draws one reward as a line of text. set_info only stores the record and refresh does the
 * drawing, so a new record is not visible until refresh runs. clear drops both the text and the
 * record.
 */
#include "contents/reward_box/ui/reward_box_reward_multi/list/item.h"

#include "contents/equipment/api/equipment_grades.h"
#include "obj/reward/logic/reward_data.h"
#include "obj/reward/logic/reward_enum.h"
#include "obj/reward/logic/reward_manager.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::reward_box::ui::reward_box_reward_multi::list {

using kit = ::vesk::ui::util::gpu::util;

item::~item() = default;

void item::init() {
  txt_ = kit::init_text(layer_.get(), 10, 0, WIDTH - 20, HEIGHT, 18, 0xFFFFFF, ::vesk::ui::popups::popups_util::font(),
                        "center", "center");
  txt_->set_touchable(false);
}

bool item::set_info(const std::any& in_data) {
  // The cast needs exactly a shared_ptr to reward_data; another type or a null record returns
  // false and keeps the earlier data.
  const auto* d = std::any_cast<std::shared_ptr<::vesk::obj::reward::logic::reward_data>>(&in_data);
  if (!d || !*d) return false;
  data_ = *d;
  return true;
}

bool item::refresh() {
  if (!data_ || !txt_ || is_strong_auto_move()) return false;
  kit::set_text(txt_.get(),
                ::vesk::obj::reward::logic::reward_manager::getInstance().str_reward_using_data(data_.get()));
  // Starts from white on each refresh, so a row that showed equipment before does not keep that
  // grade's colour. A negative grade stays white too.
  uint32_t color = 0xFFFFFF;
  if (data_->type() == static_cast<int32_t>(::vesk::obj::reward::logic::reward_enum::TYPE_EQUIPMENT)) {
    auto& grades = ::vesk::contents::equipment::api::grades();
    const int32_t grade = grades.get_grade(data_->index());
    if (grade >= 0) color = grades.get_grade_color(grade);
  }
  txt_->set_color(color);
  return true;
}

bool item::clear() {
  txt_ = kit::clear_text(txt_);
  data_.reset();
  return list_item::clear();
}

}  // namespace vesk::contents::reward_box::ui::reward_box_reward_multi::list
