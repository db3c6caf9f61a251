#pragma once
// The heroine's skeletal body: dresses her bones with the worn weapon, shield and armour
// of one of her equipment sets, or with her costume in place of the armour. Side 2 (a
// PvP opponent) wears the opponent's record and sets. Rings never change the body.
// Owned by the heroine's model.
#include "obj/unit/model/body_hero_type.h"

namespace vesk::obj::hero::ui {

class body : public ::vesk::obj::unit::model::body_hero_type {
 public:
  static constexpr const char* ANI_NAME_EQUIP = "equip";

  // Dresses itself (nothing excepted) and plays the idle animation.
  body(::vesk::ui::util::skeleton::armature_base_set* in_set, platform::skeleton_factory* in_factory,
       complete_fn in_callback, int in_team, int in_equipment_set_index);

  bool ani_equip() override;
  // Every bone back to its default, then every part but the one of the excepted
  // equipment type dressed from the set (a costume in place of the armour).
  bool reset_equip(int in_except_equipment_type, int in_equipment_set_index) override;
  bool refresh_equipment(int in_inventory_index) override;
  // Dresses a given item, worn or not (the hero card's preview of a touched item), with
  // its base record's dress; false for an item without a record or a dress.
  bool refresh_equipment_using_info(const ::vesk::logic::services::equipment_service::owned_item& in_item) override;

  int team() const { return team_; }
  int equipment_set_index() const { return equipment_set_index_; }

 private:
  int team_ = -1;
  int equipment_set_index_ = -1;
};

}  // namespace vesk::obj::hero::ui
