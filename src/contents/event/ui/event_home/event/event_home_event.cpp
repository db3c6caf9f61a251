/*
 * Builds the rows of the community events and keeps them up to date. make_row() is the one place
 * that turns an event kind into a row, reading its done flag at that moment; refresh() uses it for
 * the whole list and the listener for a single row. A tap goes through open_event_page(), which
 * records the event as pending before it leaves for the page.
 */
#include "contents/event/ui/event_home/event/event_home_event.h"

#include <vector>

#include "common_lib/event/hub_event.h"
#include "contents/event/api/event_events.h"
#include "contents/event/logic/event_enum.h"
#include "contents/event/logic/event_manager.h"
#include "contents/event/ui/event_home/rows/row_list.h"
#include "logic/enums.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/popup_service.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "platform/core/weak_call.h"
#include "ui/popups/option/option_links.h"

namespace vesk::contents::event::ui::event_home::event {

using logic::event_enum;
using links = ::vesk::ui::popups::option::option_links;

namespace {
std::string text(const char* in_key) {
  return vesk::logic::lang::lang_manager::getInstance().get_text_using_str(in_key);
}

// Leaves for the event's page with the event pending: the return to the game grants it.
// Where no page can be opened the player is told so and nothing becomes pending.
void open_event_page(int32_t in_id, const std::string& in_url) {
  auto& etc = vesk::logic::game::game_etc_manager::getInstance();
  // Set before the page is opened, so the id is already in place if the game is left during the
  // call. A failed opening puts back -1, which stands for no pending event.
  etc.set_deactivate_event_type(in_id);
  if (vesk::logic::game::game_manager::getInstance().show_webpage(in_url)) return;
  etc.set_deactivate_event_type(-1);
  (void)vesk::logic::services::popups().show_notice(text("WEBPAGE_UNAVAILABLE"));
}
}  // namespace

std::shared_ptr<event_home_event> event_home_event::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<event_home_event>(in_atlas);
  out->construct();
  return out;
}

event_home_event::event_home_event(std::shared_ptr<platform::texture_atlas> in_atlas)
    : rows_page(TYPE, std::move(in_atlas), ROW_HEIGHT) {}

rows::row_info event_home_event::make_row(int in_kind) {
  struct entry {
    int32_t id;
    const char* title;
    const char* desc;
    const char* button;
  };
  // Indexed by kind, so the order must follow TYPE_CAFE 0, TYPE_LIKE 1 and TYPE_GH 2.
  static const entry entries[] = {{event_enum::EVENT_CAFE, "EVENT_CAFE_TITLE", "EVENT_CAFE_DESC", "EVENT_CAFE_BTN"},
                                  {event_enum::EVENT_LIKE, "EVENT_LIKE_TITLE", "EVENT_LIKE_DESC", "EVENT_LIKE_BTN"},
                                  {event_enum::EVENT_GH, "EVENT_GH_TITLE", "EVENT_GH_DESC", "EVENT_GH_BTN"}};
  // Keeps the index inside the table: TYPE_BOAST, which is 3, has no entry and gets a default row.
  if (in_kind < TYPE_CAFE || in_kind > TYPE_GH) return {};
  const entry& e = entries[in_kind];
  // The done flag is kept by the tutorial service under the event's id. Once it is there, the
  // button changes its text and is disabled.
  const bool done = vesk::logic::services::tutorial().is_exist(e.id);
  rows::row_info row;
  row.key = e.id;
  row.title = text(e.title);
  row.desc = text(e.desc);
  row.button = done ? text("EVENT_DONE") : text(e.button);
  row.enabled = !done;
  const int32_t id = e.id;
  // Captures plain values only, so the tap does not depend on this page, and the address is looked
  // up at the tap.
  row.on_tap = [id, in_kind] {
    const std::string url = in_kind == TYPE_CAFE   ? links::cafe_url()
                            : in_kind == TYPE_LIKE ? links::facebook_url()
                                                   : links::gh_market_url();
    open_event_page(id, url);
  };
  return row;
}

bool event_home_event::refresh() {
  std::vector<rows::row_info> out{make_row(TYPE_CAFE), make_row(TYPE_LIKE)};
  if (!vesk::logic::enums::is_ios()) out.push_back(make_row(TYPE_GH));
  make_rows(out);
  return true;
}

bool event_home_event::add_event() {
  if (!rows_page::add_event()) return false;
  // shared_from_this() needs a shared pointer that already owns the page, so this must not run
  // from the constructor. The weak pointer keeps the listener from holding the page alive.
  std::weak_ptr<event_home_event> weak = std::static_pointer_cast<event_home_event>(shared_from_this());
  refresh_listener_ =
      common_lib::event::listen_to(logic::event_manager::getInstance(), api::REFRESH, [weak](int32_t in_id) {
        auto page = weak.lock();
        if (!page || page->is_disposed() || in_id < 0) return;
        auto l = page->list();
        if (!l) return;
        // The event names an event id, not a kind, so it is compared with each row's key. The
        // matching row is made afresh to pick up its new done flag.
        for (int kind = TYPE_CAFE; kind <= TYPE_GH; ++kind)
          if (make_row(kind).key == in_id) (void)l->refresh_using_key(in_id, make_row(kind));
      });
  return true;
}

bool event_home_event::remove_event() {
  if (!rows_page::remove_event()) return false;
  refresh_listener_.reset();
  return true;
}

}  // namespace vesk::contents::event::ui::event_home::event
