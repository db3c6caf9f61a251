/*
 * Fills in what the shared pick page leaves to the ring-pet tab: the help text, the event that
 * rebuilds the page and the list to show. The rebuild matters because a draw can change the number
 * of cards held, and with it the rows that the list offers.
 */
#include "contents/shop/ui/pick_shop/ring_pet/pick_shop_ring_pet.h"

#include "contents/equipment/api/ring_pet_screens.h"
#include "contents/shop/ui/pick_shop/ring_pet/list/list.h"
#include "logic/lang/lang_manager.h"
#include "ui/common/list_obj.h"

namespace vesk::contents::shop::ui::pick_shop::ring_pet {

namespace {
constexpr const char* EVENT_PICK = "pick";
}

std::shared_ptr<pick_shop_ring_pet> pick_shop_ring_pet::create(int in_type,
                                                               std::shared_ptr<platform::texture_atlas> in_atlas) {
  auto out = platform::make_node<pick_shop_ring_pet>(in_type, std::move(in_atlas));
  out->construct();
  return out;
}

void pick_shop_ring_pet::init() {
  set_desc(vesk::logic::lang::lang_manager::getInstance().get_text_using_str("PICK_SHOP_DESC_RING_PET"));
  // The dispatcher is handed over as a function, so it is looked up when the base calls it.
  rebuild_on([]() -> platform::event_dispatcher& { return vesk::contents::equipment::api::ring_pet_panels().events(); },
             EVENT_PICK);
}

std::shared_ptr<obj::pick_list> pick_shop_ring_pet::make_list(
    ::vesk::ui::common::list_obj* in_owner, std::shared_ptr<platform::display_object_container> in_viewport) {
  return std::make_shared<list::list>(in_owner, std::move(in_viewport));
}

}  // namespace vesk::contents::shop::ui::pick_shop::ring_pet
