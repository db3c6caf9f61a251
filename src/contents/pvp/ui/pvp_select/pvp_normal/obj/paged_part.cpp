/*
 * Joins a paged ranking list to the ranking hub's events, leaving the data itself to the virtual
 * hooks. Scrolling near the end calls next_page; a page event passes through take_page, and the
 * list is then rebuilt from entries(). Name events rewrite only the visible rows, and record
 * events go to take_my_record. init_list should run before add_event, because the scroll listener
 * is attached only to a list that exists.
 */
#include "contents/pvp/ui/pvp_select/pvp_normal/obj/paged_part.h"

#include <algorithm>

#include "contents/pvp/ui/pvp_select/pvp_normal/obj/paged_list.h"
#include "contents/ranking/api/ranking_hub.h"
#include "logic/lang/lang_enum.h"
#include "platform/core/weak_call.h"
#include "platform/display/text_field.h"
#include "ui/common/list_obj.h"
#include "ui/gpu/decorator/scrollv_decorator.h"
#include "ui/gpu/list/list.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::obj {

using kit = ::vesk::ui::util::gpu::util;
using hub = ::vesk::contents::ranking::api::ranking_hub;
using fields = std::vector<std::string>;

void paged_part::init_etc() { (void)init_list(); }

// Builds the list once; a second call returns false and changes nothing. The rows come from
// make_list, so the derived part decides their type.
bool paged_part::init_list() {
  if (list_obj_) return false;
  list_obj_ = ::vesk::ui::common::list_obj::create();
  add_child(list_obj_);
  auto viewport = kit::make_list_bg(list_obj_.get(), 0, 0, LIST_WIDTH, list_height_);
  auto rows = make_list(viewport);
  list_obj_->set_list(rows);
  list_obj_->set_scroll(std::make_shared<::vesk::ui::gpu::decorator::scrollv_decorator>(rows));
  txt_empty_ = kit::init_text(this, 10, 0, LIST_WIDTH - 20, std::min(list_height_, 120.0), 18, 0xBBBBBB,
                              ::vesk::ui::popups::popups_util::font(), "center", "center");
  // The text lies over the list, so it must not catch the touches meant for scrolling.
  txt_empty_->set_touchable(false);
  kit::set_text(txt_empty_.get(), ::vesk::ui::popups::popups_util::text(::vesk::logic::lang::lang_enum::RANKING_EMPTY));
  refresh_empty();
  return true;
}

// Depends only on the number of entries, so the text also shows before the first page has arrived.
void paged_part::refresh_empty() {
  if (txt_empty_) txt_empty_->set_visible(size() == 0);
}

std::shared_ptr<paged_list> paged_part::list() const {
  return list_obj_ ? std::dynamic_pointer_cast<paged_list>(list_obj_->get_list()) : nullptr;
}

// When the base class refuses, nothing is attached, and remove_event mirrors this. Events sent
// between remove_event and the next add_event are not seen here.
bool paged_part::add_event() {
  if (!part_abstract::add_event()) return false;
  std::weak_ptr<paged_part> weak = std::static_pointer_cast<paged_part>(shared_from_this());
  auto& events = ::vesk::contents::ranking::api::hub().events();
  page_listener_ = platform::listen(
      events, hub::EVENT_RANKING_ADD,
      platform::weak_call(weak,
                          [](paged_part& in_self, const platform::common_event& in_e) { in_self.on_page(in_e); }));
  name_listener_ = platform::listen(
      events, hub::EVENT_RANKING_USERS_NAME_SET,
      platform::weak_call(weak,
                          [](paged_part& in_self, const platform::common_event& in_e) { in_self.on_names(in_e); }));
  record_listener_ = platform::listen(
      events, hub::EVENT_RANKING_MY_RECORD_SET,
      platform::weak_call(weak,
                          [](paged_part& in_self, const platform::common_event& in_e) { in_self.on_my_record(in_e); }));
  if (list_obj_) {
    (void)list_obj_->add_event();
    scroll_listener_ =
        platform::listen(*list_obj_, ::vesk::ui::gpu::list::list::EVENT_ADD_BTM_ITEM_AFTER_MOVE,
                         platform::weak_call(weak, [](paged_part& in_self, const platform::common_event& in_e) {
                           if (const auto* info = in_e.get<::vesk::ui::gpu::list::list_add_item_info>())
                             (void)in_self.on_top_index(info->current_top_index);
                         }));
  }
  return true;
}

bool paged_part::remove_event() {
  if (!part_abstract::remove_event()) return false;
  page_listener_.reset();
  name_listener_.reset();
  record_listener_.reset();
  scroll_listener_.reset();
  if (list_obj_) (void)list_obj_->remove_event();
  return true;
}

bool paged_part::refresh() {
  first_page();
  return true;
}

// Asks for the next page once the top row is within PAGE_AHEAD of the end. If PAGE_AHEAD were 10,
// with 20 entries index 9 would give 19 and do nothing, while index 10 would give 20 and load.
// Negative indexes are refused before the cast to an unsigned size.
bool paged_part::on_top_index(int in_top_index) {
  if (in_top_index < 0 || static_cast<std::size_t>(in_top_index + PAGE_AHEAD) < size()) return false;
  next_page();
  return true;
}

// The payload pointer is null when the event carries another type, so take_page has to cope with
// null; the same holds for take_names and take_my_record. A false answer skips the rebuild. The
// scroll area is refreshed after the rows, once the new content is in place.
void paged_part::on_page(const platform::common_event& in_event) {
  if (is_disposed() || !take_page(in_event.get<fields>())) return;
  if (list_obj_) {
    (void)list_obj_->make_list(atlas_, entries());
    (void)list_obj_->refresh_scroll_rect();
  }
  refresh_empty();
}

void paged_part::on_names(const platform::common_event& in_event) {
  if (is_disposed() || !take_names(in_event.get<fields>())) return;
  if (auto rows = list()) (void)rows->refresh_name();
}

void paged_part::on_my_record(const platform::common_event& in_event) {
  if (!is_disposed()) take_my_record(in_event.get<fields>());
}

// The listeners are released before the list, so no hub or scroll event can reach a part that is
// half taken down. The base class comes last.
void paged_part::dispose() {
  if (is_disposed()) return;
  page_listener_.reset();
  name_listener_.reset();
  record_listener_.reset();
  scroll_listener_.reset();
  if (list_obj_) list_obj_->dispose();
  list_obj_.reset();
  txt_empty_ = kit::clear_text(txt_empty_);
  part_abstract::dispose();
}

}  // namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::obj
