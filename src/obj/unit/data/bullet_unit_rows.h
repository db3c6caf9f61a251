#pragma once
// What a unit record asks of the bullet kind: the row of the bullet-unit table of a bullet
// type, from the share the bullet kind joins from the start-up list's wiring phase
// (registry::join). While none joined, null_bullet_unit_rows answers as the absent kind
// would: no row. The share is wiring and stays for the process, so a unit record reads its
// bullet's row in a test whatever services the test installs.
#include <nlohmann/json.hpp>
#include <optional>

#include "logic/services/service_slot.h"

namespace vesk::obj::unit::data {

class bullet_unit_rows {
 public:
  virtual ~bullet_unit_rows() = default;
  // None when the table has no row of the type.
  virtual std::optional<nlohmann::json> row(int in_bullet_type) = 0;
};

// The absent bullet kind's answers.
class null_bullet_unit_rows : public bullet_unit_rows {
 public:
  std::optional<nlohmann::json> row(int) override { return std::nullopt; }
};

}  // namespace vesk::obj::unit::data

VESK_WIRING_SLOT(vesk::obj::unit::data, bullet_unit_rows, joined_bullet_unit_rows, "obj/bullet/bullet_installer.cpp")
