/*
 * Runs the page that lists pet draws and leads two tutorials to their button. create builds the
 * node and then calls construct, init fills the help line and ties the rebuild to an event, and
 * make_list supplies the rows that show searches.
 */
#include "contents/shop/ui/pick_shop/pet/pick_shop_pet.h"

#include <string>

#include "contents/shop/ui/pick_shop/pet/list/item.h"
#include "contents/shop/ui/pick_shop/pet/list/list.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/pet_pick_service.h"
#include "logic/services/tutorial_service.h"
#include "ui/common/list_obj.h"

namespace vesk::contents::shop::ui::pick_shop::pet {

namespace {
constexpr const char* EVENT_REFRESH = "refresh";
constexpr int32_t PICK_FIX_FREE_COUNT = 15;
}  // namespace

std::shared_ptr<pick_shop_pet> pick_shop_pet::create(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas) {
  auto out = platform::make_node<pick_shop_pet>(in_type, std::move(in_atlas));
  out->construct();
  return out;
}

void pick_shop_pet::init() {
  std::string desc = vesk::logic::lang::lang_manager::getInstance().get_text_using_str("PICK_SHOP_DESC_PET");
  // Only the first placeholder is replaced, and a text without one is used unchanged.
  if (const auto at = desc.find("{0}"); at != std::string::npos)
    desc.replace(at, 3, std::to_string(PICK_FIX_FREE_COUNT));
  set_desc(desc);
  // The dispatcher is passed as a function, so the service is looked up when that function is
  // called.
  rebuild_on([]() -> platform::event_dispatcher& { return vesk::logic::services::pet_picks().events(); },
             EVENT_REFRESH);
}

std::shared_ptr<obj::pick_list> pick_shop_pet::make_list(
    ::vesk::ui::common::list_obj* in_owner, std::shared_ptr<platform::display_object_container> in_viewport) {
  return std::make_shared<list::list>(in_owner, std::move(in_viewport));
}

void pick_shop_pet::show() {
  pick_page::show();
  auto& tutorial = vesk::logic::services::tutorial();
  int32_t type = -1;
  if (tutorial.is_playing(TUTORIAL_PET_TAKE_1))
    type = list::list::TYPE_PREMIUM_FREE;
  else if (tutorial.is_playing(TUTORIAL_PET_TAKE_2))
    type = list::list::TYPE_NORMAL_FREE;
  if (type < 0) return;
  auto rows = this->list();
  // The list offers a free row only while a ticket of its kind is held, so the look-up can come
  // back empty.
  auto row = rows ? std::dynamic_pointer_cast<list::item>(rows->get_item_using_type(type)) : nullptr;
  auto* btn = row ? row->btn() : nullptr;
  // Without a button, or when the step is refused, the tutorial ends here.
  if (!btn || !tutorial.next_step_using_obj(btn, 0, 0, 0, 0)) tutorial.end();
}

}  // namespace vesk::contents::shop::ui::pick_shop::pet
