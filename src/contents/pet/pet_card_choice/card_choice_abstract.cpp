/*
 * Shows a single pet on a brief card in the mode the constructor was given, and reports through
 * is_chosen whether a choice was made on it. The pet arrives in show as a plain int, refresh draws
 * it, and the card's hide event leads to close, which asks the popup manager to hide the window.
 * Stat and ring pet panels open beside the card, one at a time, and count towards the group's
 * width. The choice is kept by the card itself, so is_chosen has to be read before dispose.
 */
#include "contents/pet/pet_card_choice/card_choice_abstract.h"

#include <utility>

#include "contents/pet/contents/card/obj/ability/ability_group.h"
#include "contents/pet/contents/card_brief/card_brief.h"
#include "contents/pet/contents/ring_pet_overview.h"
#include "contents/pet/contents/stat.h"
#include "loading/loading_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "obj/pet/logic/data/pet_data.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/text_field.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::pet_card_choice {

using kit = ::vesk::ui::util::gpu::util;
using ::vesk::obj::pet::logic::pet_manager;
using card_t = contents::card_brief::card_brief;

namespace {
// Lasting null pointers for txt_name and btn_choose: both return by reference, and a reference to
// a temporary would dangle when there is no card.
const std::shared_ptr<platform::text_field> NO_TEXT;
const std::shared_ptr<::vesk::ui::util::gpu::text_button> NO_BUTTON;
}  // namespace

card_choice_abstract::card_choice_abstract(int in_type, bool in_is_auto_remove, int in_card_mode)
    : popup(in_type, in_is_auto_remove, true, true), card_mode_(in_card_mode) {}

card_choice_abstract::~card_choice_abstract() = default;

// The contents are built at once only if make_atlas answers false; until they exist card_ is null
// and refresh answers false.
void card_choice_abstract::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  kit::set_origin_scale3(this);
  if (!make_atlas("pet_pick", "contents/pet_pick/")) init_contents();
}

void card_choice_abstract::init_contents() {
  init_group();
  // Weak, because the popup owns the listeners made below: a strong pointer in them would form a
  // cycle and keep the popup alive.
  std::weak_ptr<card_choice_abstract> weak = self<card_choice_abstract>();
  card_ = card_t::create(atlas_, card_mode_);
  group_->add_child(card_);
  // Listens for one card event and drops its payload, since the handlers take no arguments.
  const auto on = [&](const char* in_name, void (card_choice_abstract::*in_fn)()) {
    child_listeners_.push_back(platform::listen(
        *card_, in_name,
        platform::weak_call(
            weak, [in_fn](card_choice_abstract& in_self, const platform::common_event&) { (in_self.*in_fn)(); })));
  };
  // The card hides itself by "event_hide": its close button, or a choice made.
  on(card_t::EVENT_HIDE, &card_choice_abstract::close);
  on(card_t::EVENT_STAT_CLICK, &card_choice_abstract::on_stat_click);
  on(card_t::EVENT_RING_PET_OVERVIEW_CLICK, &card_choice_abstract::on_ring_pet_overview_click);
  // The card's special ability button, for a pet that has special abilities.
  using contents::card::obj::ability::ability_group;
  // Both the popup and its card are checked at each call, as dispose clears card_ while the popup
  // object may still exist.
  auto special = ability_group::special_join([weak]() -> const ability_group* {
    auto self = weak.lock();
    return self && self->card_ ? self->card_->abilities().get() : nullptr;
  });
  join_opener(std::move(special.name), std::move(special.button), special.opens, std::move(special.arg),
              std::move(special.before));
  complete_init();
  // The size is measured before the placing that follows, in the same order as in on_refresh_pos.
  set_group_rect();
  (void)refresh_pos_except_stat();
}

bool card_choice_abstract::show(const std::any& in_arg) {
  // The cast needs exactly an int: an empty argument, or a number of another type, leaves the
  // earlier index in place. It is stored before the base is asked, so it is kept even if the base
  // answers false.
  if (const auto* pet = std::any_cast<int>(&in_arg)) pet_index_ = *pet;
  if (!popup::show(in_arg)) return false;
  // A pet without a data row, or a missing card, hides the popup without a tween and answers
  // false. add_event is then never reached from here, so no position listener is set.
  if (!refresh()) {
    hide(false);
    return false;
  }
  (void)add_event();
  return true;
}

bool card_choice_abstract::refresh() {
  if (pet_index_ < 0 || !card_) return false;
  // Held in a local so that the row lasts through the set_info call.
  const auto row = pet_manager::getInstance().get_data(pet_index_);
  if (!row) return false;
  (void)card_->set_info(row.get(), ::vesk::obj::pet::logic::info::pet_info_manager::getInstance().get_item(pet_index_));
  // The stat panel shows what the ticket gives: the pet as a new one, owned or not.
  if (stat_) (void)stat_->refill(pet_index_, -1, -1);
  // The group is laid out again only if the refill answers true.
  if (contents::ring_pet_overview::refill(ring_pet_overview_.get(), pet_index_)) on_refresh_pos();
  return true;
}

// Answers false before the card is built and again after dispose.
bool card_choice_abstract::is_chosen() const { return card_ && card_->is_choice_made(); }

const std::shared_ptr<platform::text_field>& card_choice_abstract::txt_name() const {
  return card_ ? card_->txt_name() : NO_TEXT;
}

const std::shared_ptr<::vesk::ui::util::gpu::text_button>& card_choice_abstract::btn_choose() const {
  return card_ ? card_->btn_bottom() : NO_BUTTON;
}

void card_choice_abstract::on_stat_click() {
  // did_click_ is set by close, so the panels no longer react once the popup is on its way out.
  if (did_click_ || is_disposed() || !card_) return;
  // Hidden but kept, so a later click can show the same panel again.
  if (ring_pet_overview_) ring_pet_overview_->set_visible(false);
  contents::stat::toggle(stat_, *group_, atlas_, panel_x(), pet_index_, -1, -1);
}

void card_choice_abstract::on_ring_pet_overview_click() {
  if (did_click_ || is_disposed() || !card_) return;
  // The stat panel goes first, as both panels use the x from panel_x.
  if (stat_ && stat_->visible()) stat_->hide();
  if (contents::ring_pet_overview::toggle(ring_pet_overview_, *group_, atlas_, panel_x(), pet_index_)) on_refresh_pos();
}

// No room is left for a right arrow here, unlike card_popup::side_panel_x. Callers must have
// checked card_.
double card_choice_abstract::panel_x() const { return card_->card_width() + PANEL_GAP; }

bool card_choice_abstract::set_group_rect() {
  if (!card_) return false;
  // The width reaches to the right edge of a visible stat panel: one at x 420 and 300 wide gives
  // 720. With it hidden the card's width is the start, and the ring pet panel may then change it.
  group_width_ = stat_ && stat_->visible() ? stat_->x() + stat_->width() : card_->card_width();
  group_width_ = contents::ring_pet_overview::group_width(ring_pet_overview_.get(), group_width_);
  group_height_ = card_->height();
  return true;
}

void card_choice_abstract::on_refresh_pos() {
  if (is_disposed()) return;
  set_group_rect();
  (void)refresh_pos_except_stat();
}

bool card_choice_abstract::add_event() {
  // If the base refuses, no listener is added and the refusal is passed on.
  if (!popup::add_event()) return false;
  std::weak_ptr<card_choice_abstract> weak = self<card_choice_abstract>();
  // Assigning to the single handle replaces the former one, so repeated calls do not pile up
  // listeners.
  pos_listener_ = platform::listen(
      ::vesk::logic::game::game_manager::getInstance(), ::vesk::logic::game::game_enum::EVENT_REFRESH_POS,
      platform::weak_call(
          weak, [](card_choice_abstract& in_self, const platform::common_event&) { in_self.on_refresh_pos(); }));
  return true;
}

bool card_choice_abstract::remove_event() {
  // An empty handle takes the place of the old one, and this is harmless if nothing was being
  // listened to.
  pos_listener_ = {};
  return popup::remove_event();
}

void card_choice_abstract::close() {
  if (did_click_ || is_disposed()) return;
  // Raised before the manager is called: the card's hide event may come again, and only the first
  // one may start the hide.
  did_click_ = true;
  (void)::vesk::ui::popup::gpu::popup_manager::getInstance().hide(static_cast<unsigned>(type()));
}

void card_choice_abstract::dispose() {
  if (is_disposed()) return;
  // The handles go before the card and panels, so no handler runs against parts already cleared.
  pos_listener_ = {};
  child_listeners_.clear();
  card_ = kit::clear_sprite(card_);
  stat_ = kit::clear_sprite(stat_);
  ring_pet_overview_ = kit::clear_sprite(ring_pet_overview_);
  pet_index_ = -1;
  // The base comes last, after this class has let go of its own children.
  popup::dispose();
}

}  // namespace vesk::contents::pet::pet_card_choice
