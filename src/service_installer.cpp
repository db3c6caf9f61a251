#include "service_installer.h"

#include "logic/services/start_up.h"

namespace vesk {

using logic::services::start_up_list;
using logic::services::start_up_phase;

void service_installer::install() {
  install_providers();
  install_features();
}

void service_installer::install_providers() { start_up_list::run(start_up_phase::providers); }

void service_installer::install_features() { start_up_list::run(start_up_phase::features); }

}  // namespace vesk
