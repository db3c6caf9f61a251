/*
 * Implements the ring pet panels of the pick shop, one that draws from a pool for a price and one
 * that trades a held card for a chosen ring pet. A paid draw goes straight to the service in
 * do_pick. A choice takes two stages: the tap opens the choice window through open_for, and the
 * choice event later brings the index that do_pick sends. Both kinds of panel show their help
 * through the same join mechanism.
 */
#include "contents/shop/ui/pick_shop/ring_pet/list/contents/contents_abstract.h"

#include "common_lib/event/common_event.h"
#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/api/ring_pet_grants.h"
#include "contents/shop/ui/buy_btn.h"
#include "contents/shop/ui/pick_shop/pick_shop.h"
#include "logic/game/game_enum.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/button.h"
#include "platform/display/texture_atlas.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::shop::ui::pick_shop::ring_pet::list::contents {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

namespace {
// Returns the language manager's string by reference, so callers that fill in a placeholder work
// on a copy.
const std::string& text(std::string_view in_key) {
  return vesk::logic::lang::lang_manager::getInstance().get_text_using_str(in_key);
}
auto& ring_pets() { return vesk::contents::equipment::api::ring_pet_rewards(); }

// A pool's offer as the player reads it: the draw's name with the pool's number (the
// manager's str_name glues a bare "_1" suffix on, meant for records, not for the card).
std::string pool_title(const char* in_key, int32_t in_composition_type) {
  // Pools count from 0 but are shown from 1, so composition type 0 puts "1" in place of the
  // placeholder.
  std::string out = text(in_key);
  if (const auto at = out.find("{0}"); at != std::string::npos)
    out.replace(at, 3, std::to_string(in_composition_type + 1));
  return out;
}
}  // namespace

void contents_abstract::onClickHelp() {
  texts::play_click();
  (void)::vesk::contents::shop::ui::pick_shop::pick_shop::open_for(*this, help_join());
}

std::optional<common_lib::popup::popup_call> contents_abstract::help_call() const {
  return ring_pets().card_brief_call(-1, composition_type_);
}

bool contents_pick_ring_pet::set_info(int32_t in_goods_type) {
  // A negative goods type is refused before the panel is changed.
  if (in_goods_type < 0) return false;
  goods_type_ = in_goods_type;
  set_title(pool_title("RING_PET_PICK_POOL", composition_type_));
  set_help(text("RING_PET_PICK_DESC"));
  return show_price(btn_buy_.get(), in_goods_type);
}

bool contents_pick_ring_pet::do_pick() {
  // Cleared before the request, so the flag is down whatever the service answers; only the result
  // 99 counts as success.
  is_pick_ani_ing_ = false;
  return ring_pets().pick(composition_type_) == 99;
}

void contents_pick_ring_pet_card_choice::init() {
  contents_abstract::init();
  // The callback holds a plain this, so the listener must not outlive the panel; dispose resets
  // it.
  choice_listener_ = listen_choice(::vesk::logic::game::game_enum::EVENT_RING_PET_CHOICE,
                                   [this](int32_t in_index) { on_choice(in_index); });
}

void contents_pick_ring_pet_card_choice::init_btn_buy() {
  btn_buy_ = make_count_btn();
  if (btn_buy_) ::vesk::ui::popup::gpu::declare_join(*btn_buy_, CHOICE_JOIN);
}

platform::display_object* contents_pick_ring_pet_card_choice::btn_buy() const {
  return btn_buy_ ? btn_buy_->btn().get() : nullptr;
}

std::string contents_pick_ring_pet_card_choice::btn_text() const { return btn_buy_ ? btn_buy_->text() : std::string(); }

bool contents_pick_ring_pet_card_choice::set_info(int32_t) {
  // Forgets an earlier choice whenever the panel is filled again. The argument is ignored, since
  // this panel is paid with cards and not with goods.
  choice_ring_pet_index_ = -1;
  set_title(pool_title("RING_PET_PICK_CHOICE_POOL", composition_type_));
  set_help(text("RING_PET_CHOICE_DESC"));
  std::string count = text("PICK_FREE_COUNT");
  if (const auto at = count.find("{0}"); at != std::string::npos)
    count.replace(at, 3, std::to_string(ring_pets().get_card_count(card_type_)));
  // With three cards held, the placeholder in the button text becomes "3".
  if (btn_buy_) btn_buy_->set_text(count);
  return true;
}

void contents_pick_ring_pet_card_choice::onClickBuy() {
  // Comes before the sound, so a refused tap stays silent.
  if (!enable_click()) return;
  texts::play_click();
  onPick();
}

bool contents_pick_ring_pet_card_choice::has_enough_cost() { return ring_pets().get_card_count(card_type_) > 0; }

bool contents_pick_ring_pet_card_choice::check_choice() {
  // With a full inventory the answer is false before the card count is read.
  return !ring_pets().check_inventory_max(true) && has_enough_cost();
}

void contents_pick_ring_pet_card_choice::onPick() {
  (void)::vesk::contents::shop::ui::pick_shop::pick_shop::open_for(*this, CHOICE_JOIN, static_cast<int>(card_type_));
}

void contents_pick_ring_pet_card_choice::on_choice(int32_t in_index) {
  // Choice panels of different card types hear the same event, so only the one whose type the
  // service holds as current goes on.
  if (ring_pets().temp_pick_card_type() != card_type_) return;
  // Stored before the animation starts, since do_pick takes the index from here.
  choice_ring_pet_index_ = in_index;
  pick_ani();
}

bool contents_pick_ring_pet_card_choice::do_pick() {
  is_pick_ani_ing_ = false;
  return ring_pets().pick_choice(card_type_, choice_ring_pet_index_) == 99;
}

void contents_pick_ring_pet_card_choice::dispose() {
  if (is_disposed()) return;
  // Released before the button is cleared, so a late choice cannot start a pick on a panel being
  // disposed.
  choice_listener_.reset();
  choice_ring_pet_index_ = -1;
  btn_buy_ = kit::clear_text_btn(btn_buy_);
  pick_panel::dispose();
}

}  // namespace vesk::contents::shop::ui::pick_shop::ring_pet::list::contents
