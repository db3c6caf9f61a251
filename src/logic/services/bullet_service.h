#pragma once
#include "logic/services/service_slot.h"
// The shots of the attack kinds. Provided by the bullet package (bullet_manager,
// installed from its own installer); the null stand-in fires nothing.

namespace vesk::obj::unit::attack {
struct attack_shot;
}

namespace vesk::logic::services {

class bullet_service {
 public:
  virtual ~bullet_service() = default;

  // bullet_manager.make_bullet: packs the shot into a bullet and announces it; false
  // when no bullet was made.
  virtual bool make_bullet(const obj::unit::attack::attack_shot& in_shot) = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_bullet_service : public bullet_service {
 public:
  bool make_bullet(const obj::unit::attack::attack_shot&) override { return false; }
};

VESK_SERVICE_SLOT(bullet_service, bullets, "obj/bullet/bullet_installer.cpp")

}  // namespace vesk::logic::services
