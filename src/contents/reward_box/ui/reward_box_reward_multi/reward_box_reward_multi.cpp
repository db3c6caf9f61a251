/*
 * Shows several rewards from opened boxes as one merged, sorted list. show stores the received
 * records and calls refresh, which merges them into merged_, sorts that and hands it to the scroll
 * list made in complete_init. received_ stays as it came, so each refresh starts again from the
 * same amounts.
 */
#include "contents/reward_box/ui/reward_box_reward_multi/reward_box_reward_multi.h"

#include <string>

#include "contents/reward_box/logic/reward_box_enum.h"
#include "contents/reward_box/logic/reward_box_manager.h"
#include "contents/reward_box/ui/reward_box_reward_multi/list/item.h"
#include "contents/reward_box/ui/reward_box_reward_multi/list/list.h"
#include "logic/lang/lang_enum.h"
#include "obj/reward/logic/reward_data.h"
#include "obj/reward/logic/reward_enum.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/common/list_obj.h"
#include "ui/common/scroll_list.h"
#include "ui/gpu/decorator/scrollv_decorator.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::reward_box::ui::reward_box_reward_multi {

void reward_box_reward_multi::init_contents() {
  auto* g = init_frame(lang_enum::REWARD_BOX_MULTI_RESULT, 14, 36);
  // Added before the box so that it lies behind it. The frame is 8 larger than the box, so it
  // starts 4 further left and 4 higher, at x 234.5 and y 54.
  img_slot_ = texts::init_fitted(g, atlas_, "slot", (WIDTH - SLOT) / 2, BOX_Y - (SLOT - BOX) / 2, SLOT, SLOT);
  add_box((WIDTH - BOX) / 2, BOX_Y, BOX, BOX);
  btn_confirm_ =
      add_btn("btn_confirm", BTN_W, BTN_H, 0x5A7A3A, click(&reward_box_reward_multi::on_close),
              texts::text(lang_enum::CONFIRM), (WIDTH - BTN_W) / 2, HEIGHT - BTN_H - 24, {0, 14, BTN_W, 26, 18});
  finish_frame();
}

void reward_box_reward_multi::complete_init() {
  popup::complete_init();
  // A repeated call keeps the existing list instead of adding a second one to the group.
  if (list_obj_) return;
  // The list is 520 - 130 - 54 - 40 = 296 high and ends at y 426, 16 above the confirm button at
  // 442.
  list_obj_ = ::vesk::ui::common::make_scroll_list<list::list>(group_.get(), (WIDTH - list::item::WIDTH) / 2, LIST_Y,
                                                               list::item::WIDTH, HEIGHT - LIST_Y - BTN_H - 40);
}

std::shared_ptr<list::list> reward_box_reward_multi::rows() const {
  return ::vesk::ui::common::rows_of<list::list>(list_obj_);
}

bool reward_box_reward_multi::show(const std::any& in_arg) {
  if (const auto* result = std::any_cast<logic::reward_box_result>(&in_arg)) {
    received_ = result->reward;
    grade_ = result->grade;
  }
  if (!box_popup::show(in_arg)) return false;
  // An empty list, or one with only null records, makes refresh fail, and the popup is hidden
  // again.
  if (!refresh()) {
    (void)hide(false);
    return false;
  }
  (void)add_event();
  return true;
}

// Two rewards of type 2 and index 0 worth 100 and 50 become one row of 150, while two equal
// equipment pieces stay two rows. A merged row keeps the place, ratio and additional data of its
// first record. Null records are skipped.
reward_box_reward_multi::reward_list reward_box_reward_multi::merge(const reward_list& in_received) {
  using ::vesk::obj::reward::logic::reward_data;
  reward_list out;
  for (const auto& r : in_received) {
    if (!r) continue;
    if (r->type() != static_cast<int32_t>(::vesk::obj::reward::logic::reward_enum::TYPE_EQUIPMENT)) {
      bool merged = false;
      for (auto& m : out)
        if (m->type() == r->type() && m->index() == r->index()) {
          m->set_value(m->value() + r->value());
          merged = true;
          break;
        }
      if (merged) continue;
    }
    // A new record, not the received pointer, because set_value above changes it. With shared
    // records a second refresh would add to amounts already summed.
    out.push_back(std::make_shared<reward_data>(r->type(), r->index(), r->value(), r->ratio(), r->additional_data()));
  }
  return out;
}

bool reward_box_reward_multi::refresh() {
  if (!is_built() || is_disposed() || received_.empty()) return false;
  merged_ = merge(received_);
  if (merged_.empty()) return false;
  set_box_face(grade_);
  // Keeps merged() in the order shown. The list sorts its own copy again, which changes nothing as
  // the sort is stable.
  list::list::sort(merged_);
  if (list_obj_) {
    (void)list_obj_->make_list(atlas_, std::any(merged_));
    (void)list_obj_->refresh_scroll_rect();
  }
  return true;
}

void reward_box_reward_multi::dispose() {
  if (is_disposed()) return;
  btn_confirm_ = kit::clear_text_btn(btn_confirm_);
  received_.clear();
  merged_.clear();
  grade_ = -1;
  box_popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_REWARD_BOX_REWARD_MULTI, .make = make_window<reward_box_reward_multi>,
                  .atlas_file = "reward_box_reward", .atlas_folder = "contents/reward_box_reward/")

}  // namespace vesk::contents::reward_box::ui::reward_box_reward_multi
