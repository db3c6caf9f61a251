#include "contents/equipment/ui/brief/equipment_brief_with_arrow.h"

#include "ui/popup/gpu/popup_kind_registry.h"

// Its popup kind: the window's layer, own atlas and base options.
VESK_POPUP_WINDOW(POPUP_EQUIPMENT_BRIEF_WITH_ARROW, .layer = 5, .atlas_file = "hero_card",
                  .atlas_folder = "contents/hero_card/")
