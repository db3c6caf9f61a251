/*
 * Shows the whole ring pet table as a grid of cells and opens a description window for the cell
 * that is tapped. init_contents builds the panel, the grid and the close button, and registers one
 * join for all cells under CELL_JOIN. A tapped cell first stores its table index in the window and
 * then runs that join, which reads the index back as the argument of the window it opens.
 * tapped_cell_ is therefore the state shared between cell and window, and it must be set before
 * the join runs.
 */
#include "contents/equipment/ui/ring_pet/album/ring_pet_album.h"

#include <functional>

#include "conf.h"
#include "contents/equipment/logic/ring_pet/data/local_data.h"
#include "contents/equipment/logic/ring_pet/data/ring_pet_data.h"
#include "contents/equipment/logic/ring_pet/info/ring_pet_info_manager.h"
#include "contents/equipment/logic/ring_pet/ring_pet_manager.h"
#include "logic/enums.h"
#include "platform/display/button.h"
#include "ui/common/list_obj.h"
#include "ui/gpu/list/list.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popup/gpu/popup_kind_registry.h"

namespace vesk::contents::equipment::ui::ring_pet::album {

namespace rp = ::vesk::contents::equipment::logic::ring_pet;

// Returns false without opening anything when the cell holds no entry or the list does not accept
// the click. The test build's inventory step comes before the sprite check, so it can happen even
// when no window opens.
bool album_item::click() {
  const int32_t index = ring_pet_index();
  if (index < 0 || !enable_click_list()) return false;
  if (conf::is_test()) {
    // Saved locally, not uploaded; a full inventory adds nothing, silently.
    if (const auto record = rp::ring_pet_manager::getInstance().get_data(index))
      (void)rp::info::ring_pet_info_manager::getInstance().add_item_using_data(record.get(), true, false);
  }
  // The catalogue's join shows the kind's description, no ring pet held, of the cell it says
  // was tapped.
  if (!sprite()) return false;
  // The cell has no pointer to its window, so it climbs the display tree to the nearest
  // ring_pet_album. This has to come before open_joined, or the join would use the kind of an
  // earlier tap, or -1.
  for (auto* node = sprite()->parent(); node; node = node->parent()) {
    if (auto* window = dynamic_cast<ring_pet_album*>(node)) {
      window->set_tapped_cell(index);
      break;
    }
  }
  return ::vesk::ui::popup::gpu::open_joined(*sprite(), cell_join());
}

const char* album_item::cell_join() const { return ring_pet_album::CELL_JOIN; }

// Every kind's name in white.
uint32_t album_item::name_color(const rp::data::ring_pet_data&) const { return 0xFFFFFF; }

album_list::album_list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport)
    : choice::list::list(in_owner, std::move(in_viewport), ROWS) {}

// An index without a record is left out, so a cell's position in the grid can differ from its
// position in index_vec.
std::vector<int32_t> album_list::entries() {
  std::vector<int32_t> out;
  auto& table = rp::data::local_data::getInstance();
  for (int32_t index : table.index_vec())
    if (table.get_data_using_index(index)) out.push_back(index);
  return out;
}

std::shared_ptr<::vesk::ui::gpu::list::list_item> album_list::make_item(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return std::make_shared<album_item>(in_atlas, this);
}

ring_pet_album::ring_pet_album(int in_type, bool in_is_auto_remove) : catalogue_popup(in_type, in_is_auto_remove) {}

void ring_pet_album::init_contents() {
  init_group();
  add_panel();
  add_grid(::vesk::logic::enums::WIDTH - 2 * PAD, [](::vesk::ui::common::list_obj* in_holder, auto in_viewport) {
    return std::make_shared<album_list>(in_holder, std::move(in_viewport));
  });
  add_close_btn();
  // The join's callbacks hold the window weakly, so they do not keep it alive and must cope with
  // it being gone.
  std::weak_ptr<ring_pet_album> weak = self<ring_pet_album>();
  join_opener(
      CELL_JOIN,
      [weak]() -> std::shared_ptr<platform::display_object> {
        const auto self = weak.lock();
        const auto cells = self ? self->grid() : nullptr;
        // The first cell's picture stands for all cells as the opener; an empty grid gives null.
        const auto first =
            cells && cells->item_count() > 0 ? std::dynamic_pointer_cast<album_item>(cells->get_item(0)) : nullptr;
        return first ? first->btn_pic() : nullptr;
      },
      CELL_OPENS,
      [weak] {
        const auto self = weak.lock();
        // The cast fixes the type held in the std::any: the conditional could yield a plain int
        // type, and a reader has to ask for the exact type stored.
        return std::any(static_cast<int32_t>(self ? self->tapped_cell_ : -1));
      },
      [weak](const std::function<void()>& in_show) {
        // Without a tapped cell the window is not shown, so -1 never reaches it as an index
        // through this path.
        if (const auto self = weak.lock(); self && self->tapped_cell_ >= 0) in_show();
      });
  complete_init();
}

// When show_catalogue refuses, neither the events nor the list are set up.
bool ring_pet_album::show(const std::any& in_arg) {
  if (!show_catalogue(in_arg)) return false;
  add_event();
  // The argument is ignored; the grid is the whole table.
  (void)list_obj_->make_list(atlas_, std::any(0));
  list_obj_->refresh_scroll_rect();
  return true;
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_RING_PET_ALBUM, .make = make_window<ring_pet_album>, .atlas_file = "pet_manage",
                  .atlas_folder = "contents/pet_manage/")

}  // namespace vesk::contents::equipment::ui::ring_pet::album
