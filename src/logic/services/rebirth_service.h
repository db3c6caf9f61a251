#pragma once
// The rebirth buff the server grants. Provided by the rebirth feature.
// The base answers as if the provider had nothing to do.
// TODO: the rebirth feature installs its real service in the registry once it is built.

namespace vesk::logic::services {

class rebirth_service {
 public:
  virtual ~rebirth_service() = default;

  // Sets the buff as a fraction (clamped to 0..1).
  virtual void set_buff_ratio(double in_ratio) { (void)in_ratio; }
  // Rebirths the player has done (rebirth_info_manager.rebirth_count); none yet.
  virtual int rebirth_count() { return 0; }
};

}  // namespace vesk::logic::services
