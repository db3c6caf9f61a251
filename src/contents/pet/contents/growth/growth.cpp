/*
 * Builds a tab bar with six pages beneath it and keeps one page in view for the pet that was last
 * set. A choice on the tab bar arrives as EVENT_SELECT and runs on_select, which hides the old
 * page, shows the new one and hands it the stored pet, party and dungeon as a page_info. New pet
 * data goes the other way: set_info stores it first, gives it to both ring pages and then refills
 * the current page. parts_ owns the pages by type, while current_part_ is a bare pointer into it,
 * so the two must be cleared together.
 */
#include "contents/pet/contents/growth/growth.h"

#include <any>

#include "contents/pet/contents/growth/inventory/inventory.h"
#include "contents/pet/contents/growth/inventory_ring/inventory_ring.h"
#include "contents/pet/contents/growth/levelup/levelup.h"
#include "contents/pet/contents/growth/reinforcement/reinforcement.h"
#include "contents/pet/contents/growth/star_up/star_up.h"
#include "contents/pet/contents/growth/tab/tab_list.h"
#include "contents/pet/contents/growth/transcedence/transcedence.h"
#include "logic/game/game_manager.h"
#include "obj/pet/logic/data/pet_data.h"
#include "platform/display/image.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/part_abstract.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::growth {

namespace {
using kit = ::vesk::ui::util::gpu::util;
}

// build runs after make_node and not in a constructor, because it calls weak_from_this, which
// yields a usable reference only once a shared_ptr owns the object. With a null atlas the panel
// comes back without tabs or pages, which is why later methods test tab_list_ and the ring pages
// before using them.
std::shared_ptr<growth> growth::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto made = platform::make_node<growth>();
  if (in_atlas) made->build(in_atlas);
  return made;
}

void growth::build(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  img_tab_bg_ = kit::init_img(this, in_atlas, "level_up/tab_bg");
  // The background is decoration and takes no touches itself.
  if (img_tab_bg_) img_tab_bg_->set_touchable(false);
  ::vesk::ui::popups::popups_util::fit_placeholder(img_tab_bg_.get(), in_atlas, tab::tab_list::GAP * 6, TAB_HEIGHT);
  tab_list_ = tab::tab_list::create(in_atlas);
  add_child(tab_list_);
  // The two ring pages are kept under their own types besides their entries in parts_, since
  // set_list_info, unselect_item and reset_list_rect are not reached through part_abstract here.
  ring_page_ = inventory::inventory::create(in_atlas);
  ring_pet_page_ = inventory_ring::inventory_ring::create(in_atlas);
  const std::shared_ptr<::vesk::ui::common::part_abstract> pages[] = {levelup::levelup::create(in_atlas),
                                                                      reinforcement::reinforcement::create(in_atlas),
                                                                      star_up::star_up::create(in_atlas),
                                                                      transcedence::transcedence::create(in_atlas),
                                                                      ring_page_,
                                                                      ring_pet_page_};
  for (const auto& page : pages) {
    // Pages start just below the bar, at 50 + 10 = 60, and stay hidden until on_select shows one.
    page->set_y(static_cast<float>(TAB_HEIGHT + 10));
    page->set_visible(false);
    add_child(page);
    // The key is the page's own type, which must match the tab's number for on_select to find it.
    // A second page with the same type would replace the first in the map.
    parts_[page->type()] = page;
  }
  // The handler holds the panel weakly, so it does not keep the panel alive and does nothing once
  // the panel is gone or disposed. An event that carries no int is ignored too.
  std::weak_ptr<display_object> weak = weak_from_this();
  select_ = platform::listen(*tab_list_, tab::tab_list::EVENT_SELECT, [weak](const platform::common_event& in_e) {
    auto self = std::static_pointer_cast<growth>(weak.lock());
    const auto* type = in_e.get<int>();
    if (self && !self->is_disposed() && type) self->on_select(*type);
  });
}

// Reaches hidden pages as well, so a page does not have to be selected before its late set-up
// runs.
void growth::init_etc() {
  for (auto& [type, part] : parts_) part->init_etc();
}

::vesk::ui::common::part_abstract* growth::get_part(int in_type) const {
  auto it = parts_.find(in_type);
  return it == parts_.end() ? nullptr : it->second.get();
}

// A negative or unknown type returns before anything is hidden, so the current page stays in view.
// Selecting the page already shown hides it, shows it again and refills it.
void growth::on_select(int in_type) {
  auto* part = in_type < 0 ? nullptr : get_part(in_type);
  if (!part) return;
  if (current_part_) current_part_->hide();
  part->show();
  (void)part->set_info(std::any(info()));
  current_part_ = part;
  // The detail panels beside the card belong to the ring pages only.
  auto& hub = vesk::logic::game::game_manager::getInstance();
  // Each hide event is held back only for its own tab: choosing TAB_RING sends just the ring-pet
  // one, while choosing the level-up tab sends both.
  if (in_type != tab::tab_list::TAB_RING) hub.dispatch_event(EVENT_EQUIPMENT_DETAIL_HIDE);
  if (in_type != tab::tab_list::TAB_RING_PET) hub.dispatch_event(EVENT_RING_PET_DETAIL_HIDE);
}

// Null data leaves the previous pet in place. Otherwise the three fields are stored before any
// page is touched, since info() builds the page_info from them.
bool growth::set_info(const vesk::obj::pet::logic::data::pet_data* in_data, bool in_is_party,
                      int32_t in_dungeon_index) {
  if (!in_data) return false;
  pet_index_ = in_data->index();
  is_party_ = in_is_party;
  dungeon_index_ = in_dungeon_index;
  // Both ring pages get the pet and dungeon even while hidden, because their set_info ignores the
  // page_info and would not pick the change up later.
  if (ring_page_) (void)ring_page_->set_list_info(pet_index_, dungeon_index_);
  if (ring_pet_page_) (void)ring_pet_page_->set_list_info(pet_index_, dungeon_index_);
  return refresh_current_part();
}

// Before the first selection there is no page to fill, so this asks for the level-up tab and
// returns false. That false does not mean the stored pet was lost: on_select passes it to the page
// when the selection event arrives.
bool growth::refresh_current_part() {
  if (!current_part_) {
    reset_tab();
    return false;
  }
  return current_part_->set_info(std::any(info()));
}

// False when there is no tab bar or no tab of that type; otherwise the result is the tab bar's
// own.
bool growth::select_tab(int in_type) {
  if (!tab_list_) return false;
  auto* item = tab_list_->get_item(in_type);
  return item && tab_list_->select(item, true);
}

void growth::reset_tab() { (void)select_tab(tab::tab_list::TAB_LEVELUP); }

// Returns false if the ring tab is already selected, so a caller cannot tell that case from a
// missing tab bar by the result alone.
bool growth::show_inventory() {
  if (!tab_list_ || tab_list_->select_type() == tab::tab_list::TAB_RING) return false;
  return select_tab(tab::tab_list::TAB_RING);
}

bool growth::show_inventory_ring() {
  if (!tab_list_ || tab_list_->select_type() == tab::tab_list::TAB_RING_PET) return false;
  return select_tab(tab::tab_list::TAB_RING_PET);
}

bool growth::unselect_inven() { return ring_page_ && ring_page_->unselect_item(); }
bool growth::unselect_inven_ring() { return ring_pet_page_ && ring_pet_page_->unselect_item(); }
void growth::reset_list_rect() {
  if (ring_page_) ring_page_->reset_list_rect();
  if (ring_pet_page_) ring_pet_page_->reset_list_rect();
}

::vesk::ui::common::tab::tab_btn_interface* growth::get_tab_item(int in_type) const {
  return tab_list_ ? tab_list_->get_item(in_type) : nullptr;
}

// The selection listener goes first, so no tab event can reach on_select while the pages are being
// taken down. The pages are disposed before the map lets go of them, and current_part_ is set to
// null because it would otherwise point at a released page. A repeated call returns at once.
void growth::dispose() {
  if (is_disposed()) return;
  select_ = {};
  img_tab_bg_ = kit::clear_img(img_tab_bg_, false);
  tab_list_ = kit::clear_sprite(tab_list_);
  for (auto& [type, part] : parts_) part->dispose();
  parts_.clear();
  ring_page_.reset();
  ring_pet_page_.reset();
  current_part_ = nullptr;
  pet_index_ = -1;
  dungeon_index_ = -1;
  is_party_ = false;
  display_object_container::dispose();
}

}  // namespace vesk::contents::pet::contents::growth
