#pragma once
// The dwarfs (monsters 33, 34, 72): a summoned dwarf may draw attacks (agro) and raise
// the defence of every other live unit of its side (buff id 9991) until it dies.
#include "obj/monster/ui/monster.h"

namespace vesk::obj::monster::ui::type {

class monster_dwarf : public monster {
 public:
  explicit monster_dwarf(logic::data::monster_make_data in_make_data);
  void dispose() override;
  bool has_agro() const { return has_agro_; }
  double add_def_all_ratio() const { return add_def_all_ratio_; }

 protected:
  void init_model(double in_origin_scale) override;
  bool refresh_ability(const logic::data::monster_data& in_row) override;
  bool set_dead() override;

 private:
  bool has_agro_ = false;
  double add_def_all_ratio_ = 0;
};

}  // namespace vesk::obj::monster::ui::type
