/*
 * Shows the ring pet kind tied to a pet, found in the local data and not in the held inventory.
 * create builds the card and its close button and leaves the panel hidden; set_info must then
 * succeed before show has anything to present. show and hide send EVENT_REFRESH_POS through the
 * game manager, and the close button goes through hide, so a tap on it sends the event too.
 */
#include "contents/equipment/ui/ring_pet/detail/ring_pet_detail_not_have.h"

#include "contents/equipment/logic/ring_pet/data/local_data.h"
#include "contents/equipment/logic/ring_pet/data/ring_pet_data.h"
#include "contents/equipment/ui/brief/brief_util.h"
#include "contents/equipment/ui/ring_pet/contents/ring_pet_content_not_have.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::ring_pet::detail {

using kit = ::vesk::ui::util::gpu::util;

namespace {
void refresh_pos() {
  ::vesk::logic::game::game_manager::getInstance().dispatch_event_with(
      ::vesk::logic::game::game_enum::EVENT_REFRESH_POS);
}
}  // namespace

std::shared_ptr<ring_pet_detail_not_have> ring_pet_detail_not_have::create(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto panel = platform::make_node<ring_pet_detail_not_have>();
  panel->build(in_atlas);
  panel->set_visible(false);
  return panel;
}

void ring_pet_detail_not_have::build(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  // Without an atlas content_ stays null, and set_info then answers false.
  if (!in_atlas) return;
  content_ = contents::ring_pet_content_not_have::create(in_atlas, false);
  add_child(content_);
  // shared_from_this needs an owning shared_ptr, so build runs after make_node and not in the
  // constructor. The weak pointer keeps the close callback, held by the panel's own button, from
  // keeping the panel alive in a cycle.
  std::weak_ptr<ring_pet_detail_not_have> weak = std::static_pointer_cast<ring_pet_detail_not_have>(shared_from_this());
  // Placed from the card's width, so the card must exist first: a card 300 wide gives x 292.
  btn_close_ = ui::brief::brief_util::make_close_btn(
      this,
      platform::weak_call(weak,
                          [](ring_pet_detail_not_have& in_self, const platform::common_event&) {
                            ui::brief::brief_util::play_button();
                            in_self.hide();
                          }),
      content_->width() - 8, 8);
}

bool ring_pet_detail_not_have::set_info(int32_t in_pet_index) {
  if (in_pet_index < 0 || !content_) return false;
  const auto record = logic::ring_pet::data::local_data::getInstance().get_data_using_pet_index(in_pet_index);
  if (!record) return false;
  if (!content_->set_info(record->index(), -1)) return false;
  // Stored once the card has accepted the kind; on a failed call the earlier index stays.
  ring_pet_index_ = record->index();
  return true;
}

void ring_pet_detail_not_have::show() {
  set_visible(true);
  // Sent after the change, so a listener that reads the visibility sees the new state.
  refresh_pos();
}

void ring_pet_detail_not_have::hide() {
  set_visible(false);
  refresh_pos();
}

void ring_pet_detail_not_have::dispose() {
  if (is_disposed()) return;
  content_ = kit::clear_sprite(content_);
  btn_close_ = kit::clear_btn(btn_close_);
  ring_pet_index_ = -1;
  display_object_container::dispose();
}

}  // namespace vesk::contents::equipment::ui::ring_pet::detail
