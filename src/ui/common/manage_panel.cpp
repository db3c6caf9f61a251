/*
 * Runs a tabbed panel: a frame, a row of tabs, one part per tab and a close button. A tab's select
 * event carries a type number, and on_select uses it to find the part in parts_, hide the current
 * one and show the new one. Parts are added hidden, so none appears before a selection. The close
 * button only announces the wish to close with EVENT_HIDE. Hide drops the tutorial listener and
 * show takes it up again.
 */
#include "ui/common/manage_panel.h"

#include <any>

#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/part_abstract.h"
#include "ui/common/screen_kit.h"
#include "ui/common/tab/tab_btn_interface.h"
#include "ui/common/tab/tab_list_abstract.h"
#include "ui/common/tutorial_pointing.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::common {

using kit = util::gpu::util;

// The folder is joined to the names as it stands, so a separator has to be part of it. At a width
// of 600 the name strip runs from 20 to 520, which leaves room for the close button that
// init_close puts at 536 to 584.
void manage_panel::init_frame(const std::string& in_folder, double in_width, double in_height, double in_title_width,
                              const std::string& in_title) {
  imgs_.push_back(frame_img(in_folder + "bg", 0, 0, in_width, in_height));
  imgs_.push_back(frame_img(in_folder + "name_bg", 20, 10, in_width - 100, 40));
  imgs_.push_back(frame_img(in_folder + "tab_bg", 20, 60, in_width - 40, 54));
  txt_title_ = screen_kit::txt(this, 30, 10, in_title_width, 40, 22, 0xFFFFFF);
  kit::set_text(txt_title_.get(), in_title);
}

std::shared_ptr<platform::image> manage_panel::frame_img(const std::string& in_name, double in_x, double in_y,
                                                         double in_w, double in_h) {
  return screen_kit::img(this, atlas_, in_name, in_x, in_y, in_w, in_h);
}

void manage_panel::init_tabs(std::shared_ptr<tab::tab_list_abstract> in_tabs, double in_x, double in_y) {
  tab_list_ = std::move(in_tabs);
  tab_list_->set_x(static_cast<float>(in_x));
  tab_list_->set_y(static_cast<float>(in_y));
  add_child(tab_list_);
  // The weak pointer comes from shared_from_this, so the panel must already be held by a shared
  // pointer when this runs.
  std::weak_ptr<manage_panel> weak = std::static_pointer_cast<manage_panel>(shared_from_this());
  select_listener_ =
      platform::listen(*tab_list_, tab::tab_list_abstract::EVENT_SELECT,
                       platform::weak_call(weak, [](manage_panel& in_self, const platform::common_event& in_e) {
                         // The pointer form of any_cast gives null for a payload that is not an
                         // int, so such an event is ignored instead of throwing.
                         if (const auto* t = std::any_cast<int>(&in_e.object_)) in_self.on_select(*t);
                       }));
}

void manage_panel::add_part(const std::shared_ptr<part_abstract>& in_part, double in_x, double in_y) {
  in_part->set_x(static_cast<float>(in_x));
  in_part->set_y(static_cast<float>(in_y));
  in_part->set_visible(false);
  add_child(in_part);
  // Filed under the part's own type, which must equal the type its tab sends, or on_select will
  // not find it.
  parts_[in_part->type()] = in_part;
}

void manage_panel::init_close(double in_width) {
  std::weak_ptr<manage_panel> weak = std::static_pointer_cast<manage_panel>(shared_from_this());
  btn_close_ = screen_kit::common_btn(this, "btn/btn_close6_24", platform::weak_call(weak, &manage_panel::on_close),
                                      in_width - 64, 6, 48, 48);
  listen_tutorial();
}

void manage_panel::listen_tutorial() {
  // Both init_close and show call this; the check keeps a single listener, so a tutorial state is
  // handled once.
  if (tuto_listener_.active()) return;
  std::weak_ptr<manage_panel> weak = std::static_pointer_cast<manage_panel>(shared_from_this());
  tuto_listener_ =
      platform::listen(logic::services::tutorial().events(), tutorial_pointing::EVENT_CHANGE_TUTO_STATE,
                       platform::weak_call(weak, [](manage_panel& in_self, const platform::common_event& in_e) {
                         in_self.on_tutorial_state(tutorial_pointing::tuto_state(in_e));
                       }));
}

void manage_panel::on_tutorial_state(int in_state) {
  auto tab = [this](int in_type) -> const platform::display_object* {
    // Gives null when there is no tab list or the item is not a display object, and that null is
    // handed on to point_or_end.
    return tab_list_ ? dynamic_cast<const platform::display_object*>(tab_list_->get_item(in_type)) : nullptr;
  };
  switch (in_state) {
    case STATE_FIND_CLOSE_BTN:
      tutorial_pointing::point_or_end(btn_close_.get());
      break;
    // A tab hands over its own rectangle: the hole is exactly where the tab takes a touch.
    case STATE_FIND_SHOP_TAB:
      tutorial_pointing::point_or_end(tab(TAB_SHOP));
      break;
    case STATE_FIND_HAVE_TAB:
      tutorial_pointing::point_or_end(tab(TAB_HAVE));
      break;
    default:
      break;
  }
}

void manage_panel::init_etc() {
  // Reaches only the parts added so far, so call it after the last add_part.
  for (auto& [type, p] : parts_) p->init_etc();
}

bool manage_panel::reset_tab() { return tab_list_ && tab_list_->reset(TAB_HAVE); }

void manage_panel::on_select(int in_type) {
  auto* next = part(in_type);
  // A type without a part leaves the current part showing.
  if (!next) return;
  // Hiding comes before showing, so selecting the same tab again hides its part and then shows it
  // with fresh info.
  if (current_) current_->hide();
  next->show();
  (void)next->set_info({});
  current_ = next;
  // Runs after current_ is updated, so an override already sees the new part as the current one.
  on_part_shown(in_type);
}

part_abstract* manage_panel::part(int in_type) const {
  const auto it = parts_.find(in_type);
  return it == parts_.end() ? nullptr : it->second.get();
}

void manage_panel::on_close() {
  popups::popups_util::play_click();
  // The panel stays visible here; whoever listens for the event has to call hide.
  dispatch_event_with(EVENT_HIDE);
}

void manage_panel::show() {
  listen_tutorial();
  set_visible(true);
  // Sent after the visibility has changed, so listeners that lay out by it read the new state;
  // hide keeps the same order.
  logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_REFRESH_POS);
}

void manage_panel::hide() {
  tuto_listener_.reset();
  set_visible(false);
  logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_REFRESH_POS);
}

void manage_panel::dispose() {
  if (is_disposed()) return;
  // The listeners go first, so no tab or tutorial event reaches a panel that is partly taken down.
  select_listener_.reset();
  tuto_listener_.reset();
  for (auto& i : imgs_) i = kit::clear_img(i, false);
  imgs_.clear();
  txt_title_ = kit::clear_text(txt_title_);
  tab_list_ = kit::clear_sprite(tab_list_);
  // A plain pointer into parts_, so it is cleared before the parts it could point to are released.
  current_ = nullptr;
  for (auto& [type, p] : parts_) p->dispose();
  parts_.clear();
  btn_close_ = kit::clear_btn(btn_close_);
  atlas_.reset();
  display_object_container::dispose();
}

}  // namespace vesk::ui::common
