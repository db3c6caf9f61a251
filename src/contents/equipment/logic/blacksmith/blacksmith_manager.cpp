/*
 * Creates the forge's single instance on the first getInstance call and sends its two completion
 * events, each built from nothing but its name constant.
 */
#include "contents/equipment/logic/blacksmith/blacksmith_manager.h"

namespace vesk::contents::equipment::logic::blacksmith {

blacksmith_manager& blacksmith_manager::getInstance() {
  static blacksmith_manager instance;
  return instance;
}

bool blacksmith_manager::dispatch_disassemble_complete() {
  return dispatch_event(platform::common_event(EVENT_DISASSEMBLE_COMPLETE));
}

bool blacksmith_manager::dispatch_reset_option_complete() {
  return dispatch_event(platform::common_event(EVENT_RESET_OPTION_COMPLETE));
}

}  // namespace vesk::contents::equipment::logic::blacksmith
