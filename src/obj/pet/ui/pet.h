#pragma once
// A pet on the battle field (either side) or on a screen: a unit of type 1 built from
// its pet_make_data and its row of the pet table, with stats from the pet stat build
// at the build's levels and star. Owned by its pet list.
// TODO: the pet battle unit's own brain, skills, equipment companions and special
// behaviours come with the pet battle unit; until then it fights as a plain unit.
#include <memory>

#include "obj/pet/logic/data/pet_make_data.h"
#include "obj/unit/unit.h"

namespace vesk::obj::pet::ui {

class pet : public ::vesk::obj::unit::unit {
 public:
  explicit pet(logic::data::pet_make_data in_make_data);

  bool reset() override;
  bool revival(double in_hp_ratio, bool in_is_show_notice) override;
  void dispose() override;
  int unit_type() const override { return 1; }
  const logic::data::pet_make_data* make_data() const { return make_data_.get(); }

 protected:
  bool init() override;
  void init_hp_gauge() override;
  void onLoadedArmatureSet(const platform::common_event& in_event) override;

 private:
  std::unique_ptr<logic::data::pet_make_data> make_data_;
};

}  // namespace vesk::obj::pet::ui
