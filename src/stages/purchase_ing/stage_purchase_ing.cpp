#include "stages/purchase_ing/stage_purchase_ing.h"

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_kind_registry.h"

namespace vesk::stages::purchase_ing {

// The stage kind: its id (no battle stage) and its maker.
VESK_STAGE_KIND(
    ID_PURCHASE_ING,
    .make = []() -> std::shared_ptr<common_lib::stage::stage_abstract> { return stage_purchase_ing::create(); })

void stage_purchase_ing::init() {
  complete_load();
  show();
}

void stage_purchase_ing::show() {
  if (check_loading()) return;
  set_visible(true);
}

void stage_purchase_ing::hide() {
  set_visible(false);
  if (loading_state() == COMPLETE_LOAD) dispose();
}

}  // namespace vesk::stages::purchase_ing
