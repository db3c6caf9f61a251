#pragma once
// The Martin mini's skeletal model: its "run ready" holds the last frame when it
// completes, until the unit starts running. Owned by its unit.
#include "obj/unit/model/unit_model_db.h"

namespace vesk::obj::monster::ui::model {

class unit_model_martin_mini : public ::vesk::obj::unit::model::unit_model_db {
 public:
  static constexpr const char* ANI_NAME_RUN_READY = "run ready";

 protected:
  explicit unit_model_martin_mini(double in_origin_scale) : unit_model_db(in_origin_scale, true) {}
  bool ani_complete(const std::string& in_name) override;
};

}  // namespace vesk::obj::monster::ui::model
