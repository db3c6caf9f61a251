// The bullets' provider of the attack kinds' shots (bullet_service), joined to the
// start-up list.
#include <memory>

#include "logic/services/bullet_service.h"
#include "logic/services/registry.h"
#include "logic/services/start_up.h"
#include "obj/bullet/logic/bullet_manager.h"

namespace vesk::obj::bullet {

namespace {

struct bullets : ::vesk::logic::services::bullet_service {
  bool make_bullet(const obj::unit::attack::attack_shot& in_shot) override {
    return logic::bullet_manager::getInstance().make_bullet(in_shot);
  }
};

void install_providers() {
  ::vesk::logic::services::registry::install<::vesk::logic::services::bullet_service>(std::make_shared<bullets>());
}

}  // namespace

VESK_START_UP(providers, bullet, &install_providers)

}  // namespace vesk::obj::bullet
