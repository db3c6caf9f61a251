/*
 * Runs a popup with a list to choose from on the left and a view of the chosen equipment on the
 * right. The two halves do not call each other: a choice arrives as an event of the equipment
 * manager, and the window passes its index to the view. That listener lives only from show to hide
 * or dispose, while the view's close listener lasts as long as the contents.
 */
#include "contents/equipment/ui/equipment_ring_sniper_choice/equipment_ring_sniper_choice.h"

#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/ui/equipment_ring_sniper_choice/select/pet_select.h"
#include "contents/equipment/ui/equipment_ring_sniper_choice/view/equipment_view.h"
#include "loading/loading_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/image.h"
#include "ui/common/blood_tear/blood_tear_count.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::equipment_ring_sniper_choice {

using kit = ::vesk::ui::util::gpu::util;

equipment_ring_sniper_choice::equipment_ring_sniper_choice(int in_type, bool in_is_auto_remove)
    : popup(in_type, in_is_auto_remove, true, true) {}

void equipment_ring_sniper_choice::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  // When make_atlas returns false the contents are built at once, so init_contents has to work
  // with atlas_ as it stands then.
  if (!make_atlas("pet_card", "contents/pet_card/")) init_contents();
}

void equipment_ring_sniper_choice::init_contents() {
  init_group();
  select_ = select::pet_select::create(atlas_);
  group_->add_child(select_);
  view_ = view::equipment_view::create(atlas_);
  view_->set_x(static_cast<float>(select::pet_select::WIDTH + GAP));
  group_->add_child(view_);
  // The blood tear balance of the pane opens the blood tears' detail.
  if (const auto& balance = view_->blood_tear(); balance && balance->img_bg())
    join_opener(balance->join_name(), balance->img_bg(), ::vesk::ui::common::blood_tear::blood_tear_count::OPENS);
  // Held weakly, so that the listener does not keep the window alive through its own child.
  std::weak_ptr<equipment_ring_sniper_choice> weak = self<equipment_ring_sniper_choice>();
  child_listeners_.push_back(platform::listen(
      *view_, view::equipment_view::EVENT_HIDE,
      platform::weak_call(
          weak, [](equipment_ring_sniper_choice& in_self, const platform::common_event&) { in_self.on_close(); })));
  complete_init();
  // The list is built last, after complete_init has finished the window's own set-up.
  select_->init_etc();
}

bool equipment_ring_sniper_choice::set_group_rect() {
  // Must match the placing in init_contents, where the view starts at the list's width plus GAP.
  group_width_ = select::pet_select::WIDTH + GAP + view::equipment_view::WIDTH;
  group_height_ = select::pet_select::HEIGHT;
  return true;
}

// If the base class refuses to show, nothing is filled in and no listener is added. Otherwise the
// list is filled and the view is set to -1, an index the listener below does not accept, so each
// showing starts without the previous choice.
bool equipment_ring_sniper_choice::show(const std::any& in_arg) {
  if (!popup::show(in_arg)) return false;
  select_->set_info();
  (void)view_->set_info(-1);
  std::weak_ptr<equipment_ring_sniper_choice> weak = self<equipment_ring_sniper_choice>();
  choice_listener_ = platform::listen(
      logic::equipment_manager::getInstance(), logic::equipment_manager::EVENT_TOUCH_FOR_CHOICE,
      platform::weak_call(weak, [](equipment_ring_sniper_choice& in_self, const platform::common_event& in_event) {
        // An event without an int, or with a negative index, leaves the view as it was.
        if (const int* index = in_event.get<int>(); index && *index >= 0) (void)in_self.view_->set_info(*index);
      }));
  return true;
}

bool equipment_ring_sniper_choice::hide(bool in_use_tween) {
  // Dropped before the hiding starts, so a touch during the tween no longer changes the view; the
  // next show listens again.
  choice_listener_.reset();
  return popup::hide(in_use_tween);
}

// did_click_ lets one request through, so repeated presses while the window is closing do not ask
// the manager to hide it again.
void equipment_ring_sniper_choice::on_close() {
  if (did_click_ || is_disposed()) return;
  did_click_ = true;
  ::vesk::ui::popup::gpu::popup_manager::getInstance().hide(static_cast<unsigned>(type()));
}

void equipment_ring_sniper_choice::dispose() {
  if (is_disposed()) return;
  // The listeners go first because the choice handler uses view_ without a null check, and view_
  // is cleared just below.
  choice_listener_.reset();
  child_listeners_.clear();
  select_ = kit::clear_sprite(select_);
  view_ = kit::clear_sprite(view_);
  popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_EQUIPMENT_RING_SNIPER_CHOICE, .make = make_window<equipment_ring_sniper_choice>,
                  .atlas_file = "pet_card", .atlas_folder = "contents/pet_card/")

}  // namespace vesk::contents::equipment::ui::equipment_ring_sniper_choice
