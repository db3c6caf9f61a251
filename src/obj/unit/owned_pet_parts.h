#pragma once
// What the unit core asks of the player's own pets, from the share the pet kind joins from
// the start-up list's wiring phase (registry::join): whether a pet fights in the party of a
// stage, and the owned pet's stats as they stand. While none joined, null_owned_pet_parts
// answers as the absent kind would: no pet is owned. The share is wiring and stays for the
// process.
#include "logic/services/service_slot.h"

namespace vesk::obj::unit::stat {
class unit_stat;
}

namespace vesk::obj::unit {

class owned_pet_parts {
 public:
  virtual ~owned_pet_parts() = default;
  // The pet is in the party that fights on the stage (pet_manager.check_is_party).
  virtual bool check_is_party(int in_pet_index, int in_stage_id) = 0;
  // The owned pet's stats, not rebuilt; null for a pet not owned.
  virtual const stat::unit_stat* owned_stat(int in_pet_index) = 0;
};

// The absent pet kind's answers.
class null_owned_pet_parts : public owned_pet_parts {
 public:
  bool check_is_party(int, int) override { return false; }
  const stat::unit_stat* owned_stat(int) override { return nullptr; }
};

}  // namespace vesk::obj::unit

VESK_WIRING_SLOT(vesk::obj::unit, owned_pet_parts, joined_owned_pet_parts, "obj/pet/pet_installer.cpp")
