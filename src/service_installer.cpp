#include "service_installer.h"

#include "logic/save_data/info/save_obj_info_manager.h"
#include "logic/services/start_up.h"

namespace vesk {

using logic::services::start_up_list;
using logic::services::start_up_phase;

void service_installer::install() {
  install_providers();
  install_features();
}

void service_installer::install_providers() { start_up_list::run(start_up_phase::providers); }

void service_installer::install_features() {
  start_up_list::run(start_up_phase::features);
  // Every feature has bound its save group now: a row still without one is a feature
  // missing from the build, and its records would not be kept.
  (void)logic::save_data::info::save_obj_info_manager::getInstance().report_unbound();
}

}  // namespace vesk
