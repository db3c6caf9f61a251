#include "contents/equipment/ui/ring_pet/brief/ring_pet_brief_with_arrow.h"

#include "contents/equipment/logic/ring_pet/data/ring_pet_data.h"
#include "ui/popup/gpu/popup_kind_registry.h"

namespace vesk::contents::equipment::ui::ring_pet::brief {

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_RING_PET_BRIEF_WITH_ARROW, .make = make_window<ring_pet_brief_with_arrow>, .layer = 5,
                  .atlas_file = "hero_card", .atlas_folder = "contents/hero_card/")

}  // namespace vesk::contents::equipment::ui::ring_pet::brief
