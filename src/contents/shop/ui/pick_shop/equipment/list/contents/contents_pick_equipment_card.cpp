/*
 * Runs the draws paid with pick cards, in a plain panel and in one where the item is chosen first.
 * A plain tap goes through onPick to do_pick, which draws one item. The ten-card control only
 * opens a confirmation, and the draw follows when the PICK_MULTI event comes back with this
 * panel's card type. The choice panel likewise opens a window first, keeps the answered item
 * index, and starts the animation before do_pick uses it. Both kinds hold listeners from init
 * until dispose.
 */
#include "contents/shop/ui/pick_shop/equipment/list/contents/contents_pick_equipment_card.h"

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/api/equipment_card_grants.h"
#include "contents/equipment/api/equipment_draws.h"
#include "contents/equipment/api/equipment_events.h"
#include "contents/equipment/api/equipment_inventory_grants.h"
#include "contents/equipment/api/equipment_screens.h"
#include "contents/shop/ui/pick_shop/pick_shop.h"
#include "logic/game/game_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/tutorial_service.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/texture_atlas.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::shop::ui::pick_shop::equipment::list::contents {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

namespace {
const std::string& lang_text(std::string_view in_key) {
  return vesk::logic::lang::lang_manager::getInstance().get_text_using_str(in_key);
}
// Only the first "{0}" is replaced, and the 3 is the length of that key; a text without it is
// returned as it is.
std::string fill_value(std::string in_text, const std::string& in_value) {
  const auto at = in_text.find("{0}");
  if (at != std::string::npos) in_text.replace(at, 3, in_value);
  return in_text;
}
auto& inventory() { return ::vesk::contents::equipment::api::inventory_grants(); }
auto& cards() { return ::vesk::contents::equipment::api::card_grants(); }
auto& draws() { return ::vesk::contents::equipment::api::draws(); }
// The premium, B and A card types draw ten at a time.
constexpr int32_t FIRST_MULTI_CARD_TYPE = 3;
// Both bounds are inclusive: card type 11 gets the ten-card control, 12 does not.
constexpr int32_t LAST_MULTI_CARD_TYPE = 11;
constexpr double MULTI_BTN_W = 200;
// Used for the look of the control only; pick_free_multi is given just the card type.
constexpr int32_t MULTI_CARD_COUNT = 10;
constexpr double MULTI_BTN_H = 36;
// Under the title, clear of the window and of the help line.
constexpr double MULTI_BTN_Y = 62;
}  // namespace

void contents_pick_equipment_card::init_btn_buy() { btn_buy_ = make_count_btn(); }

void contents_pick_equipment_card::init() {
  contents_abstract::init();
  // The choice cards draw one chosen item at a time.
  if (equipment_card_type_ < FIRST_MULTI_CARD_TYPE || equipment_card_type_ > LAST_MULTI_CARD_TYPE) return;
  // The button and the listener below both call through this weak reference, so neither callback
  // keeps the panel alive or runs on one that is gone.
  auto weak = weak_self<contents_pick_equipment_card>();
  btn_pick_multi_ =
      kit::init_text_btn(this, atlas_ ? atlas_->get_texture("btn_buy") : nullptr, nullptr, true,
                         platform::weak_call(weak, [](contents_pick_equipment_card& in_self,
                                                      const platform::common_event&) { in_self.onClickPickMulti(); }),
                         lang_text("PICK_MULTI_BTN"), (WIDTH - MULTI_BTN_W) / 2, MULTI_BTN_Y, 0, 0, MULTI_BTN_W,
                         MULTI_BTN_H, 16, 0xFFFFFF);
  // The button can be missing, for instance without its picture; the listener below is registered
  // all the same.
  if (btn_pick_multi_) {
    texts::fit_placeholder(btn_pick_multi_->btn().get(), atlas_, MULTI_BTN_W, MULTI_BTN_H);
    btn_pick_multi_->set_text_valign("center");
    ::vesk::ui::popup::gpu::declare_join(*btn_pick_multi_, PICK_MULTI_JOIN);
  }
  namespace eq_api = ::vesk::contents::equipment::api;
  // Reached only by the card types with a ten-card draw, since the others have returned above.
  pick_multi_listener_ = common_lib::event::listen_to(
      eq_api::screens().events(), eq_api::PICK_MULTI,
      platform::weak_call(weak, [](contents_pick_equipment_card& in_self, int32_t in_card_type) {
        in_self.on_pick_multi(in_card_type);
      }));
}

void contents_pick_equipment_card::onClickPickMulti() {
  // Opening the confirmation spends nothing; the cards are used only once on_pick_multi runs.
  if (!enable_click()) return;
  texts::play_click();
  (void)::vesk::contents::shop::ui::pick_shop::pick_shop::open_for(*this, PICK_MULTI_JOIN,
                                                                   static_cast<int>(equipment_card_type_));
}

void contents_pick_equipment_card::on_pick_multi(int32_t in_card_type) {
  // Every ten-card panel listens to the same event, so each one must drop the answers for other
  // card types, or a single confirmation would start several draws.
  if (is_disposed() || in_card_type != equipment_card_type_) return;
  (void)draws().pick_free_multi(equipment_card_type_);
}

platform::display_object* contents_pick_equipment_card::btn_buy() const {
  return btn_buy_ ? btn_buy_->btn().get() : nullptr;
}

std::string contents_pick_equipment_card::btn_buy_text() const { return btn_buy_ ? btn_buy_->text() : std::string(); }

std::string contents_pick_equipment_card::help_text() const { return lang_text("EQUIPMENT_CARD"); }

bool contents_pick_equipment_card::set_info(int32_t) {
  set_title(cards().str_equipment_card(equipment_card_type_));
  set_help(help_text());
  // Read once for both controls, so the caption and the dimming agree. With 7 cards the caption
  // shows 7 and the ten-card control has alpha 0.5; from 10 cards on it is opaque. The count on
  // screen changes only when set_info runs again.
  const int32_t held = cards().get_card_count(equipment_card_type_);
  if (btn_buy_) btn_buy_->set_text(fill_value(lang_text("PICK_FREE_COUNT"), std::to_string(held)));
  // The ten-card draw says what it needs and looks dimmed until the cards are there.
  if (btn_pick_multi_) btn_pick_multi_->set_alpha(held >= MULTI_CARD_COUNT ? 1.F : 0.5F);
  (void)set_window();
  return true;
}

void contents_pick_equipment_card::onClickBuy() {
  if (!enable_click()) return;
  texts::play_click();
  // This call is virtual: a plain card goes on to the inventory check and the draw, while a choice
  // card opens its choice window.
  onPick();
  // The tutorial masks the screen now and waits for the brief of the drawn item.
  (void)vesk::logic::services::tutorial().next_step_if_playing(TUTORIAL_EQUIPMENT, TUTORIAL_EQUIPMENT);
}

void contents_pick_equipment_card::onClickHelp() {
  texts::play_click();
  (void)::vesk::contents::shop::ui::pick_shop::pick_shop::open_for(*this, help_join());
}

std::optional<common_lib::popup::popup_call> contents_pick_equipment_card::help_call() const {
  // The grade follows from the card type, so the brief changes with the card and not with the
  // equipment type alone.
  return draws().card_brief_call(-1, equipment_type_, cards().get_card_grade(equipment_card_type_));
}

// One card is enough for a single draw.
bool contents_pick_equipment_card::has_enough_cost() { return cards().get_card_count(equipment_card_type_) > 0; }

bool contents_pick_equipment_card::do_pick() {
  // The flag is reset whatever the draw returns, so a refused draw does not leave the panel marked
  // as animating.
  is_pick_ani_ing_ = false;
  return draws().pick_free(equipment_card_type_, true) == 99;
}

void contents_pick_equipment_card::dispose() {
  if (is_disposed()) return;
  // The listener goes first, so no confirmation is taken up while the buttons are being cleared.
  pick_multi_listener_.reset();
  btn_buy_ = kit::clear_text_btn(btn_buy_);
  btn_pick_multi_ = kit::clear_text_btn(btn_pick_multi_);
  pick_panel::dispose();
}

void contents_pick_equipment_card_choice::init() {
  // Must come first, because the join below is declared on the button that the base sets up.
  contents_pick_equipment_card::init();
  if (auto* button = btn_buy()) ::vesk::ui::popup::gpu::declare_join(*button, CHOICE_JOIN);
  choice_listener_ = listen_choice(::vesk::logic::game::game_enum::EVENT_EQUIPMENT_CHOICE,
                                   [this](int32_t in_index) { on_choice(in_index); });
}

std::string contents_pick_equipment_card_choice::help_text() const {
  return fill_value(lang_text("EQUIPMENT_CARD_CHOICE_DESC"), draws().str_equipment(equipment_type_));
}

// The inventory is asked first, so with a full inventory the card count is not looked at.
bool contents_pick_equipment_card_choice::check_choice() {
  return !inventory().check_inventory_max(true) && has_enough_cost();
}

// Replaces the onPick of contents_abstract entirely, including its inventory check; check_choice
// covers that for this panel.
void contents_pick_equipment_card_choice::onPick() {
  (void)::vesk::contents::shop::ui::pick_shop::pick_shop::open_for(*this, CHOICE_JOIN,
                                                                   static_cast<int>(equipment_card_type_));
}

void contents_pick_equipment_card_choice::on_choice(int32_t in_index) {
  // The event carries an item index but no card type, so the type kept by the draws tells which
  // choice panel the answer belongs to.
  if (draws().temp_pick_card_type() != equipment_card_type_) return;
  // Stored before the animation starts, because do_pick takes no argument and reads the item from
  // here.
  choice_equipment_index_ = in_index;
  pick_ani();
}

bool contents_pick_equipment_card_choice::do_pick() {
  is_pick_ani_ing_ = false;
  // The index is not reset after the draw; it stays until the next answer or dispose.
  return draws().pick_choice(equipment_card_type_, choice_equipment_index_) == 99;
}

void contents_pick_equipment_card_choice::dispose() {
  // This check has to precede the base's dispose, which does its own work only while the panel is
  // not yet disposed.
  if (is_disposed()) return;
  choice_listener_.reset();
  choice_equipment_index_ = -1;
  contents_pick_equipment_card::dispose();
}

}  // namespace vesk::contents::shop::ui::pick_shop::equipment::list::contents
