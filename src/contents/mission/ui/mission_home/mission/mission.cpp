/*
 * Supplies the rows of one page and links the page to two event sources. While it listens, a
 * refresh event of the mission info manager rebuilds the list through the inherited refresh(), and
 * a tutorial state event offers the first row's button as the tutorial's next target. Both
 * listener handles are taken in add_event() and dropped in remove_event(), or in dispose() if the
 * page goes while still listening.
 */
#include "contents/mission/ui/mission_home/mission/mission.h"

#include <nlohmann/json.hpp>

#include "common_lib/event/common_event.h"
#include "contents/mission/logic/mission/mission_info_manager.h"
#include "contents/mission/ui/mission_home/mission/list/item.h"
#include "contents/mission/ui/mission_home/mission/list/list.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "platform/core/weak_call.h"
#include "ui/common/list_obj.h"
#include "ui/gpu/decorator/scrollv_decorator.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::mission::ui::mission_home::mission {

using kit = ::vesk::ui::util::gpu::util;

std::shared_ptr<mission> mission::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<mission>(in_atlas);
  // Runs after the constructor has finished, when virtual calls reach this class's overrides; from
  // a base constructor they would not.
  out->construct();
  return out;
}

std::shared_ptr<::vesk::ui::gpu::list::list> mission::make_rows(
    ::vesk::ui::common::list_obj* in_holder, std::shared_ptr<platform::display_object_container> in_viewport) {
  return std::make_shared<list::list>(in_holder, std::move(in_viewport));
}

// Null before the holder is made, and also if the holder's list is of another type.
std::shared_ptr<list::list> mission::rows() const { return std::dynamic_pointer_cast<list::list>(list_of()); }

bool mission::add_event() {
  // If the base refuses, neither listener is taken, so the page and its list holder start
  // listening together.
  if (!list_page::add_event()) return false;
  auto self = std::static_pointer_cast<mission>(shared_from_this());
  refresh_listener_ = platform::listen(
      logic::mission::mission_info_manager::getInstance(), logic::mission::mission_info_manager::EVENT_REFRESH,
      platform::weak_call(self, [](mission& in_self, const auto&) { (void)in_self.refresh(); }));
  tutorial_listener_ = platform::listen(
      ::vesk::logic::services::tutorial().events(), "event_change_tuto_state",
      platform::weak_call(
          self, [](mission& in_self, const platform::common_event& in_e) { in_self.on_tutorial_state(in_e); }));
  return true;
}

bool mission::remove_event() {
  if (!list_page::remove_event()) return false;
  refresh_listener_.reset();
  tutorial_listener_.reset();
  return true;
}

void mission::on_tutorial_state(const platform::common_event& in_event) {
  constexpr int STATE_FIND_MISSION_RECEIVE_BTN = 29;
  const auto* record = common_lib::event::event_data_as<nlohmann::json>(in_event);
  if (!record || !record->is_object()) return;
  const auto it = record->find("type");
  // The integer check has to come before get<int>(), which throws on a string or an object. Other
  // states are left alone: 28 and 30 belong to the window.
  if (it == record->end() || !it->is_number_integer() || it->get<int>() != STATE_FIND_MISSION_RECEIVE_BTN) return;
  auto& tutorial = ::vesk::logic::services::tutorial();
  const auto rows_now = rows();
  // A missing list, first row or button all lead to a null btn, and the last line then ends the
  // tutorial instead of giving it a target.
  const auto first = rows_now ? rows_now->get_item_using_index(0) : nullptr;
  const auto& btn = first ? first->btn_receive() : nullptr;
  // The rectangle is taken whether or not the button shows.
  if (!btn || !tutorial.next_step_using_obj(btn.get(), 0, 0, 0, 0)) (void)tutorial.end();
}

void mission::dispose() {
  if (is_disposed()) return;
  // The handles go before the base takes the list apart, so no event starts a rebuild on a page
  // that is being disposed.
  refresh_listener_.reset();
  tutorial_listener_.reset();
  list_page::dispose();
}

}  // namespace vesk::contents::mission::ui::mission_home::mission
