/*
 * Assembles the event window: background, title, description, four pages and the tab bar over
 * them. init() starts the atlas, init_contents() builds everything from it, and show() then picks
 * the tab. Choosing a tab ends in on_select(), which switches the page and hands it an empty
 * argument. The wanted tab is held in temp_tab_ from the request until dispose().
 */
#include "contents/event/ui/event_home/event_home.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "contents/event/logic/event_manager.h"
#include "contents/event/ui/event_home/attendance/event_home_attendance.h"
#include "contents/event/ui/event_home/event/event_home_event.h"
#include "contents/event/ui/event_home/message/event_home_message.h"
#include "contents/event/ui/event_home/notice/event_home_notice.h"
#include "contents/event/ui/event_home/tab/tab_list.h"
#include "loading/loading_manager.h"
#include "logic/lang/lang_enum.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/common/close_once.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::event::ui::event_home {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

namespace {
// The line under the tabs ends at 180 + 4 = 184, so the pages start 16 below it and have 500 of
// the window's 700 left.
constexpr double PAGE_Y = 200;
}  // namespace

event_home::event_home(int in_type, bool in_is_auto_remove) : tab_popup(in_type, in_is_auto_remove) {}

void event_home::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  // A false result means that the contents are built right here.
  if (!make_atlas("event", "contents/event/")) init_contents();
}

void event_home::init_contents() {
  init_group();
  auto* g = group_.get();
  img_bg_ = texts::init_bg(g, atlas_, WIDTH, HEIGHT);
  img_desc_bg_ = texts::init_fitted(g, atlas_, "desc_bg", 20, 12, WIDTH - 40, 96);
  add_title(WIDTH, texts::text(::vesk::logic::lang::lang_enum::EVENT_BTN),
            {.x = 40, .y = 16, .height = 44, .size = 28, .color = 0xF2DB90, .outlined = false});
  txt_desc_ = kit::init_text(g, 40, 62, WIDTH - 80, 36, 18, 0xFFFFFF, texts::font(), "center", "center");
  kit::set_text(txt_desc_.get(), texts::text(::vesk::logic::lang::lang_enum::EVENT_DESC));

  // The map is sorted by its key, so the pages are added in the order of their types, 0 to 3,
  // however they are listed here.
  const std::map<int, std::shared_ptr<::vesk::ui::common::part_abstract>> pages{
      {event::event_home_event::TYPE, event::event_home_event::create(atlas_)},
      {notice::event_home_notice::TYPE, notice::event_home_notice::create(atlas_)},
      {attendance::event_home_attendance::TYPE, attendance::event_home_attendance::create(atlas_)},
      {message::event_home_message::TYPE, message::event_home_message::create(atlas_)}};
  for (const auto& [type, p] : pages) {
    // The attendance grid has a width of its own; the other three pages share the list width. Each
    // page is centred in the window by its width.
    const double width = type == attendance::event_home_attendance::TYPE ? attendance::event_home_attendance::GRID_WIDTH
                                                                         : event::event_home_event::LIST_WIDTH;
    add_part(type, p, (WIDTH - width) / 2, PAGE_Y);
  }

  add_tabs(40, 124);
  img_line_ = texts::init_fitted(g, atlas_, "line", 20, 180, WIDTH - 40, 4);
  add_close(WIDTH - 64, 10);
  complete_init();
  // Runs only after all the pages and tabs were added and complete_init() was called, so a page
  // finds the window whole.
  for (const auto& [type, p] : parts_.all()) p->init_etc();
}

bool event_home::show(const std::any& in_arg) {
  // Noted before popup::show(), so the wanted tab is kept even when that returns false. A call
  // without an argument leaves an earlier wish in place.
  if (in_arg.has_value()) temp_tab_ = tab_of(in_arg);
  if (!popup::show(in_arg)) return false;
  // show() can be called again on the same window; this test keeps it to one listener. The weak
  // pointer lets the window go while the listener is still registered.
  if (!refresh_listener_.active()) {
    std::weak_ptr<event_home> weak = self<event_home>();
    refresh_listener_ =
        platform::listen(logic::event_manager::getInstance(), logic::event_manager::EVENT_REFRESH,
                         platform::weak_call(weak, [](event_home& in_self, const platform::common_event&) {
                           if (in_self.tab_list_) in_self.tab_list_->refresh();
                         }));
  }
  (void)tab_list_->reset(temp_tab_ < 0 ? 0 : temp_tab_);
  return true;
}

// Renews the tabs first, then only the page now selected. The result is that page's own, or false
// when none is selected.
bool event_home::refresh() {
  if (tab_list_) tab_list_->refresh();
  if (const auto& page = parts_.current()) return page->refresh();
  return false;
}

void event_home::on_select(int in_type) {
  if (auto next = select_part(in_type)) next->set_info({});
}

void event_home::dispose() {
  // A second call does nothing. The window's own listener and display objects are given up before
  // the base class takes down the rest.
  if (is_disposed()) return;
  refresh_listener_.reset();
  img_desc_bg_ = kit::clear_img(img_desc_bg_, false);
  img_line_ = kit::clear_img(img_line_, false);
  txt_desc_ = kit::clear_text(txt_desc_);
  temp_tab_ = -1;
  tab_popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_EVENT, .make = make_window<event_home>, .atlas_file = "event",
                  .atlas_folder = "contents/event/")

}  // namespace vesk::contents::event::ui::event_home
