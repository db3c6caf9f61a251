#pragma once
// What a shop needs to hand out artifacts bought with another currency: whether the
// artifact can still be given, and giving it. Provided by the artifact feature's
// installer; the null stand-in gives nothing.
#include <cstdint>

#include "logic/services/service_slot.h"

namespace vesk::contents::artifact::api {

class artifact_grants {
 public:
  virtual ~artifact_grants() = default;
  // The artifact has a table row and the player does not own it yet.
  virtual bool can_grant(int32_t in_index) = 0;
  // Adds the artifact to the player's artifacts, saves them and rebuilds the artifact part
  // of the player's global buffs; false when can_grant refuses it.
  virtual bool grant(int32_t in_index) = 0;
};

class null_artifact_grants : public artifact_grants {
 public:
  bool can_grant(int32_t) override { return false; }
  bool grant(int32_t) override { return false; }
};

}  // namespace vesk::contents::artifact::api

VESK_FEATURE_SLOT(vesk::contents::artifact::api, artifact_grants, grants, "contents/artifact/artifact_installer.h")
