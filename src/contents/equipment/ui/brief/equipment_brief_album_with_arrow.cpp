/*
 * Pages through the equipment kinds of one album page, one card at a time. The argument gives a
 * page index and a first kind; refresh_contents then looks up the page, chooses the owned or the
 * unowned card and sets the buttons and arrows to match. An arrow press only moves
 * equipment_index_ and runs that same refresh, so the index is the one state the display follows.
 * Both cards exist from init_contents on and take turns being visible.
 */
#include "contents/equipment/ui/brief/equipment_brief_album_with_arrow.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "contents/equipment/logic/data/equipment_data.h"
#include "contents/equipment/logic/equipment_album_data/equipment_album_data.h"
#include "contents/equipment/logic/equipment_album_info/equipment_album_info_manager.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/ui/contents/equipment_content_have.h"
#include "contents/equipment/ui/contents/equipment_content_not_have.h"
#include "contents/equipment/ui/screen_text.h"
#include "logic/util/util.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "ui/common/page_arrow.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::brief {

using kit = ::vesk::ui::util::gpu::util;
namespace eq = ::vesk::contents::equipment::logic;

namespace {
// Distance of the left arrow from the card's left edge; the right arrow takes a third of it, about
// 23.3, past the right edge.
constexpr double ARROW_GAP = 70;
constexpr double CARD_WIDTH = contents::equipment_content_not_have::WIDTH;
constexpr double CARD_HEIGHT = contents::equipment_content_not_have::HEIGHT;

// The page's kinds, negative slots left out.
std::vector<int32_t> kinds_of(const eq::equipment_album_data::equipment_album_data& in_page) {
  // Slot order is kept but positions close up: slots {4, -1, 9} give {4, 9}, so arrow position 1
  // is kind 9. refresh_contents reports positions in this list and on_arrow reads them back from
  // it, so both must build it the same way.
  std::vector<int32_t> out;
  for (int32_t index : in_page.slot_vec())
    if (index >= 0) out.push_back(index);
  return out;
}
}  // namespace

equipment_brief_album_with_arrow::equipment_brief_album_with_arrow(int in_type, bool in_is_auto_remove)
    : equipment_brief_album(in_type, in_is_auto_remove) {}

void equipment_brief_album_with_arrow::init_contents() {
  // The lines below dereference group_ and card_have_, so both must exist once this returns.
  build_contents();
  card_not_have_ = contents::equipment_content_not_have::create(atlas_);
  card_not_have_->set_position(card_have_->x(), card_have_->y());
  // Directly above the owned card in child order and at the same position, so switching visibility
  // swaps the cards in place.
  group_->add_child_at(card_not_have_, group_->get_child_index(card_have_.get()) + 1);
  const double mid = CARD_HEIGHT / 2;
  page_arrow_ = ::vesk::ui::common::page_arrow::create(atlas_, -ARROW_GAP, mid, CARD_WIDTH + ARROW_GAP / 3, mid);
  group_->add_child(page_arrow_);
  page_arrow_->hide();
  // The popup owns the listener handle, so a strong capture here could keep the popup alive
  // through its own listener.
  std::weak_ptr<equipment_brief_album_with_arrow> weak = self<equipment_brief_album_with_arrow>();
  arrow_listener_ = platform::listen(
      *page_arrow_, ::vesk::ui::common::page_arrow::EVENT_CLICK,
      platform::weak_call(weak, [](equipment_brief_album_with_arrow& in_self, const platform::common_event& in_event) {
        // An event that carries no int is ignored.
        if (const int* position = in_event.get<int>()) in_self.on_arrow(*position);
      }));
  complete_init();
}

void equipment_brief_album_with_arrow::take_arg(const std::any& in_arg) {
  const auto* j = screen_text::json_arg(in_arg);
  // Without a json object both indexes stay as they were; within one, a missing key gives -1.
  if (!j || !j->is_object()) return;
  page_index_ = ::vesk::logic::util::util::get_int_value(*j, "album_index", -1);
  equipment_index_ = ::vesk::logic::util::util::get_int_value(*j, "equipment_index", -1);
}

bool equipment_brief_album_with_arrow::refresh_contents() {
  // Looked up on the first refresh and then kept, so arrow presses go on working with the same
  // page.
  if (!page_) page_ = eq::equipment_manager::getInstance().get_album_data(page_index_);
  if (!page_) return false;
  const auto kinds = kinds_of(*page_);
  // A negative index becomes the page's first kind; on a page with no kinds it stays -1.
  if (equipment_index_ < 0) equipment_index_ = kinds.empty() ? -1 : kinds.front();
  const auto entry =
      eq::equipment_album_info::equipment_album_info_manager::getInstance().get_info_using_equipment_index(
          equipment_index_);
  if (entry) {
    card_not_have_->set_visible(false);
    card_have_->set_visible(true);
    (void)show_have(entry);
  } else {
    // on_refresh_item tests item_, so dropping it keeps updates of an owned item from refreshing
    // the popup while an unowned kind is shown.
    item_.reset();
    card_have_->set_visible(false);
    card_not_have_->set_visible(true);
    (void)card_not_have_->set_info(equipment_index_, -1, -1, -1);
  }
  kit::set_visible(btn_reinforcement_.get(), entry != nullptr);
  // With kinds {4, 9, 12} and index 9 the arrows get position 1 of 3. A single kind, or a first
  // kind that is not on the page, leaves nothing to step through and hides them.
  const auto at = std::find(kinds.begin(), kinds.end(), equipment_index_);
  if (kinds.size() < 2 || at == kinds.end()) {
    page_arrow_->hide();
  } else {
    page_arrow_->set_info(static_cast<int>(at - kinds.begin()), static_cast<int>(kinds.size()));
    page_arrow_->show();
  }
  // Taken from the kind's record rather than the album entry, so the set button can show for an
  // unowned kind too.
  const auto record = eq::equipment_manager::getInstance().get_data(equipment_index_);
  kit::set_visible(btn_set_.get(), record && record->grade() == GRADE_SET);
  return true;
}

void equipment_brief_album_with_arrow::on_arrow(int in_position) {
  if (in_position < 0 || !page_) return;
  const auto kinds = kinds_of(*page_);
  // With kinds {4, 9}, position 1 picks 9 and position 2 is dropped.
  if (in_position >= static_cast<int>(kinds.size())) return;
  equipment_index_ = kinds[static_cast<std::size_t>(in_position)];
  (void)refresh_contents();
}

void equipment_brief_album_with_arrow::on_refresh_item(int32_t in_index) {
  // The event names an inventory index, not an equipment index, so it is compared with the shown
  // item's own.
  if (item_ && in_index == item_->inventory_index()) (void)refresh_contents();
}

void equipment_brief_album_with_arrow::dispose() {
  if (is_disposed()) return;
  // The handle goes before the arrows it listens to, and the base class is disposed last, after
  // this class's own parts.
  arrow_listener_.reset();
  card_not_have_ = kit::clear_sprite(card_not_have_);
  page_arrow_ = kit::clear_sprite(page_arrow_);
  page_.reset();
  page_index_ = -1;
  equipment_index_ = -1;
  equipment_brief_album::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_EQUIPMENT_BRIEF_ALBUM_WITH_ARROW, .make = make_window<equipment_brief_album_with_arrow>,
                  .layer = 5, .atlas_file = "hero_card", .atlas_folder = "contents/hero_card/")

}  // namespace vesk::contents::equipment::ui::brief
