#pragma once
// The rebirth buff the server grants. Provided by the rebirth feature.
// The base answers as if the provider had nothing to do.
// TODO: the rebirth feature installs its real service in the registry once it is built.

#include <cstdint>

namespace vesk::logic::services {

class rebirth_service {
 public:
  virtual ~rebirth_service() = default;

  // Sets the buff as a fraction (clamped to 0..1).
  virtual void set_buff_ratio(double in_ratio) { (void)in_ratio; }
  // Rebirths the player has done (rebirth_info_manager.rebirth_count); none yet.
  virtual int rebirth_count() { return 0; }
  // The stage a rebirth restarts the normal dungeon at (1 without the rebirth records).
  // TODO: rebirth_manager.start_stage (from the infinity dungeon's best ever).
  virtual int32_t start_stage() { return 1; }
  // Rebirth points a rebirth would give now.
  // TODO: rebirth_info_manager.earn_rebirth_point of the rebirth feature.
  virtual double earn_rebirth_point() { return 0; }
};

}  // namespace vesk::logic::services
