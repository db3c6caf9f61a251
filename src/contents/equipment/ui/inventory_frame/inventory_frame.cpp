/*
 * Builds the shared parts of an item inventory on the node that owns them and keeps them in step
 * with that node. build must run first, because it stores the atlas and layout that the later
 * calls read; init_list then adds the sort control and the list. An order travels from the sort
 * control through refresh or the change listener to the owner's callback, and make_grid is the way
 * back for the request that fills the cells. show and hide share did_add_event_, so list events go
 * on and off in pairs, and dispose takes everything down again.
 */
#include "contents/equipment/ui/inventory_frame/inventory_frame.h"

#include <algorithm>
#include <any>

#include "contents/equipment/ui/capacity/stat_obj_capacity.h"
#include "logic/lang/lang_enum.h"
#include "platform/display/button.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/align_btn/align_btn_equipment.h"
#include "ui/common/align_btn/btn_align.h"
#include "ui/common/align_btn/btn_sort.h"
#include "ui/common/align_btn/obj/align_data.h"
#include "ui/common/list_obj.h"
#include "ui/gpu/decorator/scrollv_decorator.h"
#include "ui/gpu/list/list.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::inventory_frame {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_enum;
using ::vesk::ui::common::align_btn::align_btn_equipment;
using ::vesk::ui::common::align_btn::obj::align_data;

namespace {
constexpr double TOP_ROW_H = 40;
constexpr double BTN_W = 110;
constexpr double BTN_H = 34;
constexpr float ALIGN_Y = 4;
}  // namespace

// Both arguments are moved into members before the atlas check, so the code below reads atlas_ and
// layout_ and not the emptied parameters. in_owner must already be held by a shared_ptr: otherwise
// weak_from_this gives an empty pointer and the bulk buttons' taps do nothing.
void inventory_frame::build(platform::display_object_container* in_owner,
                            std::shared_ptr<platform::texture_atlas> in_atlas, layout in_layout,
                            const capacity_maker& in_make_capacity) {
  atlas_ = std::move(in_atlas);
  layout_ = std::move(in_layout);
  if (!atlas_) return;
  capacity_ = in_make_capacity(atlas_->get_texture(layout_.folder + "count_bg"),
                               atlas_->get_texture(layout_.folder + "btn_plus_15"));
  // The maker may answer null; the frame then works without a capacity line, and later uses check
  // for that.
  if (capacity_) {
    capacity_->set_position(0, 4);
    in_owner->add_child(capacity_);
  }
  // The buttons are placed on the owner, so a strong pointer in their tap handlers would make a
  // cycle that keeps both alive.
  std::weak_ptr<platform::display_object> owner = in_owner->weak_from_this();
  const auto make_btn = [this, in_owner, owner](uint32_t in_caption, const std::string& in_join, double in_x) {
    auto btn = kit::init_text_btn(
        in_owner, atlas_->get_texture(layout_.folder + "btn_select_sell"), nullptr, true,
        [owner, in_join](const platform::common_event&) {
          // The window holding the inventory shows the bulk pick its join names.
          if (const auto self = owner.lock(); self && !self->is_disposed())
            (void)::vesk::ui::popup::gpu::open_joined(*self, in_join);
        },
        texts::text(in_caption), in_x, 2, 0, 0, BTN_W, BTN_H, 15, 0xFFFFFF);
    if (btn) {
      texts::fit_placeholder(btn->btn().get(), atlas_, BTN_W, BTN_H);
      btn->set_text_valign("center");
      ::vesk::ui::popup::gpu::declare_join(*btn, in_join);
    }
    return btn;
  };
  // The two buttons end flush with the right edge, 8 apart. For a width of 480, the sale button
  // starts at 480 - 220 - 8 = 252 and ends at 362, and the disassembly button runs from 370 to
  // 480.
  btn_sell_ = make_btn(lang_enum::SELECT_SELL, layout_.bulk.sell_join, layout_.width - 2 * BTN_W - 8);
  btn_disassemble_ = make_btn(lang_enum::SELECT_DISASSEMBLE, layout_.bulk.disassemble_join, layout_.width - BTN_W);
}

// Static, because the joins can be listed before a frame exists. in_find is copied into each
// answer and asked again at each call, so the answer follows a frame that is built or replaced
// later.
std::vector<::vesk::contents::equipment::api::panel_join> inventory_frame::joins(
    const bulk_joins& in_bulk, std::function<const inventory_frame*()> in_find) {
  using node = std::shared_ptr<platform::display_object>;
  using button_of = const std::shared_ptr<::vesk::ui::util::gpu::text_button>& (inventory_frame::*)() const;
  const auto shown = [in_find](button_of in_button) {
    return [in_find, in_button]() -> node {
      const auto* frame = in_find ? in_find() : nullptr;
      // Mixing a shared_ptr with nullptr makes the conditional yield a temporary copy; binding it
      // to a const reference keeps it alive until the lambda returns.
      const auto& btn = frame ? (frame->*in_button)() : nullptr;
      return btn && btn->visible() ? btn->btn() : nullptr;
    };
  };
  // Both picks start empty: nothing is given.
  return {
      {in_bulk.sell_join, shown(&inventory_frame::btn_sell), in_bulk.sell_opens, {}, {}},
      {in_bulk.disassemble_join, shown(&inventory_frame::btn_disassemble), in_bulk.disassemble_opens, {}, {}},
  };
}

bool inventory_frame::init_list(platform::display_object_container* in_owner, const grid_maker& in_make_grid,
                                std::function<void(int, int)> in_on_order) {
  // A repeated call keeps the existing list and answers true, without making a second grid or
  // listener.
  if (!atlas_ || list_obj_) return list_obj_ != nullptr;
  const auto list_bg = atlas_->get_texture("align/list_bg");
  btn_align_ = align_btn_equipment::create(atlas_->get_texture("align/bg_15h"),
                                           atlas_->get_texture("align/btn_arrow_15"), list_bg, list_bg);
  // The list starts under the top row, or under the sort control when its pictures are
  // taller than the row (stand-in pictures), so that the two never overlap.
  double list_y = TOP_ROW_H + 6;
  if (btn_align_) {
    // The control's buttons (the sort arrow stands above the control's origin) stay
    // inside the frame, under the tab row above it.
    float top = 0;
    // Bounds are measured in the control's own space, so a part above its origin has a negative y.
    // top starts at 0 and can only go down, to the highest such part.
    for (const platform::display_object* part :
         {static_cast<const platform::display_object*>(btn_align_->get_btn_align().get()),
          static_cast<const platform::display_object*>(btn_align_->get_btn_sort().get())})
      if (part) top = std::min(top, part->get_bounds(btn_align_.get()).y);
    // Subtracting top moves the control down until its highest part stands at ALIGN_Y. With top =
    // -10 and a height of 30, the control goes to y = 14 and the list to max(46, 14 + 30 + 6) =
    // 50.
    btn_align_->set_position(static_cast<float>(capacity::stat_obj_capacity::WIDTH + 10), ALIGN_Y - top);
    list_y = std::max(list_y, ALIGN_Y - top + static_cast<double>(btn_align_->height()) + 6);
  }
  list_obj_ = ::vesk::ui::common::list_obj::create();
  in_owner->add_child(list_obj_);
  // The holder is already on the owner when the grid is made in it, and the grid must exist before
  // the scroll decorator that wraps it.
  auto grid = in_make_grid(list_obj_.get(), list_y);
  list_obj_->set_list(grid);
  list_obj_->set_scroll(std::make_shared<::vesk::ui::gpu::decorator::scrollv_decorator>(grid));
  if (btn_align_) {
    // Added after the list, so that its drop list opens above the items.
    in_owner->add_child(btn_align_);
    // Grade, highest first; the first list comes with the owner's first refresh.
    (void)btn_align_->reset(false, 1, align_btn_equipment::TYPE_GRADE);
    std::weak_ptr<platform::display_object> weak = in_owner->weak_from_this();
    // Listening starts after the reset above, so an event raised by that reset does not reach
    // in_on_order. The handle is kept in listeners_ until dispose clears it, and an event without
    // align_data is ignored.
    listeners_.push_back(platform::listen(*btn_align_, align_btn_equipment::EVENT_REFRESH,
                                          [weak, on_order = std::move(in_on_order)](const platform::common_event& e) {
                                            auto self = weak.lock();
                                            const auto* order = e.get<align_data>();
                                            if (!self || self->is_disposed() || !order) return;
                                            on_order(order->type(), order->sort());
                                          }));
  }
  // When show ran before the list existed, it had no list to switch on, so the list's events are
  // added here.
  if (did_add_event_) (void)list_obj_->add_event();
  return true;
}

// Without a sort control the fallback direction is 1, which sort_by_align treats as descending,
// since 0 is its ascending value.
void inventory_frame::refresh(const order_taker& in_make) {
  if (btn_align_)
    in_make(btn_align_->type(), btn_align_->sort_type());
  else
    in_make(align_btn_equipment::TYPE_GRADE, 1);
  if (capacity_) (void)capacity_->refresh();
}

void inventory_frame::refresh_scroll() {
  if (list_obj_) (void)list_obj_->refresh_scroll_rect();
}

bool inventory_frame::make_grid(const std::any& in_request) {
  if (!list_obj_) return false;
  const bool ok = list_obj_->make_list(atlas_, in_request);
  // The scroll area is refreshed even when make_list answers false, because the content may have
  // changed then too.
  list_obj_->refresh_scroll_rect();
  return ok;
}

// Visibility is set on each call, but the flag stops a repeated show from adding the events twice.
void inventory_frame::show(platform::display_object_container* in_owner) {
  in_owner->set_visible(true);
  if (did_add_event_) return;
  did_add_event_ = true;
  if (list_obj_) (void)list_obj_->add_event();
  if (capacity_ && layout_.capacity_follows_show) (void)capacity_->add_event();
}

// Mirrors show under the same capacity_follows_show condition. A hide without an earlier show just
// sets the visibility.
void inventory_frame::hide(platform::display_object_container* in_owner) {
  in_owner->set_visible(false);
  if (!did_add_event_) return;
  did_add_event_ = false;
  if (list_obj_) (void)list_obj_->remove_event();
  if (capacity_ && layout_.capacity_follows_show) (void)capacity_->remove_event();
}

void inventory_frame::dispose(platform::display_object_container* in_owner) {
  // Hiding comes first, while the list and capacity still exist to have their events removed.
  hide(in_owner);
  // The order listener goes before the sort control it listens to is disposed.
  listeners_.clear();
  if (list_obj_) list_obj_->dispose();
  list_obj_ = kit::clear_sprite(list_obj_);
  btn_align_ = platform::dispose(btn_align_);
  capacity_ = platform::dispose(capacity_);
  btn_sell_ = kit::clear_text_btn(btn_sell_);
  btn_disassemble_ = kit::clear_text_btn(btn_disassemble_);
  atlas_.reset();
}

}  // namespace vesk::contents::equipment::ui::inventory_frame
