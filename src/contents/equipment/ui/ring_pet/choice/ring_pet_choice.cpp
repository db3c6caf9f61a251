#include "contents/equipment/ui/ring_pet/choice/ring_pet_choice.h"

#include "contents/equipment/logic/ring_pet/ring_pet_manager.h"
#include "contents/equipment/ui/ring_pet/choice/list/item.h"
#include "contents/equipment/ui/ring_pet/choice/list/list.h"
#include "ui/common/list_obj.h"
#include "ui/popup/gpu/popup_kind_registry.h"

namespace vesk::contents::equipment::ui::ring_pet::choice {

std::shared_ptr<::vesk::ui::gpu::list::list> ring_pet_choice::make_grid(
    std::shared_ptr<platform::display_object_container> in_viewport) {
  return std::make_shared<list::list>(list_obj_.get(), std::move(in_viewport));
}

unsigned ring_pet_choice::cell_opens() const { return list::item::OPENS; }

void ring_pet_choice::on_built(bool) {
  // The pick shop's offers read it to tell whose card the choice spends.
  logic::ring_pet::ring_pet_manager::getInstance().temp_pick_card_type = card_type();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_RING_PET_CHOICE, .make = make_window<ring_pet_choice>, .atlas_file = "pet_choice",
                  .atlas_folder = "contents/pet_choice/")

}  // namespace vesk::contents::equipment::ui::ring_pet::choice
