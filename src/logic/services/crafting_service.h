#pragma once
// The crafting resources other packages pay with (soul stones). Provided by the
// blacksmith and crafting package. The null stand-in answers as if the provider had nothing to do.
// TODO: the crafting package installs its real service in the registry once it is built.
#include <utility>
#include <vector>

#include "logic/services/service_slot.h"

namespace vesk::logic::services {

class crafting_service {
 public:
  virtual ~crafting_service() = default;

  // Takes soul stones of a type; false for a count below 1 or more than held (the null
  // holds none). Saves on success.
  virtual bool soul_stone_sub(int in_type, int in_count) = 0;
  // The stored berries of the infinity tower as (stat type 0 to 4, value), in store order.
  // TODO: berry_info_manager's berry store; none is stored until it exists.
  virtual std::vector<std::pair<int, double>> berry_store() = 0;
  // berry_info_manager.take_all: applies every stored berry to the heroine, empties and
  // saves the store, sends its "event_refresh" and shows the result; false with none.
  // TODO: berry_info_manager.take_all.
  virtual bool berry_take_all() = 0;
  // True when the player owns the artifact.
  // TODO: the artifact feature's ownership test.
  virtual bool is_artifact_owned(int in_index) = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_crafting_service : public crafting_service {
 public:
  bool soul_stone_sub(int, int) override { return false; }
  std::vector<std::pair<int, double>> berry_store() override { return {}; }
  bool berry_take_all() override { return false; }
  bool is_artifact_owned(int) override { return false; }
};

VESK_SERVICE_SLOT(crafting_service, crafting)

}  // namespace vesk::logic::services
