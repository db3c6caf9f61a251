#pragma once
// A companion animal on the player's field: a unit of type 7 that never moves, is never
// targeted, has no gauge, skill or revival, and fights with an attack drawn from the
// heroine's stat times its owned attack ratio, plus its chosen buff and reached special
// abilities. Buff animals only stand as figures. Owned by its animal list.
#include <memory>
#include <vector>

#include "obj/animal/logic/data/animal_make_data.h"
#include "obj/unit/unit_kind.h"

namespace vesk::logic::ability {
class ability_stat_lv_data;
}

namespace vesk::obj::animal::ui {

class animal : public ::vesk::obj::unit::unit_kind {
 public:
  explicit animal(logic::data::animal_make_data in_make_data);

  bool reset() override;
  void dispose() override;
  int unit_type() const override { return 7; }
  const logic::data::animal_make_data* make_data() const { return make_data_.get(); }

 protected:
  bool init() override;
  void onLoadedArmatureSet(const platform::common_event& in_event) override;
  bool reset_stat();

 private:
  bool refresh_ability(int in_lv, const std::vector<::vesk::logic::ability::ability_stat_lv_data>& in_specials,
                       const ::vesk::logic::ability::ability_stat_data* in_default);

  std::unique_ptr<logic::data::animal_make_data> make_data_;
};

}  // namespace vesk::obj::animal::ui
