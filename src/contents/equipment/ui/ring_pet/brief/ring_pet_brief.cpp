/*
 * Shows one received ring pet on a card with an equip button, either at once or through a staged
 * reveal. show unpacks the argument into item_ and need_ani_ and hands on to the base's show_item;
 * refresh fills the card from them and, for a reveal, hides what is to appear later. start_reveal
 * then plays the card's animation, and buttons_after_reveal names the buttons that come back.
 * is_enable_equip_, worked out in refresh, decides both whether the equip button returns and
 * whether a press counts.
 */
#include "contents/equipment/ui/ring_pet/brief/ring_pet_brief.h"

#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "contents/equipment/logic/ring_pet/info/ring_pet_info.h"
#include "contents/equipment/logic/ring_pet/ring_pet_manager.h"
#include "contents/equipment/ui/brief/brief_util.h"
#include "contents/equipment/ui/ring_pet/contents/ring_pet_content_have.h"
#include "logic/lang/lang_manager.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "platform/core/weak_call.h"
#include "sound/sound_enum.h"
#include "sound/sound_manager.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::ring_pet::brief {

using kit = ::vesk::ui::util::gpu::util;
using contents::ring_pet_content_have;
using ui::brief::brief_util;

namespace {
constexpr double BTN_Y = ring_pet_content_have::HEIGHT - 58;
}  // namespace

ring_pet_brief::ring_pet_brief(int in_type, bool in_is_auto_remove) : card_brief(in_type, in_is_auto_remove) {}

void ring_pet_brief::init_contents() {
  add_revealing_view(ring_pet_content_have::create(atlas_));
  auto* g = group_.get();
  const double w = ring_pet_content_have::WIDTH;
  // The button's handler reaches the popup through a weak pointer, so the button does not keep its
  // own popup alive.
  std::weak_ptr<ring_pet_brief> weak = self<ring_pet_brief>();
  btn_equip_ = brief_util::make_caption_btn(
      g, atlas_, "equipment_info/btn_equip2",
      ::vesk::logic::lang::lang_manager::getInstance().get_text_using_str("EQUIP"),
      platform::weak_call(weak, [](ring_pet_brief& in_self, const platform::common_event&) { in_self.on_equip(); }),
      (w - brief_util::BTN_W) / 2, BTN_Y);
  complete_init();
  refresh_pos_except_stat();
}

bool ring_pet_brief::show(const std::any& in_arg) {
  // The pointer form of any_cast gives null on a type mismatch instead of throwing. An argument
  // that is not the pair keeps the previous ring pet and reveal flag; a pair whose second part is
  // of another type clears item_, and refresh then returns false.
  if (const auto* pair = std::any_cast<std::pair<nlohmann::json, std::any>>(&in_arg)) {
    const auto* item = std::any_cast<std::shared_ptr<logic::ring_pet::info::ring_pet_info>>(&pair->second);
    item_ = item ? *item : nullptr;
    need_ani_ = brief_util::need_ani_of(pair->first);
  }
  return show_item(in_arg);
}

// The card is filled before its parts are hidden for the reveal. Each early return leaves the
// buttons and is_enable_equip_ as they were.
bool ring_pet_brief::refresh() {
  if (!item_ || !view_ || !item_->data()) return false;
  if (!view_->set_info(item_->inventory_index(), -1)) return false;
  // Equipping needs the pet this ring pet is bound to, so the button counts only while that pet is
  // in the player's info.
  is_enable_equip_ = obj::pet::logic::info::pet_info_manager::getInstance().get_item(item_->pet_index()) != nullptr;
  if (need_ani_) {
    kit::set_visible(btn_close().get(), false);
    kit::set_visible(btn_equip_.get(), false);
    view_->hidden_for_ani();
  }
  return true;
}

bool ring_pet_brief::start_reveal() {
  if (!view_) return false;
  view_->show_ani();
  return true;
}

// The close button is always in the list, so the popup can be closed after a reveal even when
// equipping is not possible.
std::vector<std::shared_ptr<platform::display_object>> ring_pet_brief::buttons_after_reveal() {
  std::vector<std::shared_ptr<platform::display_object>> shown = {btn_close()};
  if (is_enable_equip_) shown.push_back(btn_equip_);
  return shown;
}

// did_click_ lets one press through: toggle_equip is a toggle, and a second press while the popup
// is hiding would call it again.
void ring_pet_brief::on_equip() {
  if (did_click_ || is_disposed() || !item_ || !is_enable_equip_) return;
  sound::sound_manager::getInstance().play_effect(sound::sound_enum::SOUND_BUTTON);
  // A refusal brings its own notice; the popup closes either way.
  (void)logic::ring_pet::ring_pet_manager::getInstance().toggle_equip(item_->inventory_index(), item_->pet_index(), -1);
  did_click_ = true;
  hide(true);
}

void ring_pet_brief::dispose() {
  if (is_disposed()) return;
  // The reveal is given the equip button while the pointer is still set; the next line clears it.
  dispose_reveal({btn_equip_});
  btn_equip_ = kit::clear_text_btn(btn_equip_);
  clear_view();
  item_.reset();
  is_enable_equip_ = false;
  popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_RING_PET_BRIEF, .make = make_window<ring_pet_brief>, .layer = 5, .atlas_file = "hero_card",
                  .atlas_folder = "contents/hero_card/")

}  // namespace vesk::contents::equipment::ui::ring_pet::brief
