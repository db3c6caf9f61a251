#include "ui/popups/popups_installer.h"

#include "logic/services/start_up.h"
#include "ui/popup/gpu/popup_kind_registry.h"

namespace vesk::ui::popups {

void popups_installer::install() {
  // Every window has registered its kind by now (from its source's constants): a kind still
  // without one is a window missing from the build, and nothing could open it.
  (void)popup::gpu::popup_kind_registry::report_missing();
}

VESK_START_UP(features, popups, &popups_installer::install)

}  // namespace vesk::ui::popups
