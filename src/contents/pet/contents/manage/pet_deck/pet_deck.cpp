#include "contents/pet/contents/manage/pet_deck/pet_deck.h"

#include "contents/pet/contents/manage/pet_deck/list/list.h"
#include "logic/services/pet_deck_service.h"
#include "platform/core/weak_call.h"
#include "ui/common/list_obj.h"
#include "ui/common/scroll_list.h"
#include "ui/gpu/decorator/scrollv_decorator.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::manage::pet_deck {

using kit = ::vesk::ui::util::gpu::util;

std::shared_ptr<pet_deck> pet_deck::create(int in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<pet_deck>(in_type, in_atlas);
  out->construct();
  return out;
}

void pet_deck::init_etc() {
  if (list_obj_) return;
  list_obj_ = ::vesk::ui::common::make_scroll_list<list::list>(this, 0, 0, LIST_WIDTH, LIST_HEIGHT);
  if (visible()) list_obj_->add_event();
}

std::shared_ptr<list::list> pet_deck::deck_list() const { return ::vesk::ui::common::rows_of<list::list>(list_obj_); }

bool pet_deck::set_info(const std::any& in_data) {
  const auto* party = std::any_cast<int>(&in_data);
  if (!party || !list_obj_) return false;
  party_index_ = *party;
  list_obj_->make_list(atlas_, list::make_data{party_index_});
  list_obj_->refresh_scroll_rect();
  return true;
}

bool pet_deck::add_event() {
  if (!part_abstract::add_event()) return false;
  if (list_obj_) list_obj_->add_event();
  auto self = std::static_pointer_cast<pet_deck>(shared_from_this());
  refresh_listener_ =
      platform::listen(::vesk::logic::services::pet_decks().events(), "refresh",
                       platform::weak_call(self, [](pet_deck& in_self, const platform::common_event& in_e) {
                         const auto* index = std::any_cast<int32_t>(&in_e.object_);
                         if (auto rows = in_self.deck_list(); rows && index) (void)rows->refresh_item(*index);
                       }));
  return true;
}

bool pet_deck::remove_event() {
  if (!part_abstract::remove_event()) return false;
  if (list_obj_) list_obj_->remove_event();
  refresh_listener_ = {};
  return true;
}

void pet_deck::dispose() {
  if (is_disposed()) return;
  refresh_listener_ = {};
  if (list_obj_) list_obj_->dispose();
  list_obj_ = kit::clear_sprite(list_obj_);
  party_index_ = -1;
  part_abstract::dispose();
}

}  // namespace vesk::contents::pet::contents::manage::pet_deck
