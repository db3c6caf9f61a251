/*
 * Shows what the heroine's next reinforcement brings and costs, buys it on a tap, and lets the
 * tutorial point at the buy button. Refresh feeds the base page's fill, and on_click goes through
 * the hero manager. The tutorial listener lives between add_event and remove_event, so requests
 * reach the page only in that span.
 */
#include "contents/equipment/ui/hero/card/reinforcement.h"

#include <nlohmann/json.hpp>

#include "common_lib/event/common_event.h"
#include "contents/equipment/ui/hero/card/btn_level_up.h"
#include "logic/formula/formula_manager.h"
#include "logic/services/tutorial_service.h"
#include "obj/hero/logic/hero_manager.h"
#include "obj/hero/logic/info/hero_info.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/unit/stat/stat_manager.h"
#include "platform/core/weak_call.h"

namespace vesk::contents::equipment::ui::hero::card {

namespace {
constexpr const char* EVENT_CHANGE_TUTO_STATE = "event_change_tuto_state";
}  // namespace

std::shared_ptr<reinforcement> reinforcement::create(std::shared_ptr<platform::texture_atlas> in_atlas) {
  auto made = platform::make_node<reinforcement>(TYPE, std::move(in_atlas));
  made->construct();
  return made;
}

bool reinforcement::refresh() {
  const auto* info = ::vesk::obj::hero::logic::info::hero_info_manager::getInstance().info();
  if (is_disposed() || !info || !::vesk::obj::hero::logic::hero_manager::getInstance().get_data()) return false;
  const int32_t lv = info->level();
  const int32_t r = info->reinforcement_lv();
  // Worked out afresh at every refresh; the tutorial's reinforcement is free.
  const double cost = ::vesk::logic::services::tutorial().is_playing(TUTORIAL_REINFORCEMENT)
                          ? 0
                          : ::vesk::logic::formula::formula_manager::getInstance().get_reinforment_cost(
                                r, ::vesk::obj::hero::logic::hero_manager::STAR_FOR_LEVEL_UP_COST);
  // The level stays and the reinforcement moves: (12, 3) is compared with (12, 4). The cost only
  // feeds the button, as on_click hands no price to the hero manager.
  fill(::vesk::obj::unit::stat::stat_manager::getInstance().str_reinforcement(r), r, info->lv_max(), lv, r, lv, r + 1,
       btn_level_up::PAY_REBIRTH_POINT, cost);
  return true;
}

void reinforcement::on_click() {
  // A refusal (cap, too few rebirth points) shows nothing and plays nothing.
  if (!::vesk::obj::hero::logic::hero_manager::getInstance().reinforcement()) return;
  celebrate();
}

// Takes the tutorial listener only after the base has accepted, and remove_event drops it under
// the same condition, so the two stay paired.
bool reinforcement::add_event() {
  if (!part_abstract::add_event()) return false;
  std::weak_ptr<reinforcement> weak = std::static_pointer_cast<reinforcement>(shared_from_this());
  tutorial_listener_ =
      platform::listen(::vesk::logic::services::tutorial().events(), EVENT_CHANGE_TUTO_STATE,
                       platform::weak_call(weak, [](reinforcement& in_self, const platform::common_event& in_event) {
                         // A payload that is not JSON, not an object, or has no whole-number type
                         // is ignored.
                         const auto* record = common_lib::event::event_data_as<nlohmann::json>(in_event);
                         if (!record || !record->is_object()) return;
                         const auto it = record->find("type");
                         if (it != record->end() && it->is_number_integer()) in_self.on_tutorial_state(it->get<int>());
                       }));
  return true;
}

bool reinforcement::remove_event() {
  if (!part_abstract::remove_event()) return false;
  tutorial_listener_ = {};
  return true;
}

// Every tutorial state change arrives here, and all but the button request are passed over. The
// requests for the tab and the close button are answered by the hero card window.
void reinforcement::on_tutorial_state(int in_state) {
  if (in_state != STATE_FIND_REINFORCEMENT_BTN || is_disposed()) return;
  auto& tutorial = ::vesk::logic::services::tutorial();
  // With no button, or when the tutorial cannot use it, the tutorial is ended rather than left
  // waiting on this step.
  if (!btn() || !tutorial.next_step_using_obj(btn().get(), 0, 0, 0, 0)) (void)tutorial.end();
}

}  // namespace vesk::contents::equipment::ui::hero::card
