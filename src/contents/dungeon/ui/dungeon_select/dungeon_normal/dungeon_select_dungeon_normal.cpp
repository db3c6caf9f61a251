/*
 * Adds a note, a free-entry counter and a refresh listener to the shared list page. set_info
 * decides which of the two header parts is visible, show requests fresh counts from the server,
 * and the cooltime manager's refresh event then redraws the cards. The listener is made and
 * dropped with the base page's own events, and dispose drops it as well.
 */
#include "contents/dungeon/ui/dungeon_select/dungeon_normal/dungeon_select_dungeon_normal.h"

#include "contents/dungeon/logic/dungeon_connect_manager.h"
#include "contents/dungeon/logic/dungeon_cooltime_manager.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_normal/list/list.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_select_util.h"
#include "contents/dungeon/ui/dungeon_select/obj/free_count/free_count.h"
#include "logic/lang/lang_enum.h"
#include "logic/network/Session.h"
#include "platform/core/weak_call.h"
#include "platform/display/text_field.h"
#include "ui/common/list_obj.h"
#include "ui/gpu/list/list.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_normal {

using kit = ::vesk::ui::util::gpu::util;

dungeon_select_dungeon_normal::dungeon_select_dungeon_normal(int in_type,
                                                             std::shared_ptr<platform::texture_atlas> in_atlas)
    : list_page_abstract(in_type, std::move(in_atlas), 34, 500) {}

std::shared_ptr<dungeon_select_dungeon_normal> dungeon_select_dungeon_normal::create(
    int in_type, std::shared_ptr<platform::texture_atlas> in_atlas) {
  // construct() is a separate step because it runs once the page is owned by a shared pointer and
  // its overrides can be reached, neither of which holds inside a constructor.
  auto out = platform::make_node<dungeon_select_dungeon_normal>(in_type, std::move(in_atlas));
  out->construct();
  return out;
}

// The note spans x 600 to 1120 and the counter starts at 1020, so they share the same strip;
// set_info shows one and hides the other.
void dungeon_select_dungeon_normal::init() {
  txt_note_ =
      kit::init_text(this, 600, 0, 520, 34, 16, 0xCCCCCC, ::vesk::ui::popups::popups_util::font(), "right", "center");
  kit::set_text(txt_note_.get(), dungeon_select_util::text(::vesk::logic::lang::lang_enum::DUNGEON_FREE_DESC));
  free_count_ = obj::free_count::free_count::create(atlas_);
  // The countdown's left edge; the marks end 39 px before it.
  free_count_->set_position(1020, 2);
  add_child(free_count_);
}

std::shared_ptr<::vesk::ui::gpu::list::list> dungeon_select_dungeon_normal::make_rows(
    const std::shared_ptr<platform::display_object_container>& in_viewport) {
  // The list receives its owner as a raw pointer, so list_obj_ must exist before the rows are
  // made.
  return std::make_shared<list::list>(list_obj_.get(), in_viewport);
}

// The base takes the data first, its result is not used, and true is returned whatever it
// answered. Server availability is read at this call, so the choice between note and counter holds
// until the next one.
bool dungeon_select_dungeon_normal::set_info(const std::any& in_data) {
  list_page_abstract::set_info(in_data);
  const bool server = ::vesk::logic::network::Session::getInstance().is_server_contents_enable(false);
  kit::set_visible(txt_note_.get(), !server);
  if (server)
    free_count_->show();
  else
    free_count_->hide();
  return true;
}

// The request's result is ignored: the page appears at once with the values already known, and
// newer ones come through the listener made in add_event.
void dungeon_select_dungeon_normal::show() {
  list_page_abstract::show();
  (void)logic::dungeon_connect_manager::getInstance().cooltime_refresh();
}

void dungeon_select_dungeon_normal::hide() {
  list_page_abstract::hide();
  // The counter is tested because dispose empties the pointer.
  if (free_count_) free_count_->reset();
}

// If the base refuses, pool_listener_ stays as it was; remove_event follows the same rule, so the
// listener changes together with the base's events.
bool dungeon_select_dungeon_normal::add_event() {
  if (!list_page_abstract::add_event()) return false;
  // The event source is a singleton that does not belong to this page. The weak pointer lets the
  // page be destroyed while the callback is still registered, without the callback prolonging its
  // life.
  std::weak_ptr<dungeon_select_dungeon_normal> weak =
      std::static_pointer_cast<dungeon_select_dungeon_normal>(shared_from_this());
  pool_listener_ = platform::listen(
      logic::dungeon_cooltime_manager::getInstance(), logic::dungeon_cooltime_manager::EVENT_REFRESH,
      platform::weak_call(weak, [](dungeon_select_dungeon_normal& in_self, const platform::common_event&) {
        // A page may have no list at the time of the event, so the pointer is tested first.
        if (auto rows = in_self.list()) rows->refresh();
      }));
  return true;
}

bool dungeon_select_dungeon_normal::remove_event() {
  if (!list_page_abstract::remove_event()) return false;
  pool_listener_.reset();
  return true;
}

void dungeon_select_dungeon_normal::dispose() {
  if (is_disposed()) return;
  // Dropped here directly, so disposal does not depend on remove_event having run or succeeded.
  pool_listener_.reset();
  txt_note_ = kit::clear_text(txt_note_);
  free_count_ = kit::clear_sprite(free_count_);
  list_page_abstract::dispose();
}

}  // namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_normal
