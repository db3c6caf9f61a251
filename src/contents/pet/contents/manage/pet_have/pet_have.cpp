/*
 * Runs one page class for two tabs, the type choosing between the owned grid and the all grid.
 * init makes the guide page, and init_etc the list holder, the grid and the sort control, so
 * set_info answers false until init_etc has run. set_info and a sort change both go through
 * make_grid, which rebuilds from the stored party and the control's current sort, while a pet
 * event only refreshes existing rows. Both listeners are held from add_event to remove_event or
 * dispose.
 */
#include "contents/pet/contents/manage/pet_have/pet_have.h"

#include "contents/pet/contents/manage/pet_all/list/list.h"
#include "contents/pet/contents/manage/pet_have/list/list.h"
#include "logic/services/guide_service.h"
#include "logic/services/registry.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/align_btn/align_btn_pet.h"
#include "ui/common/list_obj.h"
#include "ui/gpu/decorator/scrollv_decorator.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::manage::pet_have {

using kit = ::vesk::ui::util::gpu::util;
using ::vesk::ui::common::align_btn::align_btn_pet;

std::shared_ptr<pet_have> pet_have::create(int in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<pet_have>(in_type, in_atlas);
  out->construct();
  return out;
}

void pet_have::init() {
  // The all tab never gets a guide page, so later code tests guide_page_ for null and need not ask
  // for the tab.
  if (is_all()) return;
  // Below everything added later; hidden until no pet is left to list.
  guide_page_ = ::vesk::logic::services::guides().make_page1(atlas_, LIST_WIDTH);
  if (!guide_page_) return;
  guide_page_->set_position(0, LIST_Y);
  guide_page_->set_visible(false);
  add_child(guide_page_);
}

void pet_have::init_etc() {
  if (list_obj_) return;
  list_obj_ = ::vesk::ui::common::list_obj::create();
  add_child(list_obj_);
  auto viewport = kit::make_list_bg(list_obj_.get(), 0, LIST_Y, LIST_WIDTH, LIST_HEIGHT);
  std::shared_ptr<::vesk::ui::gpu::list::list> rows;
  if (is_all())
    rows = std::make_shared<pet_all::list::list>(list_obj_.get(), viewport);
  else
    rows = std::make_shared<list::list>(list_obj_.get(), viewport);
  list_obj_->set_list(rows);
  list_obj_->set_scroll(std::make_shared<::vesk::ui::gpu::decorator::scrollv_decorator>(rows));
  // Without an atlas the sort control is handed null textures instead of the lookup failing here.
  const auto tex = [this](const char* in_name) { return atlas_ ? atlas_->get_texture(in_name) : nullptr; };
  align_ =
      align_btn_pet::create(tex("align/bg_15h"), tex("align/btn_arrow_15"), tex("align/list_bg"), tex("align/bg_15h"),
                            is_all() ? align_btn_pet::SHOW_TYPE_ALL : align_btn_pet::SHOW_TYPE_HAVE);
  align_->set_position(0, 0);
  // Above the grid, so that its drop list is not covered.
  add_child(align_);
  (void)align_->reset(false, 1, align_btn_pet::TYPE_STAR);
  // Comes last because add_event attaches only to a holder and a sort control that already exist.
  if (visible()) (void)add_event();
}

// Typed as the base list because the two tabs hold different grid classes; null while there is no
// holder.
std::shared_ptr<::vesk::ui::gpu::list::list> pet_have::grid() const {
  return list_obj_ ? list_obj_->get_list() : nullptr;
}

void pet_have::make_grid() {
  if (!list_obj_ || !align_) return;
  // Both grids take the same make_data, with the sort read from the control at this moment. A sort
  // change before the first set_info therefore builds for party -1.
  list_obj_->make_list(atlas_, list::make_data{party_index_, {align_->type(), align_->sort_type()}});
  list_obj_->refresh_scroll_rect();
}

bool pet_have::set_info(const std::any& in_data) {
  const auto* party = std::any_cast<int>(&in_data);
  if (!party || !list_obj_) return false;
  party_index_ = *party;
  make_grid();
  // The count comes from the pet data, not from the grid, through the same filter the owned grid
  // uses: zero free pets shows the guide, one hides it.
  if (guide_page_) guide_page_->set_visible(list::list::idle_pet_count(party_index_) < 1);
  return true;
}

std::shared_ptr<platform::display_object> pet_have::get_enable_item() const {
  if (is_all()) return nullptr;
  // The owned grid's own type is needed for its picture lookup; without a grid the cast gives
  // null, and so does this method.
  const auto rows = std::dynamic_pointer_cast<list::list>(grid());
  return rows ? rows->get_enable_item_pic() : nullptr;
}

bool pet_have::add_event() {
  if (!part_abstract::add_event()) return false;
  if (list_obj_) list_obj_->add_event();
  if (align_) {
    auto self = std::static_pointer_cast<pet_have>(shared_from_this());
    // A sort change rebuilds the grid and leaves the guide note as it is.
    align_listener_ = platform::listen(
        *align_, align_btn_pet::EVENT_REFRESH,
        platform::weak_call(self, [](pet_have& in_self, const platform::common_event&) { in_self.make_grid(); }));
  }
  // A pet grown from its card over this page (a level, a star): the rows on show redraw.
  auto weak = std::static_pointer_cast<pet_have>(shared_from_this());
  // Only a redraw is asked for, without make_grid, so neither the party filter nor the sort is
  // applied again here.
  pet_listener_ = platform::listen(::vesk::obj::pet::logic::pet_manager::getInstance(),
                                   ::vesk::obj::pet::logic::pet_manager::EVENT_REFRESH,
                                   platform::weak_call(weak, [](pet_have& in_self, const platform::common_event&) {
                                     if (const auto rows = in_self.grid()) (void)rows->refresh();
                                   }));
  return true;
}

bool pet_have::remove_event() {
  if (!part_abstract::remove_event()) return false;
  if (list_obj_) list_obj_->remove_event();
  // With both handles emptied, sort and pet events no longer reach the page; the next add_event
  // subscribes anew.
  align_listener_ = {};
  pet_listener_ = {};
  return true;
}

void pet_have::dispose() {
  if (is_disposed()) return;
  // Both listeners go first, so that no event can start make_grid or a row refresh while the list
  // and the control are being taken down.
  align_listener_ = {};
  pet_listener_ = {};
  if (list_obj_) list_obj_->dispose();
  list_obj_ = kit::clear_sprite(list_obj_);
  align_ = kit::clear_sprite(align_);
  if (guide_page_) guide_page_->remove_from_parent(true);
  guide_page_.reset();
  party_index_ = -1;
  part_abstract::dispose();
}

}  // namespace vesk::contents::pet::contents::manage::pet_have
