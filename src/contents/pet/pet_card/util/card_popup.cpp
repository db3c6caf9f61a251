/*
 * Joins a pet card's events and the arrows beside it to the popup's handlers, and keeps the shown
 * pet, its list and the side panels together. An arrow click carries a position, the list turns it
 * into a pet, and the derived popup's refresh redraws the card for it. Listeners sit in two sets:
 * init_card fills one for the card and the arrows, and listen_pet_refresh renews the other. They
 * reach the popup through weak pointers, so they do not keep it alive. init_card has to run before
 * refresh_arrows, which needs page_arrow_.
 */
#include "contents/pet/pet_card/util/card_popup.h"

#include "contents/pet/contents/card/obj/card_face.h"
#include "contents/pet/contents/stat.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/core/weak_call.h"
#include "ui/common/page_arrow.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::pet_card::util {

using kit = ::vesk::ui::util::gpu::util;
using ::vesk::obj::pet::logic::pet_manager;

card_popup::card_popup(int in_type, bool in_is_auto_remove) : popup(in_type, in_is_auto_remove, true, true) {}

card_popup::~card_popup() = default;

void card_popup::init_card(contents::card::obj::card_face& io_card, double in_card_width, double in_mid_y) {
  std::weak_ptr<card_popup> weak = self<card_popup>();
  using card_t = contents::card::obj::card_face;
  // The handlers are virtual, so the call through the member pointer runs the derived popup's
  // override.
  const auto on = [&](const char* in_name, void (card_popup::*in_fn)()) {
    child_listeners_.push_back(platform::listen(
        io_card, in_name, platform::weak_call(weak, [in_fn](card_popup& in_self, const platform::common_event&) {
          (in_self.*in_fn)();
        })));
  };
  on(card_t::EVENT_HIDE, &card_popup::on_hide_request);
  on(card_t::EVENT_STAT_CLICK, &card_popup::on_stat_click);
  on(card_t::EVENT_RING_PET_OVERVIEW_CLICK, &card_popup::on_ring_pet_overview_click);
  // Beside a card 400 wide the arrows stand at x -80 and x 420.
  page_arrow_ = ::vesk::ui::common::page_arrow::create(atlas_, LEFT_ARROW_X, in_mid_y, in_card_width + 20, in_mid_y);
  group_->add_child(page_arrow_);
  child_listeners_.push_back(
      platform::listen(*page_arrow_, ::vesk::ui::common::page_arrow::EVENT_CLICK,
                       platform::weak_call(weak, [](card_popup& in_self, const platform::common_event& in_event) {
                         if (const int* position = in_event.get<int>()) in_self.on_arrow(*position);
                       })));
  page_arrow_->hide();
}

void card_popup::listen_pet_refresh() {
  // Without this clear, a second call would add a second pair of listeners and one event would
  // refresh twice.
  show_listeners_.clear();
  std::weak_ptr<card_popup> weak = self<card_popup>();
  show_listeners_.push_back(
      platform::listen(pet_manager::getInstance(), pet_manager::EVENT_REFRESH,
                       platform::weak_call(weak, [](card_popup& in_self, const platform::common_event& in_event) {
                         // An event about another pet, or one without an int32_t payload, is
                         // ignored.
                         if (const auto* pet = in_event.get<int32_t>(); pet && *pet == in_self.pet_index_)
                           (void)in_self.refresh();
                       })));
  show_listeners_.push_back(platform::listen(
      ::vesk::logic::game::game_manager::getInstance(), ::vesk::logic::game::game_enum::EVENT_REFRESH_POS,
      platform::weak_call(weak, [](card_popup& in_self, const platform::common_event&) { in_self.on_refresh_pos(); })));
}

void card_popup::refresh_arrows() { util_show_type_.place_arrows(*page_arrow_, pet_index_); }

void card_popup::keep_left_arrow_on_screen() {
  if (!group_ || !page_arrow_ || !page_arrow_->visible()) return;
  // This is 80 + 8 = 88: a group at x 40 moves to 88, which puts the arrow of an unscaled group at
  // 8.
  const auto min_x = static_cast<float>(-LEFT_ARROW_X + ARROW_MARGIN);
  if (group_->x() >= min_x) return;
  group_->set_x(min_x);
  (void)refresh_tween_pos();
}

void card_popup::on_arrow(int in_position) {
  if (is_disposed()) return;
  const int32_t pet = util_show_type_.get_pet_index(in_position);
  if (pet < 0) return;
  // Stored before the two calls below, because neither takes the pet as an argument.
  pet_index_ = pet;
  (void)refresh();
  after_arrow();
}

double card_popup::side_panel_x(double in_card_width) const {
  // For a card 400 wide this gives 482 with the arrows in view and 412 without them.
  return in_card_width + (page_arrow_ && page_arrow_->visible() ? ARROW_ROOM : 0) + PANEL_GAP;
}

bool card_popup::hide_once() {
  if (did_click_ || is_disposed()) return false;
  // Set before the manager is called, so a request arriving during the hide is already refused.
  did_click_ = true;
  (void)::vesk::ui::popup::gpu::popup_manager::getInstance().hide(static_cast<unsigned>(type()));
  return true;
}

void card_popup::stop_listening() {
  show_listeners_.clear();
  child_listeners_.clear();
}

void card_popup::dispose() {
  // A derived dispose has to call this while is_disposed is still false, or the panels and arrows
  // stay unreleased.
  if (is_disposed()) return;
  stop_listening();
  stat_ = kit::clear_sprite(stat_);
  ring_pet_overview_ = kit::clear_sprite(ring_pet_overview_);
  page_arrow_ = kit::clear_sprite(page_arrow_);
  util_show_type_.clear();
  pet_index_ = -1;
  show_type_ = -1;
  popup::dispose();
}

}  // namespace vesk::contents::pet::pet_card::util
