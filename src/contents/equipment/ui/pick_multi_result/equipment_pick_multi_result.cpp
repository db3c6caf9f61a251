/*
 * Takes a JSON result of a ten-card pick, looks up each drawn index as an equipment record and
 * lists the records by grade, with a confirm button and sometimes a pick-again button. The
 * argument is parsed in show() into card_type_, records_ and has_list_, and build() then fills the
 * nodes that init_contents() made. A press on the pick-again button travels as an event from
 * btn_pick_ to pick_again(), which opens the joined popup with card_type_ and hides this one. The
 * weak references in the handlers let the popup be freed while its own parts still hold them.
 */
#include "contents/equipment/ui/pick_multi_result/equipment_pick_multi_result.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/logic/data/equipment_data.h"
#include "contents/equipment/logic/data/local_data.h"
#include "contents/equipment/logic/equipment_card/equipment_card_enum.h"
#include "contents/equipment/logic/equipment_card/equipment_card_info_manager.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/ui/pick_multi_result/obj/btn_pick_multi.h"
#include "contents/equipment/ui/pick_multi_result/result/result_group.h"
#include "contents/equipment/ui/screen_text.h"
#include "logic/services/shop_service.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::pick_multi_result {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
namespace eq = ::vesk::contents::equipment::logic;

namespace {
constexpr double BTN_W = 200;
constexpr double BTN_H = 70;
// 600 - 70 - 24 = 506, so the buttons keep 24 free below them.
constexpr double BTN_Y = equipment_pick_multi_result::HEIGHT - BTN_H - 24;
constexpr double BTN_GAP = 24;
}  // namespace

equipment_pick_multi_result::equipment_pick_multi_result(int in_type, bool in_is_auto_remove)
    : screen_popup(in_type, in_is_auto_remove, "equipment_pick_multi_result", "contents/equipment_pick_multi_result/") {
}

void equipment_pick_multi_result::init_contents() {
  init_group();
  build_frame(WIDTH, HEIGHT, screen_text::text("PICK_MULTI_RESULT_TITLE"));
  auto* g = group_.get();
  txt_desc_ = kit::init_text(g, 20, 60, WIDTH - 40, 34, 18, 0xCCCCCC, texts::font(), "center", "center");
  rows_ = result::result_group::create();
  // (560 - 300) / 2 = 130 centres the rows; ten lines of 28 from y 104 end at 384, well above the
  // buttons at 506.
  rows_->set_position(static_cast<float>((WIDTH - result::result_item::WIDTH) / 2), 104);
  g->add_child(rows_);
  // The x of 0 is provisional: build() places this button once it knows whether the pick-again
  // button stands beside it.
  btn_confirm_ = add_btn<equipment_pick_multi_result>("btn_confirm", screen_text::text("CONFIRM"), 0, BTN_Y, BTN_W,
                                                      BTN_H, [](equipment_pick_multi_result& s) { s.confirm(); });
  btn_pick_ = obj::btn_pick_multi::create(atlas_);
  // The left edge is 280 + 12 = 292, half a gap right of the middle; build() puts the confirm
  // button half a gap to the left.
  btn_pick_->set_position(static_cast<float>(WIDTH / 2 + BTN_GAP / 2), static_cast<float>(BTN_Y));
  g->add_child(btn_pick_);
  std::weak_ptr<equipment_pick_multi_result> weak = self<equipment_pick_multi_result>();
  // The pick window of the card type the result came from.
  join_opener(PICK_AGAIN_JOIN, btn_pick_->btn(), obj::btn_pick_multi::OPENS, [weak] {
    auto s = weak.lock();
    // With the popup gone the type is -1, which the confirm popup answers by closing at once.
    return std::any(s ? s->card_type_ : -1);
  });
  pick_listener_ = platform::listen(
      *btn_pick_, obj::btn_pick_multi::EVENT_CLICK,
      platform::weak_call(weak, [](equipment_pick_multi_result& s, const platform::common_event&) { s.pick_again(); }));
  complete_init();
}

// Stable, so records of equal grade keep their drawing order. Two missing entries compare as
// equal, which std::stable_sort needs for a valid ordering; grades 1, none, 3, 1 become 3, 1, 1,
// none.
void equipment_pick_multi_result::sort_result(record_vec& io_records) {
  std::stable_sort(io_records.begin(), io_records.end(), [](const auto& a, const auto& b) {
    if (!a || !b) return a && !b;
    return a->grade() > b->grade();
  });
}

bool equipment_pick_multi_result::show(const std::any& in_arg) {
  // An argument that is no JSON object leaves the type and list of an earlier show in place.
  if (const auto* j = screen_text::json_arg(in_arg); j && j->is_object()) {
    card_type_ = j->contains("equipment_card_type") && (*j)["equipment_card_type"].is_number()
                     ? (*j)["equipment_card_type"].get<int32_t>()
                     : -1;
    records_.clear();
    // Kept apart from records_ being empty: an empty array still opens the popup with blank rows,
    // while a missing one closes it.
    has_list_ = j->contains("result_vec") && (*j)["result_vec"].is_array();
    if (has_list_) {
      auto& table = eq::data::local_data::getInstance();
      // An entry that is no integer becomes a null record instead of being skipped, so records_
      // has as many entries as the list; sorting moves the nulls to the end.
      for (const auto& v : (*j)["result_vec"])
        records_.push_back(v.is_number_integer() ? table.get_data(v.get<int32_t>()) : nullptr);
    }
  }
  if (!popup::show(in_arg)) return false;
  // A failed build still returns true, because the popup itself was shown and is hidden again
  // here.
  if (!build()) hide(false);
  return true;
}

bool equipment_pick_multi_result::build() {
  if (!has_list_) return false;
  sort_result(records_);
  const int32_t type = eq::equipment_card::equipment_card_enum::get_equipment_type(card_type_);
  // The window_ check keeps a repeated show from adding a second window to the group.
  if (!window_ && group_ && rows_) {
    // The pick shop's window of the card's equipment type, under the result rows.
    window_ = vesk::logic::services::shop().make_pick_window(type);
    if (window_) {
      window_->set_scale_x(static_cast<float>(WINDOW_SCALE));
      window_->set_scale_y(static_cast<float>(WINDOW_SCALE));
      window_->set_position(static_cast<float>(WIDTH / 2 - 80), 60);
      // Inserting at the index of the rows pushes them one place up, so they are drawn over the
      // window.
      group_->add_child_at(window_, group_->get_child_index(rows_.get()));
    }
  }
  kit::set_text(txt_desc_.get(), screen_text::fill(screen_text::text("PICK_MULTI_RESULT_DESC"),
                                                   {eq::equipment_manager::getInstance().str_equipment(type)}));
  rows_->set_info(&records_);
  const int32_t held = eq::equipment_card::equipment_card_info_manager::getInstance().get_count(card_type_);
  // The count is the number of cards held now, at the time of the build: 10 or more offers another
  // pick, 9 does not.
  const bool again = held >= static_cast<int32_t>(eq::equipment_card::equipment_card_enum::PICK_MULTI_COUNT);
  if (again) {
    btn_pick_->set_info(held);
    btn_pick_->show();
  } else {
    btn_pick_->hide();
  }
  // With both buttons the confirm button starts at 280 - 12 - 200 = 68 and ends at 268, 24 before
  // its neighbour at 292; alone it is centred at 180.
  if (btn_confirm_)
    btn_confirm_->set_x(static_cast<float>(again ? WIDTH / 2 - BTN_GAP / 2 - BTN_W : (WIDTH - BTN_W) / 2));
  return true;
}

void equipment_pick_multi_result::confirm() { close(); }

void equipment_pick_multi_result::pick_again() {
  // did_click_ lets one press through, so a double tap cannot open the confirm popup twice.
  if (did_click_ || is_disposed()) return;
  did_click_ = true;
  texts::play_click();
  (void)open_joined(PICK_AGAIN_JOIN);
  ::vesk::ui::popup::gpu::popup_manager::getInstance().hide(static_cast<unsigned>(type()));
}

void equipment_pick_multi_result::dispose() {
  if (is_disposed()) return;
  // The listener goes before the button it listens to, and the base class is disposed last, after
  // the members that live in its group.
  pick_listener_.reset();
  window_ = platform::dispose(window_);
  txt_desc_ = kit::clear_text(txt_desc_);
  rows_ = kit::clear_sprite(rows_);
  btn_confirm_ = kit::clear_btn(btn_confirm_);
  btn_pick_ = kit::clear_sprite(btn_pick_);
  records_.clear();
  has_list_ = false;
  card_type_ = -1;
  screen_popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_EQUIPMENT_PICK_MULTI_RESULT, .make = make_window<equipment_pick_multi_result>,
                  .atlas_file = "equipment_pick_multi_result", .atlas_folder = "contents/equipment_pick_multi_result/")

}  // namespace vesk::contents::equipment::ui::pick_multi_result
