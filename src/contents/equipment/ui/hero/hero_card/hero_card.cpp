/*
 * Runs the window around the heroine's card: it builds the card, opens an item detail beside it
 * when a worn item is touched, and steers the reinforcement tutorial through the window. A touch
 * arrives as an inventory index and fills a detail panel that is made on first need and then
 * reused. The detail and the stat panel give way to each other, each side hiding the other as it
 * opens. Showing has a fixed order: refresh, reset the tab, listen, and only then move the
 * tutorial on.
 */
#include "contents/equipment/ui/hero/hero_card/hero_card.h"

#include <nlohmann/json.hpp>

#include "common_lib/event/common_event.h"
#include "contents/equipment/ui/detail/equipment_detail.h"
#include "contents/equipment/ui/hero/card/card.h"
#include "contents/equipment/ui/hero/card/tab_list.h"
#include "contents/equipment/ui/hero/hero_card/stat.h"
#include "logic/services/tutorial_service.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "ui/common/tab/tab_btn_abstract.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::hero::hero_card {

namespace {
using kit = ::vesk::ui::util::gpu::util;
using ev = const platform::common_event&;
// The wearer whose item the detail panel describes, the same pair the slot group uses for taking
// an item off.
constexpr int32_t HERO_UNIT_TYPE = 0;
constexpr int32_t HERO_UNIT_INDEX = 9999;
// Must match the name the tutorial service dispatches. The reinforcement page listens for the same
// event, and each listener picks out its own states.
constexpr const char* EVENT_CHANGE_TUTO_STATE = "event_change_tuto_state";
}  // namespace

hero_card::hero_card(int in_type, bool in_is_auto_remove)
    : hero_popup_abstract(in_type, in_is_auto_remove, "hero_card", "contents/hero_card/") {}

hero_card::~hero_card() = default;

// The group comes first and the card is set before complete_init, which closes the setup.
void hero_card::init_contents() {
  init_group();
  // The loadout in force, with a close button and without toggling.
  auto made = card::card::create(atlas_, true, false);
  // The window holds the card and its listeners, so the callbacks keep only a weak pointer and do
  // not extend the window's life.
  std::weak_ptr<hero_card> weak = self<hero_card>();
  child_listeners_.push_back(
      platform::listen(*made, card::card_abstract::EVENT_HIDE,
                       platform::weak_call(weak, [](hero_card& in_self, ev) { in_self.on_event_hide(); })));
  set_card(std::move(made));
  std::weak_ptr<hero_card> self_weak = weak;
  // The panel is looked up at each call and not captured, because it does not exist until the
  // first item touch. Until then, and once the window is gone, the answer is null.
  join_detail_openers([self_weak]() -> detail::equipment_detail* {
    auto self = self_weak.lock();
    return self ? self->equipment_.get() : nullptr;
  });
  complete_init();
}

// The right edge of the open detail, or -1 when none is shown. The panel starts where the card
// ends, so the edge is the card's width plus the panel's own.
double hero_card::right_panel_edge() const {
  return equipment_ && equipment_->visible() ? equipment_->x() + equipment_->width() : -1;
}

bool hero_card::show(const std::any& in_arg) {
  if (!popup::show(in_arg)) return false;
  reset_closing();
  // Without data to draw, the window closes again at once. The result is still true, because the
  // base did show it, and neither the listeners nor the tutorial step are reached.
  if (!refresh()) {
    hide(false);
    return true;
  }
  (void)get_card()->reset_tab();
  add_event();
  // The listeners are in place first: the step's pointing request finds the window.
  (void)::vesk::logic::services::tutorial().next_step_if_playing(TUTORIAL_REINFORCEMENT, -1);
  return true;
}

// Adds the tutorial listener to the shared list only if the base accepted the call.
bool hero_card::add_event() {
  if (!hero_popup_abstract::add_event()) return false;
  std::weak_ptr<hero_card> weak = self<hero_card>();
  listeners_.push_back(platform::listen(::vesk::logic::services::tutorial().events(), EVENT_CHANGE_TUTO_STATE,
                                        platform::weak_call(weak, [](hero_card& in_self, ev in_e) {
                                          const auto* record = common_lib::event::event_data_as<nlohmann::json>(in_e);
                                          if (!record || !record->is_object()) return;
                                          const auto it = record->find("type");
                                          // A missing type or one that is not a whole number is
                                          // dropped, so on_tutorial_state sees integers only.
                                          if (it != record->end() && it->is_number_integer())
                                            in_self.on_tutorial_state(it->get<int>());
                                        })));
  return true;
}

// The tutorial also moves on when the window has closed, since one of its steps points at the
// close button.
void hero_card::after_close() {
  (void)::vesk::logic::services::tutorial().next_step_if_playing(TUTORIAL_REINFORCEMENT, -1);
}

void hero_card::before_stat_click() {
  // At most one of the stat panel and the item detail is shown.
  if (equipment_) equipment_->hide();
}

// Opens or refills the detail for the touched item. A negative index, a disposed window or a
// missing group is ignored.
void hero_card::on_touch(int32_t in_inventory_index) {
  if (in_inventory_index < 0 || is_disposed() || !group_) return;
  if (!equipment_) {
    equipment_ = detail::equipment_detail::create(atlas_);
    equipment_->set_x(static_cast<float>(card::card_abstract::WIDTH));
    // Kept hidden until set_info has succeeded, so an unfilled panel is not seen.
    equipment_->set_visible(false);
    group_->add_child(equipment_);
  }
  // On failure nothing is switched: a detail already open stays, and so does the stat panel.
  if (!equipment_->set_info(in_inventory_index, HERO_UNIT_TYPE, HERO_UNIT_INDEX, -1)) return;
  equipment_->show();
  // Hidden only after the detail is up, so a failed lookup does not cost the player the stat
  // panel.
  if (stat_panel() && stat_panel()->visible()) stat_panel()->hide();
}

// Answers the two requests whose targets lie in this window and ignores other states. If the
// target is missing or cannot be used, the tutorial ends instead of waiting for it.
void hero_card::on_tutorial_state(int in_state) {
  const auto& c = get_card();
  if (is_disposed() || !c) return;
  auto& tutorial = ::vesk::logic::services::tutorial();
  if (in_state == STATE_FIND_CLOSE_BTN) {
    // A little inside the button's left and top edges.
    const auto& btn = c->btn_close();
    if (!btn || !tutorial.next_step_using_obj(btn.get())) (void)tutorial.end();
  } else if (in_state == STATE_FIND_REINFORCEMENT_TAB) {
    // The tab's own rectangle: the hole is exactly where the tab takes a touch.
    auto* tab =
        dynamic_cast<::vesk::ui::common::tab::tab_btn_abstract*>(c->get_tab_item(card::tab_list::TAB_REINFORCEMENT));
    if (!tab || !tutorial.next_step_using_obj(tab, 0, 0, 0, 0)) (void)tutorial.end();
  }
}

void hero_card::dispose() {
  if (is_disposed()) return;
  // The detail was added by this class, so it is cleared here before the base disposes of the
  // window.
  equipment_ = kit::clear_sprite(equipment_);
  hero_popup_abstract::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_HERO_CARD, .make = make_window<hero_card>, .atlas_file = "hero_card",
                  .atlas_folder = "contents/hero_card/")

}  // namespace vesk::contents::equipment::ui::hero::hero_card
