/*
 * Adds only its type number; init and onClick stay the base's.
 */
#include "ui/popups/option/btn/btn_sync.h"

namespace vesk::ui::popups::option::btn {

btn_sync::btn_sync() : btn_abstract(TYPE, "", "") {}

}  // namespace vesk::ui::popups::option::btn
