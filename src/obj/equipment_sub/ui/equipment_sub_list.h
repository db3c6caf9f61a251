#pragma once
// The weapon companions of one unit, a display child of the unit (no touches). The
// owner fills it from the items it wears, advances the companions' cooldowns with its
// own battle time while alive, restarts them in its reset and disposes the list with
// itself. The owner is held weakly.
#include <memory>
#include <vector>

#include "obj/unit/deco/deco_parts.h"

namespace vesk::obj::unit {
class unit;
}

namespace vesk::obj::equipment_sub::ui {

class equipment_sub_factory;
class equipment_sub_item;

class equipment_sub_list : public ::vesk::obj::unit::deco::equipment_subs {
 public:
  static std::shared_ptr<equipment_sub_list> create(const std::shared_ptr<unit::unit>& in_owner);
  // The companions of a unit (null before its init, after clear_equipment_sub, or when
  // another kind made its list).
  static std::shared_ptr<equipment_sub_list> of(const unit::unit& in_unit);
  ~equipment_sub_list() override;

  // The companion of an equipment record; false without a record or companion.
  bool add_item(int in_equipment_index, double in_damage_add_ratio = 0) override;
  // False for -1, an index without a row, or one already in the list.
  bool add_item_using_index(int in_index, double in_damage_add_ratio = 0);
  bool update_cooltime(double in_elapsed) override;
  bool reset_cooltime() override;
  bool reset() override;
  void dispose() override;
  bool is_exist() const override { return !items_.empty(); }
  std::shared_ptr<unit::unit> owner() const { return owner_.lock(); }
  const std::vector<std::shared_ptr<equipment_sub_item>>& items() const { return items_; }

 protected:
  explicit equipment_sub_list(const std::shared_ptr<unit::unit>& in_owner);

 private:
  void clear_items();

  std::weak_ptr<unit::unit> owner_;
  std::vector<std::shared_ptr<equipment_sub_item>> items_;
  std::unique_ptr<equipment_sub_factory> factory_;
};

}  // namespace vesk::obj::equipment_sub::ui
