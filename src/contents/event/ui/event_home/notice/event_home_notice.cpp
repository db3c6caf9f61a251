/*
 * Fills the notice page with its fixed rows. refresh() builds the whole list again from a small
 * table of text keys and link functions, so the texts follow the current language and the version
 * row follows what the session knows at that moment. Taps work without the page: each row carries
 * just the function that gives its address.
 */
#include "contents/event/ui/event_home/notice/event_home_notice.h"

#include <vector>

#include "conf.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/network/Session.h"
#include "logic/network/util/util_update.h"
#include "logic/services/popup_service.h"
#include "logic/services/registry.h"
#include "ui/popups/option/option_links.h"

namespace vesk::contents::event::ui::event_home::notice {

using links = ::vesk::ui::popups::option::option_links;

std::shared_ptr<event_home_notice> event_home_notice::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<event_home_notice>(in_atlas);
  out->construct();
  return out;
}

event_home_notice::event_home_notice(std::shared_ptr<platform::texture_atlas> in_atlas)
    : rows_page(TYPE, std::move(in_atlas), ROW_HEIGHT) {}

bool event_home_notice::refresh() {
  auto& lang = vesk::logic::lang::lang_manager::getInstance();
  struct entry {
    const char* title;
    const char* desc;
    std::string (*url)();
  };
  // Indexed by kind in the loop below, so the order must follow TYPE_NEW_VERSION 0 to TYPE_FB 3,
  // and a new kind needs its entry at the same place. The update and cafe notices differ in text
  // but open the same page.
  static const entry entries[] = {{"NOTICE_NEW_VERSION_TITLE", "NOTICE_NEW_VERSION_DESC", &links::review_url},
                                  {"NOTICE_UPDATE_TITLE", "NOTICE_UPDATE_DESC", &links::cafe_url},
                                  {"NOTICE_CAFE_TITLE", "NOTICE_CAFE_DESC", &links::cafe_url},
                                  {"NOTICE_FB_TITLE", "NOTICE_FB_DESC", &links::facebook_url}};
  std::vector<rows::row_info> out;
  for (int kind = TYPE_NEW_VERSION; kind <= TYPE_FB; ++kind) {
    const entry& e = entries[kind];
    rows::row_info row;
    // The kind serves as the row's key, which keeps the keys unique even where two rows share a
    // link.
    row.key = kind;
    row.title = lang.get_text_using_str(e.title);
    row.desc = lang.get_text_using_str(e.desc);
    // The version row tells of a new version only when the server named one.
    if (kind == TYPE_NEW_VERSION && !vesk::logic::network::Session::getInstance().update().newer_version_known()) {
      // Only the two texts change, to a plain title and the running version filled into the
      // description; the button and its link stay those of the table.
      row.title = lang.get_text_using_str("NOTICE_VERSION_TITLE");
      row.desc = vesk::logic::lang::lang_manager::fill(lang.get_text_using_str("NOTICE_VERSION_CURRENT_DESC"),
                                                       {vesk::conf::CURRENT_VERSION});
    }
    row.button = lang.get_text_using_str("NOTICE_GO");
    // The function itself is captured, not its result, so the address is asked for at the tap and
    // not when the row is made.
    auto url = e.url;
    // Where no page can be opened the player is told so, as on the event tab.
    row.on_tap = [url] {
      if (vesk::logic::game::game_manager::getInstance().show_webpage(url())) return;
      (void)vesk::logic::services::popups().show_notice(
          vesk::logic::lang::lang_manager::getInstance().get_text_using_str("WEBPAGE_UNAVAILABLE"));
    };
    out.push_back(std::move(row));
  }
  make_rows(out);
  return true;
}

}  // namespace vesk::contents::event::ui::event_home::notice
