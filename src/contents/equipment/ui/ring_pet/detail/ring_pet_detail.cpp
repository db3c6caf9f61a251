/*
 * Fills the panel for one owned ring pet and turns its button taps into ring pet manager calls or
 * popups. set_info stores the inventory, pet and dungeon indexes, and the tap handlers read them
 * back later, so a tap acts on whatever the last successful fill chose. Equip and lock go straight
 * to the manager, and selling goes on to a confirmation. Reinforcement and disassembly run through
 * named joins: init_btn declares the names on the buttons, joins supplies button, argument and
 * check under the same names, and the click handlers open by name.
 */
#include "contents/equipment/ui/ring_pet/detail/ring_pet_detail.h"

#include <any>
#include <functional>

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/logic/ring_pet/info/ring_pet_info.h"
#include "contents/equipment/logic/ring_pet/info/ring_pet_info_manager.h"
#include "contents/equipment/logic/ring_pet/ring_pet_manager.h"
#include "contents/equipment/ui/ring_pet/contents/ring_pet_content_have.h"
#include "platform/display/button.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/popup/gpu/popup.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::ring_pet::detail {

using kit = ::vesk::ui::util::gpu::util;

namespace {
logic::ring_pet::ring_pet_manager& manager() { return logic::ring_pet::ring_pet_manager::getInstance(); }
// Does nothing when the text button or its inner button is null; the result of open_joined is
// dropped.
void open_joined_by(const std::shared_ptr<::vesk::ui::util::gpu::text_button>& in_button, const char* in_name) {
  if (in_button && in_button->btn()) (void)::vesk::ui::popup::gpu::open_joined(*in_button->btn(), in_name);
}
}  // namespace

std::shared_ptr<ring_pet_detail> ring_pet_detail::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto panel = platform::make_node<ring_pet_detail>();
  panel->build(in_atlas);
  // build takes just the atlas, so no ring pet is chosen yet and the panel starts hidden.
  panel->set_visible(false);
  return panel;
}

void ring_pet_detail::init_content(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  content_ = contents::ring_pet_content_have::create(in_atlas);
  add_child(content_);
}

void ring_pet_detail::init_btn(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  // Has to come first: the joins below are declared on buttons the base makes, and a button that
  // is null is skipped.
  stat_obj_detail::init_btn(in_atlas);
  if (btn_reinforcement()) ::vesk::ui::popup::gpu::declare_join(*btn_reinforcement(), REINFORCEMENT_JOIN);
  if (btn_disassemble()) ::vesk::ui::popup::gpu::declare_join(*btn_disassemble(), DISASSEMBLE_JOIN);
}

// The checks run before any member is written, so a refused call leaves the earlier ring pet in
// place. With index 5 shown, set_info(-1, ...) answers false and taps still act on 5.
bool ring_pet_detail::set_info(int32_t in_inventory_index, int32_t, int32_t in_pet_index, int32_t in_dungeon_index) {
  if (in_inventory_index < 0) return false;
  const auto item =
      logic::ring_pet::info::ring_pet_info_manager::getInstance().get_info_using_inventory_index(in_inventory_index);
  if (!item) return false;
  inventory_index_ = in_inventory_index;
  pet_index_ = in_pet_index;
  dungeon_index_ = in_dungeon_index;
  if (content_) content_->set_info(in_inventory_index, in_dungeon_index);
  // Worn by any pet in the dungeon's set, not only by the card's pet.
  refresh_equip_btn(manager().is_equipped(in_inventory_index, in_dungeon_index, false));
  refresh_lock_btn(item->is_lock());
  return true;
}

// Refusals are notices of the ring pet manager; on success its "equip" makes the owner
// refill the panel, which turns the caption.
void ring_pet_detail::onClickEquip(const platform::common_event&) {
  (void)manager().toggle_equip(inventory_index_, pet_index_, dungeon_index_);
}

// Leaves the lock button as it is; the new state is drawn by refresh_lock_btn on the next
// set_info.
void ring_pet_detail::onClickLock(const platform::common_event&) { (void)manager().toggle_lock(inventory_index_); }

std::vector<api::panel_join> ring_pet_detail::joins(api::panel_finder in_find) {
  using node = std::shared_ptr<platform::display_object>;
  // Looked up again on each use and never kept, so the joins may outlive a panel that its holder
  // drops or rebuilds. A missing finder, no panel or a panel of another class all give null.
  const auto panel = [in_find] { return in_find ? dynamic_cast<ring_pet_detail*>(in_find()) : nullptr; };
  const auto index = [panel] {
    auto* p = panel();
    // With no panel the index is -1, which both checks below refuse.
    return p ? p->inventory_index_ : -1;
  };
  const auto shown = [panel](bool in_disassemble) {
    return [panel, in_disassemble]() -> node {
      auto* p = panel();
      // The nullptr branch makes this a temporary shared_ptr, which the const reference keeps
      // alive until the lambda returns.
      const auto& btn = p ? (in_disassemble ? p->btn_disassemble() : p->btn_reinforcement()) : nullptr;
      return btn && btn->visible() ? btn->btn() : nullptr;
    };
  };
  // Read when the popup is opened, not when the joins are made, so it follows the latest set_info.
  // The any holds an int32_t, and the reader must cast to exactly that type.
  const auto arg = [index] { return std::any(index()); };
  return {
      // A locked ring pet may still be reinforced.
      {REINFORCEMENT_JOIN, shown(false), REINFORCEMENT_OPENS, arg,
       [index](const std::function<void()>& in_show) {
         // Not calling in_show is the refusal; no value is returned.
         if (index() >= 0) in_show();
       }},
      // A locked one is not disassembled (the manager's notice says so).
      {DISASSEMBLE_JOIN, shown(true), DISASSEMBLE_OPENS, arg,
       [index](const std::function<void()>& in_show) {
         // The index is tested first, so the manager is never asked about -1. For a locked ring
         // pet at index 7 the check answers false and in_show is not called.
         if (const int32_t at = index(); at >= 0 && manager().check_lock_for_action(at)) in_show();
       }},
  };
}

void ring_pet_detail::onClickReinforcement(const platform::common_event&) {
  open_joined_by(btn_reinforcement(), REINFORCEMENT_JOIN);
}

void ring_pet_detail::onClickDisassemble(const platform::common_event&) {
  open_joined_by(btn_disassemble(), DISASSEMBLE_JOIN);
}

void ring_pet_detail::onClickSell(const platform::common_event&) {
  // Selling has no join here, so the index and lock checks that disassembly makes in joins are
  // made in the handler.
  if (inventory_index_ < 0 || !manager().check_lock_for_action(inventory_index_)) return;
  confirm_sell(true);
}

void ring_pet_detail::dispose() {
  if (is_disposed()) return;
  content_ = kit::clear_sprite(content_);
  // The one index this class declares itself; the inventory and dungeon indexes are inherited and
  // are not reset here.
  pet_index_ = -1;
  owned_item_detail::dispose();
}

}  // namespace vesk::contents::equipment::ui::ring_pet::detail
