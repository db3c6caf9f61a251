/*
 * Hosts a choice panel that the derived window supplies. init() starts the atlas, and
 * init_contents() builds the panel, listens for its hide event and registers the opener that links
 * a pet tile to the window named by tile_opens(). The opener looks the panel up each time it runs,
 * so it follows a grid that is rebuilt later. close() and dispose() each act once.
 */
#include "contents/pet/pet_choice/choice_popup_abstract.h"

#include "contents/pet/contents/pet_grid/choice_panel.h"
#include "contents/pet/contents/pet_grid/item.h"
#include "contents/pet/contents/pet_grid/list.h"
#include "loading/loading_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/image.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::contents::pet::pet_choice {

using contents::pet_grid::choice_panel;

choice_popup_abstract::choice_popup_abstract(int in_type, bool in_is_auto_remove)
    : popup(in_type, in_is_auto_remove, true, true) {}

choice_popup_abstract::~choice_popup_abstract() = default;

void choice_popup_abstract::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  make_atlas("pet_choice", "contents/pet_choice/");
}

void choice_popup_abstract::init_contents() {
  init_group();
  // The derived class decides the concrete panel here; its own panel() cast relies on that type.
  panel_ = make_panel();
  group_->add_child(panel_);
  auto self = std::static_pointer_cast<choice_popup_abstract>(shared_from_this());
  hide_listener_ = platform::listen(*panel_, choice_panel::EVENT_HIDE,
                                    platform::weak_call(self, [](choice_popup_abstract& in_self,
                                                                 const platform::common_event&) { in_self.close(); }));
  // The opener's closures hold the popup weakly. If the popup kept a strong pointer to itself
  // through them, it could never be freed.
  std::weak_ptr<choice_popup_abstract> weak = self;
  // The grid's first pet: its tile takes the tap. The card shows the pet of the tile tapped.
  join_opener(
      choice_panel::TILE_JOIN,
      [weak]() -> std::shared_ptr<platform::display_object> {
        auto me = weak.lock();
        const auto rows = me && me->panel_ ? me->panel_->grid() : nullptr;
        const auto first = rows && rows->item_count() > 0
                               ? std::dynamic_pointer_cast<contents::pet_grid::item>(rows->get_item(0))
                               : nullptr;
        // Null, meaning no tile to tap, is returned when the popup or grid is gone, the grid is
        // empty, the first entry is not a pet item, or its pet index is negative.
        return first && first->pet_index() >= 0 ? first->img_touch() : nullptr;
      },
      tile_opens(),
      [weak] {
        auto me = weak.lock();
        // Packed as an int, with -1 when there is no panel to ask.
        return std::any(static_cast<int>(me && me->panel_ ? me->panel_->tapped_pet() : -1));
      });
  complete_init();
  // Below the top bar.
  (void)refresh_pos_except_stat();
  panel_->init_etc();
  panel_->show();
}

// The size comes from the panel's constants, so it does not depend on how many pets the grid
// holds.
bool choice_popup_abstract::set_group_rect() {
  group_width_ = choice_panel::PANEL_WIDTH;
  group_height_ = choice_panel::PANEL_HEIGHT;
  return true;
}

void choice_popup_abstract::close() {
  if (did_click_) return;
  // Set before hide() so that a second hide event or call during closing returns at once.
  did_click_ = true;
  (void)::vesk::ui::popup::gpu::popup_manager::getInstance().hide(static_cast<unsigned>(type()));
}

void choice_popup_abstract::dispose() {
  if (is_disposed()) return;
  // The listener goes before the panel it is attached to, so the panel's teardown cannot call back
  // into close().
  hide_listener_ = {};
  if (panel_) panel_->dispose();
  panel_.reset();
  popup::dispose();
}

}  // namespace vesk::contents::pet::pet_choice
