/*
 * Shows one pet on a brief card and lets the arrows move through a list given by the opener or
 * derived from the show type. show stores the request, fills the list, draws through refresh and
 * only then starts listening for pet changes. The same refresh serves the arrows and the pet's
 * refresh event, and it updates the side panels already built. Both side panels share the place
 * beside the card, so opening one puts the other away.
 */
#include "contents/pet/pet_card_brief/pet_card_brief.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "contents/pet/contents/card/obj/ability/ability_group.h"
#include "contents/pet/contents/card_brief/card_brief.h"
#include "contents/pet/contents/ring_pet_overview.h"
#include "contents/pet/contents/stat.h"
#include "loading/loading_manager.h"
#include "obj/pet/logic/data/pet_data.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/display/button.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::pet_card_brief {

using kit = ::vesk::ui::util::gpu::util;
using ::vesk::obj::pet::logic::pet_manager;
using ::vesk::obj::pet::logic::info::pet_info_manager;

pet_card_brief::pet_card_brief(int in_type, bool in_is_auto_remove) : card_popup(in_type, in_is_auto_remove) {}

pet_card_brief::~pet_card_brief() = default;

void pet_card_brief::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  kit::set_origin_scale3(this);
  // A false answer from make_atlas means the contents are built right here. On true this line
  // builds nothing, which is why refresh and set_group_rect check for a null card_.
  if (!make_atlas("pet_pick", "contents/pet_pick/")) init_contents();
}

void pet_card_brief::init_contents() {
  init_group();
  card_ = contents::card_brief::card_brief::create(atlas_, contents::card_brief::card_brief::TYPE_SHOW);
  // The openers' callbacks hold the card weakly, so a joined button does not keep the card alive
  // after dispose.
  group_->add_child(card_);
  // The card's party button opens the pet window, to put the card's pet in the party.
  std::weak_ptr<contents::card_brief::card_brief> card = card_;
  // A card without a party button simply gets no party opener.
  if (const auto& party = card_->btn_party())
    join_opener(
        contents::card_brief::card_brief::PARTY_JOIN, party->btn(), contents::card_brief::card_brief::PARTY_OPENS,
        [card] {
          auto shown = card.lock();
          return shown ? shown->party_arg() : std::any();
        },
        [card](const std::function<void()>& in_show) {
          // With the card gone, in_show is not run from here.
          if (auto shown = card.lock()) shown->party_step(in_show);
        });
  // The card's special ability button, for a pet that has special abilities.
  using contents::card::obj::ability::ability_group;
  // The button's ability group is looked up at each call instead of being stored; null stands for
  // a card that is gone.
  auto special = ability_group::special_join([card]() -> const ability_group* {
    auto shown = card.lock();
    return shown ? shown->abilities().get() : nullptr;
  });
  join_opener(std::move(special.name), std::move(special.button), special.opens, std::move(special.arg),
              std::move(special.before));
  // The arrows are centred on the card's height: a card 600 high puts them at y 300. The card has
  // to exist by now, since its size and events are used.
  init_card(*card_, card_->card_width(), card_->height() / 2);
  complete_init();
  set_group_rect();
  (void)refresh_pos_except_stat();
  // Comes after the group has been placed, because it corrects the x found there. It does nothing
  // while the arrows are hidden.
  keep_left_arrow_on_screen();
}

bool pet_card_brief::show(const std::any& in_arg) {
  // The base's deferred first show comes without argument: keep what this one gives.
  if (const auto* record = std::any_cast<nlohmann::json>(&in_arg); record && record->is_object()) {
    // A missing pet_index gives -1, which refresh refuses.
    pet_index_ = record->value("pet_index", -1);
    show_type_ = record->value("show_type", -1);
    // Dropped first, so a request without a list does not walk the list of an earlier request.
    pet_index_vec_.reset();
    if (const auto it = record->find("pet_index_vec"); it != record->end() && it->is_array()) {
      std::vector<int32_t> list;
      // Entries that are not integers are skipped: [4, "x", 9] gives {4, 9}.
      for (const auto& entry : *it)
        if (entry.is_number_integer()) list.push_back(entry.get<int32_t>());
      pet_index_vec_ = std::move(list);
    }
  }
  if (!popup::show(in_arg)) return false;
  // An empty array falls back to the show type. A list such as [-1] does not: it is not empty
  // here, yet yields no pets, so the arrows stay hidden.
  if (pet_index_vec_ && !pet_index_vec_->empty())
    (void)util_show_type_.refresh_using_vec(pet_index_vec_);
  else
    (void)util_show_type_.refresh(show_type_);
  // A pet that cannot be drawn closes the popup without a tween, before any refresh listener is
  // added.
  if (!refresh()) {
    hide(false);
    return true;
  }
  listen_pet_refresh();
  return true;
}

bool pet_card_brief::refresh() {
  if (pet_index_ < 0 || !card_) return false;
  // The local pointer holds the row while set_info reads it through the raw pointer.
  const auto data = pet_manager::getInstance().get_data(pet_index_);
  if (!data) return false;
  auto* info = pet_info_manager::getInstance().get_item(pet_index_);
  (void)card_->set_info(data.get(), info);
  if (stat_) (void)stat_->refill(pet_index_, -1, -1);
  // A true answer calls for a new layout, as the ring pet panel counts towards the group's width.
  if (contents::ring_pet_overview::refill(ring_pet_overview_.get(), pet_index_)) on_refresh_pos();
  refresh_arrows();
  return true;
}

void pet_card_brief::on_stat_click() {
  if (did_click_ || is_disposed() || !card_) return;
  // Only made invisible, so the built panel stays there for the next toggle.
  if (ring_pet_overview_) ring_pet_overview_->set_visible(false);
  contents::stat::toggle(stat_, *group_, atlas_, panel_x(), pet_index_, -1, -1);
}

// Needs card_; both click handlers check it before they get here.
double pet_card_brief::panel_x() const { return side_panel_x(card_->card_width()); }

void pet_card_brief::on_ring_pet_overview_click() {
  if (did_click_ || is_disposed()) return;
  if (stat_ && stat_->visible()) stat_->hide();
  if (card_ && contents::ring_pet_overview::toggle(ring_pet_overview_, *group_, atlas_, panel_x(), pet_index_))
    on_refresh_pos();
}

bool pet_card_brief::set_group_rect() {
  if (!card_) return false;
  // An open stat panel sets the right edge: at x 482 and 300 wide it makes the group 782 wide.
  // Otherwise the card's own width counts. The next line then lets the ring pet panel adjust that
  // result.
  group_width_ = stat_ && stat_->visible() ? stat_->x() + stat_->width() : card_->card_width();
  group_width_ = contents::ring_pet_overview::group_width(ring_pet_overview_.get(), group_width_);
  group_height_ = card_->height();
  return true;
}

void pet_card_brief::on_refresh_pos() {
  if (is_disposed()) return;
  set_group_rect();
  (void)refresh_pos_except_stat();
}

void pet_card_brief::dispose() {
  if (is_disposed()) return;
  // Listening stops before the card is cleared, so no card event reaches a half-released popup.
  // The base repeats the call, which is harmless on empty lists.
  stop_listening();
  card_ = kit::clear_sprite(card_);
  pet_index_vec_.reset();
  card_popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_PET_CARD_BRIEF, .make = make_window<pet_card_brief>, .layer = 3, .atlas_file = "pet_pick",
                  .atlas_folder = "contents/pet_pick/")

}  // namespace vesk::contents::pet::pet_card_brief
