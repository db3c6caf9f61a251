#pragma once
// The boot's atlas step: the common atlas groups of the image manager. Provided by the
// main document, installed at start-up.
// The null stand-in answers as if every common atlas were present already.
#include <functional>

#include "logic/services/service_slot.h"

namespace vesk::logic::services {

class common_atlas_service {
 public:
  virtual ~common_atlas_service() = default;

  // True when the common atlases are all present; otherwise starts their loads and calls
  // in_done (once) when they are in.
  virtual bool load_common_atlases(std::function<void()> in_done) = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_common_atlas_service : public common_atlas_service {
 public:
  bool load_common_atlases(std::function<void()>) override { return true; }
};

VESK_RUN_SERVICE_SLOT(common_atlas_service, common_atlases, "main_document.h")

}  // namespace vesk::logic::services
