/*
 * Shows one equipment item with the price and outcome of its next reinforcement level, and asks
 * the blacksmith to carry that step out. show() takes the item and refresh() derives everything on
 * screen from it, so a refresh event after a successful step is enough to bring the window up to
 * date. A press goes through on_reinforcement(), normally with a confirmation in between, to
 * reinforce(). While the equipment tutorial plays, the confirmation is skipped, and the window
 * reports its steps and points the tutorial at its own buttons. did_click_ is set on closing and
 * blocks further presses.
 */
#include "contents/equipment/ui/reinforcement/equipment_reinforcement.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "common_lib/event/common_event.h"
#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/logic/blacksmith/blacksmith_manager.h"
#include "contents/equipment/logic/data/equipment_data.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/logic/stat_obj/stat_obj_manager.h"
#include "contents/equipment/ui/common/lv_equipment_reinforcement.h"
#include "contents/equipment/ui/reinforcement/buy_btn.h"
#include "contents/equipment/ui/reinforcement/ingredient/ingredient_group.h"
#include "contents/equipment/ui/reinforcement/reinforcement_head.h"
#include "contents/equipment/ui/reinforcement/stat/stat_group.h"
#include "loading/loading_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/popup_service.h"
#include "logic/services/tutorial_service.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "sound/sound_enum.h"
#include "sound/sound_manager.h"
#include "ui/common/pic/pic_equipment_with_bg.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::reinforcement {

namespace {

using kit = ::vesk::ui::util::gpu::util;
using ::vesk::logic::lang::lang_manager;
namespace blacksmith = logic::blacksmith;

// Stands for both arguments of next_step_if_playing() and is the id that is_playing() is asked
// about.
constexpr int TUTORIAL_EQUIPMENT = 13;
constexpr double CLOSE_OFFSET = 10;
constexpr const char* EVENT_CHANGE_TUTO_STATE = "event_change_tuto_state";

const std::string& text(const char* in_key) { return lang_manager::getInstance().get_text_using_str(in_key); }

}  // namespace

equipment_reinforcement::equipment_reinforcement(int in_type, bool in_is_auto_remove)
    : reinforcement_popup(in_type, in_is_auto_remove) {}

void equipment_reinforcement::init_contents() {
  init_group();
  auto* g = group_.get();
  // Made before build_head(), which takes the picture as its argument.
  pic_ = ::vesk::ui::common::pic::pic_equipment_with_bg::create();
  build_head(pic_);

  make_ingredients(INGREDIENT_SLOTS);
  // Centred by the width of the finished row, so the ingredient slots must be made first.
  ingredient_group_->set_position(static_cast<float>((WIDTH - ingredient_group_->row_width()) / 2), 292);
  g->add_child(ingredient_group_);

  add_help(376, 30, "center");

  std::weak_ptr<equipment_reinforcement> weak = self<equipment_reinforcement>();
  btn_close_ = kit::init_text_btn(
      g, reinforcement_head::texture_or(atlas_, "btn_close", 200, 56, 0x5A5F72), nullptr, true,
      platform::weak_call(weak,
                          [](equipment_reinforcement& in_self, const platform::common_event&) { in_self.on_close(); }),
      text("REINFORCEMENT_CLOSE"), 70, BTN_Y, 0, 0, 200, 56, 20, 0xFFFFFF);
  btn_close_->set_text_valign("center");
  // Mirrors the close button, which starts at 70 and is 200 wide: this one also leaves 70 to its
  // edge of the window.
  add_reinforce_btn(WIDTH - 70 - 200);
  complete_init();
}

bool equipment_reinforcement::show(const std::any& in_arg) {
  // The pointer form of any_cast gives null on another type instead of throwing; the item of an
  // earlier show then stays. The argument must hold exactly a shared_ptr to a non-const
  // equipment_info.
  if (const auto* found = std::any_cast<std::shared_ptr<logic::info::equipment_info>>(&in_arg)) item_ = *found;
  if (!popup::show(in_arg)) return false;
  // Without a usable item or price the popup hides again before it starts listening or reports to
  // the tutorial. It still returns true, since the popup had been shown.
  if (!refresh()) {
    hide(false);
    return true;
  }
  listen_refresh(logic::equipment_manager::getInstance(), logic::equipment_manager::EVENT_REFRESH_ITEM);
  // Heard before the report, so that the requests of the next steps reach this window.
  if (!tutorial_listener_.active()) {
    // The popup owns the listener handle while the tutorial service owns the event source; a weak
    // reference keeps the subscription from extending the popup's life.
    std::weak_ptr<equipment_reinforcement> weak = self<equipment_reinforcement>();
    tutorial_listener_ = platform::listen(
        ::vesk::logic::services::tutorial().events(), EVENT_CHANGE_TUTO_STATE,
        platform::weak_call(weak, [](equipment_reinforcement& in_self, const platform::common_event& in_event) {
          const auto* record = common_lib::event::event_data_as<nlohmann::json>(in_event);
          // Events without a JSON object or an integer "type" are ignored and leave the tutorial
          // as it is.
          if (!record || !record->is_object()) return;
          const auto it = record->find("type");
          if (it != record->end() && it->is_number_integer()) in_self.on_tutorial_state(it->get<int>());
        }));
  }
  (void)::vesk::logic::services::tutorial().next_step_if_playing(TUTORIAL_EQUIPMENT, TUTORIAL_EQUIPMENT);
  return true;
}

// Redraws the window from item_ and returns false, before any node is changed, when the item is
// incomplete or its next level has no data. Being at the maximum level is no failure: the window
// then shows the item without a price.
bool equipment_reinforcement::refresh() {
  if (!group_ || !item_ || !item_->base_data() || !item_->data()) return false;
  auto& forge = blacksmith::blacksmith_manager::getInstance();
  const int32_t grade = item_->grade();
  const int32_t lv = item_->reinforcement_lv();
  const bool is_max = lv >= blacksmith::reinforcement_enum::MAX_LV;
  std::optional<blacksmith::reinforcement_data> price;
  if (!is_max) {
    // The data is that of the level to be reached: an item at level 4 is priced by the entry for
    // 5. At the maximum there is no such entry to ask for, so price stays empty.
    price = forge.make_reinforcement_data(grade, lv + 1);
    if (!price) return false;
  }
  // Also asked with an empty price at the maximum level; the resulting state decides below whether
  // the button can be pressed and, with is_max, which help text appears.
  const int32_t state = forge.is_enable_reinforcement_using_data(price);

  (void)pic_->set_info(item_->equipment_index(), item_->base_index(), grade);

  auto& facade = logic::equipment_manager::getInstance();
  const std::string name = facade.str().str_name_with_reinforcement_lv(item_->name(), item_->data()->unit_type(), lv,
                                                                       true, item_->equipment_index());
  // The tutorial's step is free: the button shows no cost and stays pressable.
  const bool is_tutorial = ::vesk::logic::services::tutorial().is_playing(TUTORIAL_EQUIPMENT);
  // The step is passed as a pointer into the local price, null at the maximum level. The cost is 0
  // in that case and during the tutorial; otherwise it is the price's own.
  show_step(*item_, name, logic::equipment_manager::get_grade_color(grade), price ? &*price : nullptr,
            is_tutorial || !price ? 0 : price->cost, is_tutorial || state == blacksmith::reinforcement_enum::RESULT_OK,
            help_key(is_max, state));
  return true;
}

void equipment_reinforcement::on_reinforcement() {
  // did_click_ is only read here, not set, so the player can reinforce again in the same window
  // after a step.
  if (did_click_ || is_disposed() || !item_) return;
  sound::sound_manager::getInstance().play_effect(sound::sound_enum::SOUND_BUTTON);
  // During the tutorial the step runs at once, with no confirm popup in the way of the guided
  // presses.
  if (::vesk::logic::services::tutorial().is_playing(TUTORIAL_EQUIPMENT)) {
    reinforce();
    return;
  }
  std::weak_ptr<equipment_reinforcement> weak = self<equipment_reinforcement>();
  (void)::vesk::logic::services::popups().show_popup(common_lib::popup::popup_enums::POPUP_COMMON_CONFIRM,
                                                     "REINFORCEMENT_CONFIRM", "", [weak] {
                                                       // The question may be answered after this window has
                                                       // closed, so the callback checks both that the
                                                       // object exists and that it is not disposed.
                                                       if (auto popup = weak.lock(); popup && !popup->is_disposed())
                                                         popup->reinforce();
                                                     });
}

// Carries out one step on the held item. The local copy of the pointer keeps the item alive
// through the call, even if the refresh sent from inside it leads to item_ being replaced or
// reset.
void equipment_reinforcement::reinforce() {
  if (!item_) return;
  // The blacksmith reports by itself (the shortage popup, the success toast) and, on
  // success, sends "refresh_item" before it returns, which refreshes this window.
  auto keep = item_;
  (void)blacksmith::blacksmith_manager::getInstance().reinforcement(keep.get());
  (void)::vesk::logic::services::tutorial().next_step_if_playing(TUTORIAL_EQUIPMENT, TUTORIAL_EQUIPMENT);
}

// Compares inventory indexes, which tell apart two items of the same equipment; without an item
// nothing matches.
bool equipment_reinforcement::shows_index(int32_t in_inventory_index) const {
  return item_ && item_->inventory_index() == in_inventory_index;
}

// Points the tutorial at the button that the requested state is about. States other than the two
// handled here return early and do not end the tutorial, as they are not this window's concern.
void equipment_reinforcement::on_tutorial_state(int in_state) {
  if (is_disposed()) return;
  const platform::display_object* target = nullptr;
  double inset = 0;
  if (in_state == STATE_FIND_REINFORCEMENT_DO_BTN) {
    // Hidden at the maximum level: nothing to point at then.
    if (btn_reinforcement_ && btn_reinforcement_->visible()) target = btn_reinforcement_->btn().get();
  } else if (in_state == STATE_FIND_REINFORCEMENT_CLOSE_BTN) {
    if (btn_close_) target = btn_close_->btn().get();
    // Passed on as 10, 10, -10, -10 for the close button; the reinforcement button uses 0
    // throughout.
    inset = CLOSE_OFFSET;
  } else {
    return;
  }
  auto& tutorial = ::vesk::logic::services::tutorial();
  // The tutorial is ended if the button is missing or hidden or the service refuses it, so the
  // player is not left waiting for a press that cannot be made.
  if (!target || !tutorial.next_step_using_obj(target, inset, inset, -inset, -inset)) (void)tutorial.end();
}

void equipment_reinforcement::on_close() {
  if (did_click_ || is_disposed()) return;
  sound::sound_manager::getInstance().play_effect(sound::sound_enum::SOUND_BUTTON);
  // Set before hiding, so that a second tap or a late press on the reinforcement button does
  // nothing. The tutorial report after the hide uses no member and does not depend on the popup
  // still being intact.
  did_click_ = true;
  ::vesk::ui::popup::gpu::popup_manager::getInstance().hide(static_cast<unsigned>(type()));
  (void)::vesk::logic::services::tutorial().next_step_if_playing(TUTORIAL_EQUIPMENT, TUTORIAL_EQUIPMENT);
}

void equipment_reinforcement::dispose() {
  if (is_disposed()) return;
  // Dropped first, so that no tutorial event reaches a window whose buttons are being cleared. The
  // base class clears its own parts last.
  tutorial_listener_.reset();
  pic_ = kit::clear_sprite(pic_);
  btn_close_ = kit::clear_text_btn(btn_close_);
  item_.reset();
  reinforcement_popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_EQUIPMENT_REINFORCEMENT, .make = make_window<equipment_reinforcement>, .layer = 5,
                  .atlas_file = "equipment_reinforcement", .atlas_folder = "contents/equipment_reinforcement/")

}  // namespace vesk::contents::equipment::ui::reinforcement
