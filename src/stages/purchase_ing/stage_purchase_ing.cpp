#include "stages/purchase_ing/stage_purchase_ing.h"

namespace vesk::stages::purchase_ing {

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
