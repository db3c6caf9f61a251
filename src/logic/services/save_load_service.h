#pragma once
// The boot's save-load step: reads the saved groups from the local store. Provided by the
// save package (save_data_manager::install_boot_loader), installed at start-up.
// The null stand-in answers as a game with nothing saved to read: done at once.
#include <functional>
#include <string>
#include <vector>

#include "logic/services/service_slot.h"

namespace vesk::logic::services {

class save_load_service {
 public:
  virtual ~save_load_service() = default;

  // Reads the saved groups, then calls in_done (once) with the groups it could not read.
  virtual void load_local(std::function<void(std::vector<std::string> in_unreadable)> in_done) = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_save_load_service : public save_load_service {
 public:
  void load_local(std::function<void(std::vector<std::string>)> in_done) override {
    if (in_done) in_done({});
  }
};

VESK_RUN_SERVICE_SLOT(save_load_service, save_load, "logic/save_data/save_data_manager.h")

}  // namespace vesk::logic::services
