/*
 * Runs a pet grid and its sort control as one page. A change in the control reaches on_align,
 * which by default calls make_grid; that asks entries() for the pets and the tap action, adds the
 * chosen kind and direction and has the list rebuilt. Until init_etc has run there is neither list
 * nor control, and make_grid returns false. The list's events and the pet listener follow
 * add_event and remove_event, while the control's listener stays from init_etc to dispose.
 */
#include "contents/pet/contents/pet_grid/grid_page.h"

#include "contents/pet/contents/pet_grid/item.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/image.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/align_btn/align_btn_pet.h"
#include "ui/common/list_obj.h"
#include "ui/common/scroll_list.h"
#include "ui/gpu/decorator/scrollv_decorator.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/popup/gpu/popup.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::pet_grid {

using kit = ::vesk::ui::util::gpu::util;
using ::vesk::ui::common::align_btn::align_btn_pet;

void grid_page::init_etc() {
  // An existing list means the page is already built; going on would add a second grid and
  // control.
  if (list_obj_) return;
  list_obj_ = ::vesk::ui::common::make_scroll_list<list>(this, 0, LIST_Y, WIDTH, list_height());
  const auto tex = [this](const char* in_name) { return atlas_ ? atlas_->get_texture(in_name) : nullptr; };
  align_ = align_btn_pet::create(tex("align/bg_15h"), tex("align/btn_arrow_15"), tex("align/list_bg"),
                                 tex("align/bg_15h"), show_type_);
  align_->set_position(static_cast<float>(WIDTH - 200), 8);
  // Above the grid, so that its drop list is not covered.
  add_child(align_);
  // A negative start kind falls back to the control's first kind, or to 0 when it has none. The
  // reset comes before the listener is attached, so it cannot trigger on_align.
  const auto& kinds = align_->type_name_dic();
  (void)align_->reset(false, 1, start_kind_ >= 0 ? start_kind_ : (kinds.empty() ? 0 : kinds.begin()->first));
  std::weak_ptr<grid_page> weak = std::static_pointer_cast<grid_page>(shared_from_this());
  align_listener_ = platform::listen(
      *align_, align_btn_pet::EVENT_REFRESH,
      platform::weak_call(weak, [](grid_page& in_self, const platform::common_event&) { in_self.on_align(); }));
  // If the page was shown before it was built, add_event found no list and skipped it, so the
  // list's events are switched on here.
  if (visible()) list_obj_->add_event();
}

bool grid_page::make_grid() {
  if (!list_obj_ || !align_) return false;
  make_data data = entries();
  // Overwrites any align that entries() filled in: the control alone decides the order.
  data.align = ::vesk::ui::common::align_btn::obj::align_data(align_->type(), align_->sort_type());
  // Has to come before make_list, because data, with its joins, is moved away there.
  for (const auto& name : data.joins) ::vesk::ui::popup::gpu::declare_join(*list_obj_, name);
  const bool made = list_obj_->make_list(atlas_, std::any(std::move(data)));
  list_obj_->refresh_scroll_rect();
  after_make();
  return made;
}

std::shared_ptr<list> grid_page::grid() const { return ::vesk::ui::common::rows_of<list>(list_obj_); }

std::shared_ptr<platform::display_object> grid_page::tile_in_view(const std::function<bool(int32_t)>& in_which) const {
  const auto rows = grid();
  const auto* view = rows ? rows->mask() : nullptr;
  for (int i = 0; view && i < static_cast<int>(rows->item_count()); ++i) {
    const auto cell = std::dynamic_pointer_cast<item>(rows->get_item(i));
    const auto& area = cell ? cell->img_touch() : nullptr;
    // Skips cells that have no touch area, are off the stage, hold no pet or are refused by
    // in_which.
    if (!area || !area->stage() || cell->pet_index() < 0 || !in_which(cell->pet_index())) continue;
    const auto at = area->get_bounds(view);
    // Half a cell in view is enough. With a height of 104, a cell at y = -40 has its middle at 12
    // and counts, while one at y = -60 has it at -8 and does not.
    const double middle = at.y + at.height / 2;
    if (middle > 0 && middle < list_height()) return area;
  }
  return nullptr;
}

bool grid_page::add_event() {
  if (!part_abstract::add_event()) return false;
  if (list_obj_) list_obj_->add_event();
  // A pet grown from its card over this page (a level, a star): the rows on show redraw.
  std::weak_ptr<grid_page> weak = std::static_pointer_cast<grid_page>(shared_from_this());
  // Held only while the page's events are on; remove_event empties the handle, so a hidden page
  // does not redraw its rows.
  pet_listener_ = platform::listen(::vesk::obj::pet::logic::pet_manager::getInstance(),
                                   ::vesk::obj::pet::logic::pet_manager::EVENT_REFRESH,
                                   platform::weak_call(weak, [](grid_page& in_self, const platform::common_event&) {
                                     if (const auto rows = in_self.grid()) (void)rows->refresh();
                                   }));
  return true;
}

bool grid_page::remove_event() {
  if (!part_abstract::remove_event()) return false;
  if (list_obj_) list_obj_->remove_event();
  pet_listener_ = {};
  return true;
}

// The listeners go first, so that no event reaches the page while its control and list are being
// released.
void grid_page::dispose() {
  if (is_disposed()) return;
  align_listener_ = {};
  pet_listener_ = {};
  align_ = kit::clear_sprite(align_);
  if (list_obj_) list_obj_->dispose();
  list_obj_ = kit::clear_sprite(list_obj_);
  part_abstract::dispose();
}

void grid_page::open_tapped(int32_t in_pet, const char* in_join) const {
  // Stored before the join runs, because the join reads the pet back through tapped_pet().
  tapped_pet_ = in_pet;
  (void)::vesk::ui::popup::gpu::open_joined(*this, in_join);
}

}  // namespace vesk::contents::pet::contents::pet_grid
