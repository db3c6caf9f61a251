#include "common_lib/stage/stage_abstract.h"

#include "logic/services/loading_service.h"
#include "logic/services/registry.h"

namespace vesk::common_lib::stage {

bool stage_abstract::check_loading() {
  if (loading_state_ == NOT_LOADED) {
    loading_state_ = LOADING;
    init();
    return true;
  }
  return loading_state_ == LOADING;
}

void stage_abstract::complete_load() {
  loading_state_ = COMPLETE_LOAD;
  logic::services::loading().hide_circle();
}

// A stage is disposed many times over the run: its contents go, the stage object
// itself stays attached to the registry and keeps working. So this releases the
// children and listeners without the node's own detach-and-retire of
// display_object::dispose().
void stage_abstract::dispose() {
  reset_load();
  remove_children(true);
  remove_event_listeners();
}

}  // namespace vesk::common_lib::stage
