/*
 * Runs the attendance page as a small state machine around its table. The first refresh creates
 * the table and starts loading it, calls during the load do nothing, and the loaded event moves
 * the state on and calls refresh again, which builds the grid. Each build also renews the status
 * line and starts a short timer that ends in check_reward. While its events are attached, a
 * refresh event of the attendance manager leads back into the same refresh.
 */
#include "contents/event/ui/event_home/attendance/event_home_attendance.h"

#include "contents/event/logic/attendance/attendance_connect_manager.h"
#include "contents/event/logic/attendance/attendance_manager.h"
#include "contents/event/logic/attendance/local_data.h"
#include "contents/event/ui/event_home/attendance/list/list.h"
#include "logic/lang/lang_manager.h"
#include "logic/network/Session.h"
#include "platform/display/text_field.h"
#include "ui/common/list_obj.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::event::ui::event_home::attendance {

using kit = ::vesk::ui::util::gpu::util;
using logic::attendance::attendance_connect_manager;
using logic::attendance::attendance_manager;

std::shared_ptr<event_home_attendance> event_home_attendance::create(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  // Creation takes two steps because shared_from_this does not work inside a constructor;
  // construct runs once the shared pointer exists.
  auto out = platform::make_node<event_home_attendance>(in_atlas);
  out->construct();
  return out;
}

event_home_attendance::event_home_attendance(std::shared_ptr<platform::texture_atlas> in_atlas)
    : part_abstract(TYPE, std::move(in_atlas)) {}

void event_home_attendance::init_etc() {
  // An existing list means the page is already set up, so a second call adds nothing.
  if (list_obj_) return;
  list_obj_ = ::vesk::ui::common::list_obj::create();
  add_child(list_obj_);
  auto viewport = kit::make_list_bg(list_obj_.get(), 0, 0, GRID_WIDTH, GRID_HEIGHT);
  list_obj_->set_list(std::make_shared<list::list>(list_obj_.get(), viewport));
  // The status line sits just under the grid, at y 456 + 2 = 458.
  txt_status_ = kit::init_text(this, 0, GRID_HEIGHT + 2, GRID_WIDTH, 30, 18, 0xFF8A65,
                               ::vesk::ui::popups::popups_util::font(), "center", "center");
  txt_status_->set_touchable(false);
}

void event_home_attendance::refresh_status() {
  // Before the server has named today nothing can be taken: offline the page says it
  // needs a connection, online that no attendance is open yet.
  const char* key = nullptr;
  // With day -1 and no connection the key is NETWORK_REQUIRED. From day 0 on the key stays null,
  // and the empty text set below removes an earlier notice.
  if (attendance_manager::getInstance().current_day() < 0)
    key = vesk::logic::network::Session::getInstance().is_server_contents_enable(false) ? "ATTENDANCE_NONE"
                                                                                        : "NETWORK_REQUIRED";
  kit::set_text(txt_status_.get(),
                key ? vesk::logic::lang::lang_manager::getInstance().get_text_using_str(key) : std::string());
}

std::shared_ptr<list::list> event_home_attendance::grid() const {
  // Null before init_etc has run, after dispose, or when the list is of another type.
  return list_obj_ ? std::dynamic_pointer_cast<list::list>(list_obj_->get_list()) : nullptr;
}

void event_home_attendance::show() {
  part_abstract::show();
  // Only a page whose reward was already taken asks the server; otherwise the timer started by
  // refresh handles the reward.
  if (attendance_manager::getInstance().did_receive_reward()) (void)attendance_connect_manager::getInstance().refresh();
}

bool event_home_attendance::refresh() {
  switch (state_) {
    case STATE_DATA_LOADING_NONE: {
      table_ = std::make_shared<logic::attendance::local_data>();
      // Weak, because the page owns both the table and the listener handle.
      std::weak_ptr<event_home_attendance> weak = std::static_pointer_cast<event_home_attendance>(shared_from_this());
      loaded_listener_ = platform::listen(*table_, common_lib::data::local_data_abstract::EVENT_LOADED_DATA,
                                          [weak](const platform::common_event&) {
                                            auto page = weak.lock();
                                            if (!page || page->is_disposed()) return;
                                            page->state_ = STATE_DATA_LOADING_COMPLETE;
                                            page->refresh();
                                          });
      // The state changes before load_data is called. If the loaded event fires inside that call,
      // its handler sets COMPLETE, and setting ING afterwards would leave the page stuck in
      // loading.
      state_ = STATE_DATA_LOADING_ING;
      (void)table_->load_data();
      return true;
    }
    case STATE_DATA_LOADING_ING:
      // No work is lost here, as the loaded event calls refresh again.
      return false;
    default:
      break;
  }
  // Reached only with a loaded table. The list gets a plain pointer to it, while the page keeps
  // the ownership.
  if (list_obj_) list_obj_->make_list(atlas_, static_cast<const logic::attendance::local_data*>(table_.get()));
  refresh_status();
  std::weak_ptr<event_home_attendance> weak = std::static_pointer_cast<event_home_attendance>(shared_from_this());
  (void)reward_check_.set_timeout(
      [weak] {
        // The page can be disposed, or gone, by the time the delay is over, so both are tested.
        if (auto page = weak.lock(); page && !page->is_disposed()) page->check_reward();
      },
      REWARD_CHECK_DELAY_MS);
  return true;
}

void event_home_attendance::check_reward() {
  if (!table_) return;
  // False means nothing was granted, so the cells need no redraw.
  if (!attendance_manager::getInstance().take_today_reward(*table_)) return;
  // The taken mark of today's cell.
  if (list_obj_ && list_obj_->get_list()) (void)list_obj_->get_list()->refresh();
}

bool event_home_attendance::add_event() {
  // The listener is attached only when the base accepts the call, and remove_event mirrors this,
  // so the two stay paired.
  if (!part_abstract::add_event()) return false;
  std::weak_ptr<event_home_attendance> weak = std::static_pointer_cast<event_home_attendance>(shared_from_this());
  refresh_listener_ = platform::listen(attendance_manager::getInstance(), attendance_manager::EVENT_REFRESH,
                                       [weak](const platform::common_event&) {
                                         if (auto page = weak.lock(); page && !page->is_disposed()) page->refresh();
                                       });
  return true;
}

bool event_home_attendance::remove_event() {
  if (!part_abstract::remove_event()) return false;
  refresh_listener_.reset();
  return true;
}

void event_home_attendance::dispose() {
  if (is_disposed()) return;
  // The timer stops before the table goes, since check_reward reads it.
  reward_check_.clear_timeout();
  loaded_listener_.reset();
  table_.reset();
  // The list was given the raw list_obj_ pointer, so it is disposed while that object still
  // exists.
  if (list_obj_) list_obj_->dispose();
  list_obj_ = kit::clear_sprite(list_obj_);
  txt_status_ = kit::clear_text(txt_status_);
  part_abstract::dispose();
}

}  // namespace vesk::contents::event::ui::event_home::attendance
