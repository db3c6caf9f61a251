// The bullets' provider of the attack kinds' shots (bullet_service), joined to the
// start-up list, and the bullet-unit table's rows the unit records read, joined when the
// program starts.
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "logic/services/bullet_service.h"
#include "logic/services/registry.h"
#include "logic/services/start_up.h"
#include "obj/bullet/logic/bullet_manager.h"
#include "obj/bullet/logic/bullet_unit_data/bullet_unit_data.h"
#include "obj/bullet/logic/bullet_unit_data/local_data.h"
#include "obj/unit/data/bullet_unit_rows.h"

namespace vesk::obj::bullet {

namespace {

struct bullets : ::vesk::logic::services::bullet_service {
  bool make_bullet(const obj::unit::attack::attack_shot& in_shot) override {
    return logic::bullet_manager::getInstance().make_bullet(in_shot);
  }
};

// The unit records' bullet rows: the bullet-unit table's row of a type.
struct unit_bullet_rows : ::vesk::obj::unit::data::bullet_unit_rows {
  std::optional<nlohmann::json> row(int in_bullet_type) override {
    auto row = logic::bullet_unit_data::local_data::getInstance().get_data(in_bullet_type);
    if (!row) return std::nullopt;
    return row->row();
  }
};

// The rows join when the program starts: they are wiring, and a unit record reads its
// bullet's row in a test whatever services the test installs.
void join_shares() {
  ::vesk::logic::services::registry::join<::vesk::obj::unit::data::bullet_unit_rows>(
      std::make_shared<unit_bullet_rows>());
}
VESK_START_UP(wiring, bullet, &join_shares)

void install_providers() {
  ::vesk::logic::services::registry::install<::vesk::logic::services::bullet_service>(std::make_shared<bullets>());
}

}  // namespace

VESK_START_UP(providers, bullet, &install_providers)

}  // namespace vesk::obj::bullet
