/*
 * Runs a tabbed popup with three pages and connects its tabs, listeners and tutorial steps. init()
 * shows the loading circle and asks for the atlas, init_contents() builds the window from that
 * atlas, and complete_init() finishes by letting each page make its remaining pieces. show() and
 * hide() add and remove the window's listeners, which refresh the tabs and answer the tutorial;
 * rebuilding a page's rows is left to the page.
 */
#include "contents/mission/ui/mission_home/mission_home.h"

#include <nlohmann/json.hpp>

#include "common_lib/event/common_event.h"
#include "contents/mission/logic/daily_mission/daily_mission_connect_manager.h"
#include "contents/mission/logic/daily_mission/daily_mission_info_manager.h"
#include "contents/mission/logic/mission/mission_info_manager.h"
#include "contents/mission/ui/mission_home/daily_mission/daily_mission.h"
#include "contents/mission/ui/mission_home/mission/mission.h"
#include "contents/mission/ui/mission_home/mission_complete/mission_complete.h"
#include "contents/mission/ui/mission_home/tab/tab_list.h"
#include "loading/loading_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/close_once.h"
#include "ui/common/screen_kit.h"
#include "ui/common/tab/tab_btn_abstract.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::mission::ui::mission_home {

using kit = vesk::ui::util::gpu::util;
using texts = vesk::ui::popups::popups_util;

namespace {
constexpr int TUTORIAL_MISSION_HOME = 8;
// This window answers states 28 and 30. State 29, between them, is answered by the mission page,
// which offers its first row's button.
constexpr int STATE_FIND_MISSION_TAB = 28;
constexpr int STATE_FIND_MISSION_HOME_CLOSE_BTN = 30;
// The close button's margin inside the title's plate.
constexpr double CLOSE_MARGIN = 4;
}  // namespace

mission_home::mission_home(int in_type, bool in_is_auto_remove) : tab_popup(in_type, in_is_auto_remove) {}

// Defaulted here and not in the header, where tab_list is just a forward declaration.
mission_home::~mission_home() = default;

void mission_home::init() {
  vesk::loading::loading_manager::getInstance().show_circle();
  kit::set_origin_scale3(this);
  // The name and folder are repeated in the popup kind entry at the end, so the two places have to
  // change together.
  make_atlas("mission_home", "contents/mission_home/");
}

void mission_home::init_contents() {
  // Has to come first, since group_ is read on the next line and becomes the parent of the
  // pictures.
  init_group();
  auto* g = group_.get();
  img_bg_ = texts::init_bg(g, atlas_, WIDTH, HEIGHT);
  // The plate spans x 20 to 700 and y 10 to 54. The close button is fitted to these same numbers
  // further down, so moving the plate means changing both.
  img_name_bg_ = texts::init_fitted(g, atlas_, "name_bg", 20, 10, WIDTH - 40, 44);
  add_title(WIDTH, texts::text(vesk::logic::lang::lang_enum::MISSION));
  // The strip ends at 62 + 50 = 112, which leaves 10 units before the pages start at PART_Y, 122.
  img_tab_bg_ = texts::init_fitted(g, atlas_, "tab_bg", 20, 62, WIDTH - 40, 50);
  add_tabs(40, 62);
  // Each page is added under its own TYPE. on_select() hands the selected number unchanged to
  // select_part(), so the tabs' numbers must agree with these types.
  add_part(daily_mission::daily_mission::TYPE, daily_mission::daily_mission::create(atlas_), PART_X, PART_Y);
  add_part(mission::mission::TYPE, mission::mission::create(atlas_), PART_X, PART_Y);
  add_part(mission_complete::mission_complete::TYPE, mission_complete::mission_complete::create(atlas_), PART_X,
           PART_Y);
  // This position is provisional. The fit that follows replaces it with a right end of 720 - 20 -
  // 4 = 696, a top of 10 + 4 = 14 and a height of 44 - 8 = 36.
  add_close(WIDTH - 72, 8);
  // Inside the right end of the title's plate, at its height less a margin.
  ::vesk::ui::common::screen_kit::fit_close(btn_close().get(), WIDTH - 20 - CLOSE_MARGIN, 10 + CLOSE_MARGIN,
                                            44 - 2 * CLOSE_MARGIN);
  complete_init();
}

void mission_home::complete_init() {
  popup::complete_init();
  (void)refresh_pos_except_stat();
  // The pages must have been added before this loop. A list_page makes its list here, and its
  // refresh() returns false until then.
  for (const auto& [type, p] : parts_.all()) p->init_etc();
}

bool mission_home::show(const std::any& in_arg) {
  // When the base refuses to show, the listeners, the selected tab, the server request and the
  // tutorial are all left as they were.
  if (!popup::show(in_arg)) return false;
  (void)add_event();
  // Every opening starts on the daily missions.
  if (tab_list_) (void)tab_list_->reset(tab::tab_list::TAB_DAILY_MISSION);
  (void)logic::daily_mission::daily_mission_connect_manager::getInstance().reset_req();
  (void)vesk::logic::services::tutorial().next_step_if_playing(TUTORIAL_MISSION_HOME, TUTORIAL_MISSION_HOME);
  // The results of the steps above are dropped, so a tutorial that is not playing or a request
  // that is turned down does not make the opening fail.
  return true;
}

bool mission_home::hide(bool in_use_tween) {
  // The listeners stay in place if the base refuses to hide, because the window is then still in
  // use.
  if (!popup::hide(in_use_tween)) return false;
  (void)remove_event();
  return true;
}

bool mission_home::add_event() {
  if (!popup::add_event()) return false;
  // The handlers are given a weak pointer, so a listener does not keep the window alive once its
  // owner has let it go.
  std::weak_ptr<mission_home> weak = self<mission_home>();
  // One handler serves both managers. It refreshes the whole tab list whichever kind of mission
  // changed, and checks tab_list_ because an event may come while there is none.
  auto badges = platform::weak_call(weak, [](mission_home& in_self, const platform::common_event&) {
    if (in_self.tab_list_) (void)in_self.tab_list_->refresh();
  });
  mission_listener_ = platform::listen(logic::mission::mission_info_manager::getInstance(),
                                       logic::mission::mission_info_manager::EVENT_REFRESH, badges);
  daily_listener_ = platform::listen(logic::daily_mission::daily_mission_info_manager::getInstance(),
                                     logic::daily_mission::daily_mission_info_manager::EVENT_REFRESH, badges);
  tutorial_listener_ = platform::listen(
      vesk::logic::services::tutorial().events(), "event_change_tuto_state",
      platform::weak_call(
          weak, [](mission_home& in_self, const platform::common_event& in_e) { in_self.on_tutorial_state(in_e); }));
  return true;
}

bool mission_home::remove_event() {
  if (!popup::remove_event()) return false;
  mission_listener_.reset();
  daily_listener_.reset();
  tutorial_listener_.reset();
  return true;
}

bool mission_home::refresh() {
  // Before a page has been selected there is nothing to rebuild. Afterwards the call goes to the
  // current page alone.
  if (!parts_.current()) return false;
  return parts_.current()->refresh();
}

void mission_home::on_select(int in_type) { (void)select_part(in_type); }

void mission_home::on_tutorial_state(const platform::common_event& in_event) {
  if (is_disposed()) return;
  const auto* record = common_lib::event::event_data_as<nlohmann::json>(in_event);
  if (!record || !record->is_object()) return;
  const auto it = record->find("type");
  // A record without an integer type is ignored quietly. The tutorial is ended just for the two
  // states below, when their target is missing or not accepted.
  if (it == record->end() || !it->is_number_integer()) return;
  auto& tutorial = vesk::logic::services::tutorial();
  const int state = it->get<int>();
  if (state == STATE_FIND_MISSION_TAB) {
    // The tab is null if there is no tab list, if the list has no such tab, or if the tab is not a
    // display object; all three cases end the tutorial below.
    const auto* tab =
        tab_list_ ? dynamic_cast<const platform::display_object*>(tab_list_->get_item(tab::tab_list::TAB_MISSION))
                  : nullptr;
    // The order of the test matters: the tutorial is asked to step on only with a real tab, and a
    // false answer ends it.
    if (!tab || !tutorial.next_step_using_obj(tab)) (void)tutorial.end();
  } else if (state == STATE_FIND_MISSION_HOME_CLOSE_BTN) {
    if (!btn_close_ || !tutorial.next_step_using_obj(btn_close_.get())) (void)tutorial.end();
  }
}

bool mission_home::on_close() {
  // A close that the base turns down, such as a second press, does not move the tutorial on again.
  if (!tab_popup::on_close()) return false;
  (void)vesk::logic::services::tutorial().next_step_if_playing(TUTORIAL_MISSION_HOME, TUTORIAL_MISSION_HOME);
  return true;
}

void mission_home::dispose() {
  if (is_disposed()) return;
  mission_listener_.reset();
  daily_listener_.reset();
  tutorial_listener_.reset();
  // These two pictures are declared by this class and are cleared here. img_bg_ and the close
  // button are not, and are left to the base.
  img_name_bg_ = kit::clear_img(img_name_bg_);
  img_tab_bg_ = kit::clear_img(img_tab_bg_);
  tab_popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_MISSION_HOME, .make = make_window<mission_home>, .atlas_file = "mission_home",
                  .atlas_folder = "contents/mission_home/")

}  // namespace vesk::contents::mission::ui::mission_home
