#pragma once
// What the unit core asks of the player's own pets, from the share the pet kind joins
// when the program starts (join): whether a pet fights in the party of a stage, and the
// owned pet's stats as they stand. While no share joined, no pet is owned. The share is
// wiring and stays for the process.
#include <memory>

#include "platform/core/joined_share.h"

namespace vesk::obj::unit::stat {
class unit_stat;
}

namespace vesk::obj::unit {

class owned_pet_parts : public ::vesk::platform::joined_share<owned_pet_parts> {
 public:
  // The pet kind's share; each answer here is the absent kind's.
  class part {
   public:
    virtual ~part() = default;
    // The pet is in the party that fights on the stage (pet_manager.check_is_party).
    virtual bool check_is_party(int /*pet_index*/, int /*stage_id*/) { return false; }
    // The owned pet's stats, not rebuilt; null for a pet not owned.
    virtual const stat::unit_stat* owned_stat(int /*pet_index*/) { return nullptr; }
  };
};

}  // namespace vesk::obj::unit
