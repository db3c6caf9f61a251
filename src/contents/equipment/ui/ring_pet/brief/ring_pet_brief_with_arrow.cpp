#include "contents/equipment/ui/ring_pet/brief/ring_pet_brief_with_arrow.h"

#include "ui/popup/gpu/popup_kind_registry.h"

// Its popup kind: the window's layer, own atlas and base options.
VESK_POPUP_WINDOW(POPUP_RING_PET_BRIEF_WITH_ARROW, .layer = 5, .atlas_file = "hero_card",
                  .atlas_folder = "contents/hero_card/")
