/*
 * Lists the owned pets that the current compose mode takes and tracks how many cards of each are
 * still free. Building the entries copies the card counts from the owned records into remaining_;
 * from then on, events from the game-wide dispatcher lower and raise those copies, and the owned
 * records stay as they are. The row badges read the same map, so a changed count needs only a
 * refresh of the rows. A sort change switches the mode, rebuilds the list and announces a reset.
 */
#include "contents/pet/contents/manage/pet_compose/pet_compose.h"

#include <string>

#include "common_lib/event/common_event.h"
#include "contents/pet/contents/compose/compose_events.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_manager.h"
#include "obj/pet/logic/data/pet_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/common/align_btn/align_btn_pet.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::manage::pet_compose {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using sort_kind = ::vesk::ui::common::align_btn::align_btn_pet;
using events = contents::compose::compose_events;

// construct runs on the finished object: from the base constructor, a virtual call such as init
// would not reach this class.
std::shared_ptr<pet_compose> pet_compose::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<pet_compose>(in_atlas);
  out->construct();
  return out;
}

// Starts on the normal sort kind, which agrees with pick_type_ being 0 before the first on_align.
pet_compose::pet_compose(std::shared_ptr<platform::texture_atlas> in_atlas)
    : grid_page(TYPE, std::move(in_atlas), sort_kind::SHOW_TYPE_COMPOSE, sort_kind::TYPE_PICK_NORMAL) {}

void pet_compose::init() {
  img_name_bg_ = texts::init_fitted(this, atlas_, "manage/name_bg", 0, 8, WIDTH - 220, 36);
  txt_desc_ = kit::init_text(this, 10, 8, WIDTH - 240, 36, 16, 0xFFFFFF, texts::font(), "left", "center");
  kit::set_text(txt_desc_.get(),
                ::vesk::logic::lang::lang_manager::getInstance().get_text_using_str("PET_COMPOSE_DESC3"));
}

// The manage panel passes a party index here, but this list does not depend on the party.
bool pet_compose::set_info(const std::any&) {
  (void)make_grid();
  return true;
}

// Const, yet it refills remaining_ as a side effect, which is why that map is mutable. The list
// and the counts thus come from the same pass over the owned pets.
pet_grid::make_data pet_compose::entries() const {
  pet_grid::make_data out;
  // A 3 star pet with 2 cards is listed in mode 0 with the badge "x2" and skipped in mode 1, where
  // the range is 4 to 5.
  const int32_t star_min = pick_type_ == 0 ? 1 : 4;
  const int32_t star_max = pick_type_ == 0 ? 3 : 5;
  auto& pets = ::vesk::obj::pet::logic::pet_manager::getInstance();
  auto& owned = ::vesk::obj::pet::logic::info::pet_info_manager::getInstance();
  // Without this, pets of the mode just left would keep their counts and still accept changes.
  remaining_.clear();
  for (int32_t pet : owned.index_vec()) {
    const auto* info = owned.get_item(pet);
    const auto row = pets.get_data(pet);
    // An owned pet with no cards to give is left out, as is one without a table row.
    if (!info || !row || info->card_count() < 1 || row->star() < star_min || row->star() > star_max) continue;
    remaining_[pet] = info->card_count();
    out.pets.push_back(pet);
  }
  // A tap only asks for the card. The count falls when SELECT_COMPLETE comes back, so a tap
  // without that answer costs nothing.
  out.on_tap = [](int32_t in_pet) {
    (void)::vesk::logic::game::game_manager::getInstance().dispatch_event(events::SELECT,
                                                                          std::any(static_cast<int32_t>(in_pet)));
  };
  // In a const method shared_from_this gives a pointer to const, hence the const cast. The badge
  // keeps it weak so that the callback does not hold the page alive.
  std::weak_ptr<pet_compose> weak =
      std::static_pointer_cast<pet_compose>(std::const_pointer_cast<platform::display_object>(shared_from_this()));
  // Looks the count up when called instead of storing it, so a row refresh shows the current
  // number.
  out.badge = [weak](int32_t in_pet) {
    auto self = weak.lock();
    return self ? "x" + std::to_string(self->remaining(in_pet)) : std::string();
  };
  return out;
}

int32_t pet_compose::remaining(int32_t in_pet_index) const {
  auto it = remaining_.find(in_pet_index);
  return it == remaining_.end() ? -1 : it->second;
}

// Gives a card back to a listed pet. A pet outside the current list is refused, for instance one
// from the other mode.
bool pet_compose::add_card_count(int32_t in_pet_index) {
  auto it = remaining_.find(in_pet_index);
  if (in_pet_index < 0 || it == remaining_.end()) return false;
  ++it->second;
  if (auto rows = grid()) rows->refresh_items();
  return true;
}

// A count that reaches 0 keeps its entry: from 1 it drops to 0, a second call returns false, and
// add_card_count can still bring it back to 1.
bool pet_compose::sub_card_count(int32_t in_pet_index) {
  auto it = remaining_.find(in_pet_index);
  if (in_pet_index < 0 || it == remaining_.end() || it->second < 1) return false;
  --it->second;
  if (auto rows = grid()) rows->refresh_items();
  return true;
}

// The mode is set before the rebuild, because entries reads it, and RESET follows with the new
// mode. Another sort kind changes nothing and sends nothing.
void pet_compose::on_align() {
  if (!align_) return;
  if (align_->type() == sort_kind::TYPE_PICK_NORMAL)
    pick_type_ = 0;
  else if (align_->type() == sort_kind::TYPE_PICK_PREMIUM)
    pick_type_ = 1;
  else
    return;
  (void)make_grid();
  (void)::vesk::logic::game::game_manager::getInstance().dispatch_event(events::RESET, std::any(pick_type_));
}

// Subscribes only after the base accepts, so a refused call adds no second set of listeners.
bool pet_compose::add_event() {
  if (!grid_page::add_event()) return false;
  auto self = std::static_pointer_cast<pet_compose>(shared_from_this());
  auto& hub = ::vesk::logic::game::game_manager::getInstance();
  // An event without a pet index becomes -1, which both count methods refuse.
  auto pet_of = [](const platform::common_event& in_e) {
    const auto* pet = ::vesk::common_lib::event::event_data_as<int32_t>(in_e);
    return pet ? *pet : -1;
  };
  hub_listeners_.push_back(
      platform::listen(hub, events::SELECT_COMPLETE,
                       platform::weak_call(self, [pet_of](pet_compose& in_self, const platform::common_event& in_e) {
                         (void)in_self.sub_card_count(pet_of(in_e));
                       })));
  hub_listeners_.push_back(
      platform::listen(hub, events::UNSELECT,
                       platform::weak_call(self, [pet_of](pet_compose& in_self, const platform::common_event& in_e) {
                         (void)in_self.add_card_count(pet_of(in_e));
                       })));
  // Rebuilding reads the owned records again, so the lowered counts are replaced by the real ones.
  hub_listeners_.push_back(platform::listen(
      hub, events::REFRESH_LIST, platform::weak_call(self, [](pet_compose& in_self, const platform::common_event&) {
        (void)in_self.make_grid();
      })));
  return true;
}

bool pet_compose::remove_event() {
  hub_listeners_.clear();
  return grid_page::remove_event();
}

// Drops the listeners first, so no event changes counts or rebuilds the grid during the teardown.
void pet_compose::dispose() {
  if (is_disposed()) return;
  hub_listeners_.clear();
  img_name_bg_ = kit::clear_img(img_name_bg_, false);
  txt_desc_ = kit::clear_text(txt_desc_);
  grid_page::dispose();
}

}  // namespace vesk::contents::pet::contents::manage::pet_compose
