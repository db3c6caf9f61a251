#pragma once
// The heroine's skeletal model: builds her dressing body for her side and equipment
// set. Its skeleton is not handed to the stage's loader queue, so closing a stage does
// not release it with the stage's skeletons. Owned by the heroine unit.
#include <memory>

#include "obj/unit/model/unit_model_db.h"

namespace vesk::obj::hero::ui {

class unit_model_hero : public ::vesk::obj::unit::model::unit_model_db {
 public:
  static std::shared_ptr<unit_model_hero> create(double in_origin_scale, int in_team, int in_equipment_set_index);

  bool clear(bool in_is_remove_from_cache) override;

  int team() const { return team_; }
  int equipment_set_index() const { return equipment_set_index_; }

  unit_model_hero(double in_origin_scale, int in_team, int in_equipment_set_index);

 protected:
  std::unique_ptr<::vesk::obj::unit::model::body_unit> make_body(int in_unit_type) override;

 private:
  int team_ = -1;
  int equipment_set_index_ = -1;
};

}  // namespace vesk::obj::hero::ui
