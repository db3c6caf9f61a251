/*
 * Shows one equipment record as a card and carries the player's pick through to an event. show
 * stores the index and build draws it; click_pick asks for confirmation, and confirm dispatches
 * the choice and closes the windows. equipment_index_ ties these steps together, while
 * did_confirm_ lets only the first confirmation through until dispose resets it.
 */
#include "contents/equipment/ui/equipment_card_choice/equipment_card_choice.h"

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/logic/data/equipment_data.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/ui/brief/brief_util.h"
#include "contents/equipment/ui/contents/equipment_content_not_have.h"
#include "contents/equipment/ui/screen_text.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "platform/display/button.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::equipment_card_choice {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using kinds = ::vesk::common_lib::popup::popup_enums;
using card_view = contents::equipment_content_not_have;

namespace {
constexpr double WIDTH = card_view::WIDTH;
constexpr double HEIGHT = card_view::HEIGHT;
constexpr double BTN_W = 150;
constexpr double BTN_H = 50;
constexpr int GRADE_SET = 4;
}  // namespace

equipment_card_choice::equipment_card_choice(int in_type, bool in_is_auto_remove)
    : screen_popup(in_type, in_is_auto_remove, "hero_card", "contents/hero_card/") {}

void equipment_card_choice::init_contents() {
  init_group();
  build_frame(WIDTH, HEIGHT, "");
  card_ = card_view::create(atlas_);
  group_->add_child(card_);
  // The close button stays above the card.
  if (btn_close_) group_->add_child(btn_close_);
  // Both buttons share one line that ends 16 above the card's lower edge, each 20 in from its
  // side.
  const double y = HEIGHT - BTN_H - 16;
  btn_set_ = add_btn<equipment_card_choice>("equipment_info/btn_set", screen_text::text("EQUIPMENT_SET_EFFECT"), 20, y,
                                            BTN_W, BTN_H, [](equipment_card_choice& s) { s.click_set(); });
  btn_pick_ = add_btn<equipment_card_choice>("equipment_info/btn_equip2", screen_text::text("EQUIPMENT_PICK"),
                                             WIDTH - 20 - BTN_W, y, BTN_W, BTN_H,
                                             [](equipment_card_choice& s) { s.click_pick(); });
  // The callbacks hold the popup weakly, so they do not keep it alive. They read equipment_index_
  // when they run, so a later show with another record is followed; if the popup is gone, the
  // argument falls back to -1 and the condition fails.
  std::weak_ptr<equipment_card_choice> weak = self<equipment_card_choice>();
  join_opener(
      brief::brief_util::SET_EFFECT_JOIN, btn_set_, brief::brief_util::SET_EFFECT_OPENS,
      [weak] {
        auto s = weak.lock();
        return brief::brief_util::set_effect_arg(s ? s->equipment_index_ : -1);
      },
      brief::brief_util::only_if([weak] {
        auto s = weak.lock();
        return s && s->equipment_index_ >= 0;
      }));
  complete_init();
}

bool equipment_card_choice::show(const std::any& in_arg) {
  // The index is stored before the base show, because build reads it right afterwards. Without an
  // argument the previous index stays.
  if (in_arg.has_value()) equipment_index_ = screen_text::int_arg(in_arg);
  if (!popup::show(in_arg)) return false;
  // An index without a record, or one the card refuses, hides the popup again, yet show still
  // returns true; the result does not tell the caller that a card is on screen.
  if (!build()) hide(false);
  return true;
}

bool equipment_card_choice::build() {
  const auto record = logic::equipment_manager::getInstance().get_data(equipment_index_);
  if (!record || !card_->set_info(equipment_index_, -1, -1, -1)) return false;
  // The set button appears for GRADE_SET records only, and not while the set effect popup is
  // already open. This is worked out once per show, so opening that popup later does not change
  // the button.
  const bool set_open = ::vesk::ui::popup::gpu::popup_manager::getInstance().is_show(kinds::POPUP_EQUIPMENT_SET_EFFECT);
  kit::set_visible(btn_set_.get(), record->grade() == GRADE_SET && !set_open);
  return true;
}

void equipment_card_choice::click_set() {
  texts::play_click();
  (void)open_joined(brief::brief_util::SET_EFFECT_JOIN);
}

void equipment_card_choice::click_pick() {
  // Once a pick is confirmed, further clicks ask nothing.
  if (did_confirm_ || is_disposed()) return;
  texts::play_click();
  const std::string name = logic::equipment_manager::getInstance().set_name_using_equipment_index(equipment_index_);
  // The player may answer after this popup has gone, so the callback locks a weak pointer and
  // checks for disposal before it confirms.
  std::weak_ptr<equipment_card_choice> weak = self<equipment_card_choice>();
  (void)brief::brief_util::confirm_choice(name, screen_text::text("PET_CHOICE"), [weak] {
    if (auto s = weak.lock(); s && !s->is_disposed()) s->confirm();
  });
}

void equipment_card_choice::confirm() {
  if (did_confirm_ || is_disposed()) return;
  // Set before the event goes out, so that a listener which leads back into confirm cannot
  // announce the choice twice. The index travels as an int, and a listener has to cast to exactly
  // that type.
  did_confirm_ = true;
  ::vesk::logic::game::game_manager::getInstance().dispatch_event(
      ::vesk::logic::game::game_enum::EVENT_EQUIPMENT_CHOICE, std::any(static_cast<int>(equipment_index_)));
  brief::brief_util::close_choice(kinds::POPUP_EQUIPMENT_CHOICE, static_cast<unsigned>(type()));
}

void equipment_card_choice::dispose() {
  if (is_disposed()) return;
  card_ = kit::clear_sprite(card_);
  btn_set_ = kit::clear_btn(btn_set_);
  btn_pick_ = kit::clear_btn(btn_pick_);
  equipment_index_ = -1;
  did_confirm_ = false;
  screen_popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_EQUIPMENT_CARD_CHOICE, .make = make_window<equipment_card_choice>, .layer = 5,
                  .atlas_file = "hero_card", .atlas_folder = "contents/hero_card/")

}  // namespace vesk::contents::equipment::ui::equipment_card_choice
