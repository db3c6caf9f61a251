/*
 * Shows one ring pet's next reinforcement step and passes the player's request for it to the
 * blacksmith. The layout is built once in init_contents; show stores the inventory index, and
 * refresh looks up the item, price and state from that index on each redraw. The button only opens
 * a confirmation, whose callback asks for the step. The redraw afterwards comes from the ring pet
 * manager's refresh event, so show must subscribe to it.
 */
#include "contents/equipment/ui/ring_pet/reinforcement/ring_pet_reinforcement.h"

#include <functional>
#include <optional>
#include <string>

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/logic/blacksmith/blacksmith_manager.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/ring_pet/info/ring_pet_info.h"
#include "contents/equipment/logic/ring_pet/info/ring_pet_info_manager.h"
#include "contents/equipment/logic/ring_pet/ring_pet_manager.h"
#include "contents/equipment/logic/stat_obj/stat_obj_manager.h"
#include "contents/equipment/ui/brief/brief_util.h"
#include "contents/equipment/ui/common/lv_equipment_reinforcement.h"
#include "contents/equipment/ui/reinforcement/buy_btn.h"
#include "contents/equipment/ui/reinforcement/ingredient/ingredient_group.h"
#include "contents/equipment/ui/reinforcement/reinforcement_head.h"
#include "contents/equipment/ui/reinforcement/stat/stat_group.h"
#include "contents/equipment/ui/ring_pet/reinforcement/ring_pet_material_slot.h"
#include "loading/loading_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/popup_service.h"
#include "obj/reward/logic/reward_enum.h"
#include "obj/reward/logic/reward_type_registry.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "sound/sound_enum.h"
#include "sound/sound_manager.h"
#include "ui/common/pic/pic_ring_pet_with_bg.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::ring_pet::reinforcement {

namespace {

using kit = ::vesk::ui::util::gpu::util;
using ::vesk::logic::lang::lang_manager;
namespace blacksmith = logic::blacksmith;

constexpr double NEEDS_Y = 300;

}  // namespace

ring_pet_reinforcement::ring_pet_reinforcement(int in_type, bool in_is_auto_remove)
    : reinforcement_popup(in_type, in_is_auto_remove) {}

void ring_pet_reinforcement::init_contents() {
  init_group();
  auto* g = group_.get();
  pic_ = ::vesk::ui::common::pic::pic_ring_pet_with_bg::create();
  build_head(pic_);

  material_slot_ = ring_pet_material_slot::create();
  make_ingredients(INGREDIENT_SLOTS);
  // The material slot, a gap of 12 and the ingredient row are centred as one block: an ingredient
  // row of 135 gives 53 + 12 + 135 = 200, and half of what WIDTH leaves is the left edge.
  const double row_w = ring_pet_material_slot::SIZE + 12 + ingredient_group_->row_width();
  const double row_x = (WIDTH - row_w) / 2;
  // Half the height difference is added to y, so the slot and the ingredient items share one
  // middle line although their sizes differ.
  material_slot_->set_position(
      static_cast<float>(row_x),
      static_cast<float>(NEEDS_Y +
                         (ui::reinforcement::ingredient::ingredient_item::SIZE - ring_pet_material_slot::SIZE) / 2));
  g->add_child(material_slot_);
  // As the reward detail of the ring pet material, which registers its description.
  join_opener(MATERIAL_JOIN, material_slot_, MATERIAL_OPENS, {}, [](const std::function<void()>& in_show) {
    // The popup opens only when the reward registry knows the material and has a detail for it;
    // otherwise the touch does nothing.
    const auto* kind = obj::reward::logic::reward_type_registry::find(
        static_cast<int64_t>(obj::reward::logic::reward_enum::TYPE_RING_PET_MATERIAL));
    if (kind && kind->detail) in_show();
  });
  ingredient_group_->set_position(static_cast<float>(row_x + ring_pet_material_slot::SIZE + 12),
                                  static_cast<float>(NEEDS_Y));
  g->add_child(ingredient_group_);

  add_help(NEEDS_Y - 34, 28, "right");

  add_reinforce_btn((WIDTH - 200) / 2);
  std::weak_ptr<ring_pet_reinforcement> weak = self<ring_pet_reinforcement>();
  btn_close_ = ui::brief::brief_util::make_close_btn(
      g,
      platform::weak_call(weak,
                          [](ring_pet_reinforcement& in_self, const platform::common_event&) { in_self.on_close(); }),
      WIDTH - 8, 8);
  // Comes last, once the parts that refresh draws into exist.
  complete_init();
}

bool ring_pet_reinforcement::show(const std::any& in_arg) {
  // The pointer form of any_cast gives null for an empty or differently typed argument, so the
  // stored index then stays as it was. It is set before the base show, so the refresh below reads
  // the new index.
  if (const auto* index = std::any_cast<int32_t>(&in_arg)) inventory_index_ = *index;
  if (!popup::show(in_arg)) return false;
  // With nothing to draw the window hides itself again, yet the call still reports true. Returning
  // here also skips the subscription below.
  if (!refresh()) {
    hide(false);
    return true;
  }
  listen_refresh(logic::ring_pet::ring_pet_manager::getInstance(),
                 logic::ring_pet::ring_pet_manager::EVENT_REFRESH_ITEM);
  return true;
}

bool ring_pet_reinforcement::refresh() {
  // A refresh can be asked for while no contents exist, before they are built or after they are
  // gone.
  if (!group_) return false;
  const auto item =
      logic::ring_pet::info::ring_pet_info_manager::getInstance().get_info_using_inventory_index(inventory_index_);
  if (!item || !item->data()) return false;
  auto& forge = blacksmith::blacksmith_manager::getInstance();
  const int32_t grade = item->grade();
  const int32_t lv = item->reinforcement_lv();
  // At the maximum level no next step exists, so price stays empty and that is not a failure. With
  // a maximum of 30, level 29 asks for the price of level 30, while level 30 asks for none. Below
  // the maximum, a missing price makes the refresh fail before anything is drawn.
  const bool is_max = lv >= blacksmith::reinforcement_enum::MAX_LV;
  std::optional<blacksmith::reinforcement_ring_pet_data> price;
  if (!is_max) {
    price = forge.make_reinforcement_ring_pet_data(grade, lv + 1);
    if (!price) return false;
  }
  const int32_t state = forge.is_enable_reinforcement_ring_pet_using_data(price);

  (void)pic_->set_info(item->ring_pet_index(), grade, item->is_enable_ability());
  const std::string name =
      logic::equipment_manager::getInstance().str().str_name_with_reinforcement_lv(item->name(), -1, lv, true, -1);
  // The empty price is tested first, so it is never dereferenced. At the maximum level, or when
  // the step needs no material, the slot is cleared instead of keeping the last step's need.
  if (!price || !material_slot_->set_info(price->need_ring_pet_material)) (void)material_slot_->reset();
  // At the maximum level the step gets a null price and a cost of 0. The flag for a possible step
  // is true only for RESULT_OK; the help key is chosen from the same state.
  show_step(*item, name, logic::ring_pet::ring_pet_manager::getInstance().get_grade_color(grade),
            price ? &*price : nullptr, price ? price->cost : 0, state == blacksmith::reinforcement_enum::RESULT_OK,
            help_key(is_max, state));
  return true;
}

void ring_pet_reinforcement::on_reinforcement() {
  // After on_close has set did_click_, no confirmation can be opened from the closing window.
  if (did_click_ || is_disposed()) return;
  sound::sound_manager::getInstance().play_effect(sound::sound_enum::SOUND_BUTTON);
  // The callback captures a copy of the index and not this window, so it still names the right
  // ring pet if the window is disposed, which sets the member to -1, before the player confirms.
  const int32_t index = inventory_index_;
  // The step redraws this window through "refresh_item"; its answer is not needed here.
  (void)::vesk::logic::services::popups().show_popup(
      common_lib::popup::popup_enums::POPUP_COMMON_CONFIRM, "REINFORCEMENT_CONFIRM", "",
      [index] { (void)blacksmith::blacksmith_manager::getInstance().reinforcement_ring_pet(index); });
}

void ring_pet_reinforcement::on_close() {
  if (did_click_ || is_disposed()) return;
  sound::sound_manager::getInstance().play_effect(sound::sound_enum::SOUND_BUTTON);
  // Set before hiding, so a second tap during the close returns at the guard above.
  did_click_ = true;
  hide(true);
}

// A repeated call returns at once. The window's own parts are cleared and the index set to -1
// before the base class disposes, so shows_index no longer matches the ring pet shown before.
void ring_pet_reinforcement::dispose() {
  if (is_disposed()) return;
  pic_ = kit::clear_sprite(pic_);
  material_slot_ = kit::clear_sprite(material_slot_);
  btn_close_ = kit::clear_btn(btn_close_);
  inventory_index_ = -1;
  reinforcement_popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_RING_PET_REINFORCEMENT, .make = make_window<ring_pet_reinforcement>, .layer = 4,
                  .atlas_file = "equipment_reinforcement", .atlas_folder = "contents/equipment_reinforcement/")

}  // namespace vesk::contents::equipment::ui::ring_pet::reinforcement
