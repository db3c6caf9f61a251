#pragma once
// The owned pets' levels and stats as the automatic level-up, the unit core, the buff
// dolls and the tutorial change them. Provided by the pets package (installed from its
// installer); the null stand-in answers as if no pet were owned.
#include <cstdint>
#include <optional>

#include "logic/services/service_slot.h"
#include "logic/services/unit_level_record.h"

namespace vesk::obj::unit::util {
class unit_level_up_data;
}

namespace vesk::logic::services {

class pet_growth_service {
 public:
  virtual ~pet_growth_service() = default;

  // The gold of the pet's next level, 0 at its maximum level or for a pet not owned.
  virtual double get_level_up_cost_using_info(int32_t in_pet_index) = 0;
  // pet_info_manager.get_item(index): the owned pet's level, cap, star and lock; empty
  // for a pet not owned.
  virtual std::optional<unit_level_record> get_level_record(int32_t in_pet_index) = 0;
  // pet_manager.level_up_auto: applies the levels an automatic level-up run paid for.
  virtual bool level_up_auto(const obj::unit::util::unit_level_up_data& in_data) = 0;
  // pet_info_manager.save: writes the pets group.
  virtual void save() = 0;
  // pet_manager.dispatch_refresh: tells the pets' listeners that a pet's stats changed
  // (-1: every pet's).
  virtual void dispatch_refresh(int32_t in_pet_index) = 0;
  // pet_info_manager.reset_did_refresh_stat: the owned pets' stats are built anew on
  // their next read; false without a pet.
  virtual bool reset_did_refresh_stat() = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_pet_growth_service : public pet_growth_service {
 public:
  double get_level_up_cost_using_info(int32_t) override { return 0; }
  std::optional<unit_level_record> get_level_record(int32_t) override { return std::nullopt; }
  bool level_up_auto(const obj::unit::util::unit_level_up_data&) override { return false; }
  void save() override {}
  void dispatch_refresh(int32_t) override {}
  bool reset_did_refresh_stat() override { return false; }
};

VESK_SERVICE_SLOT(pet_growth_service, pet_growth, "obj/pet/pet_installer.h")

}  // namespace vesk::logic::services
