#pragma once
// The black slime (monster 19): its build order may carry a berserker probability;
// drawn once at construction, a berserker starts its berserker buff after loading and
// after every reset and revival.

#include "obj/monster/ui/monster.h"

namespace vesk::obj::monster::ui::type {

class monster_slime_black : public monster {
 public:
  explicit monster_slime_black(logic::data::monster_make_data in_make_data);
  bool reset() override;
  bool revival(double in_hp_ratio, bool in_is_show_notice) override;
  void dispose() override;
  bool is_use_berkerser_mode() const { return is_use_berkerser_mode_; }

 protected:
  void onLoadedArmatureSet(const platform::common_event& in_event) override;

 private:
  void start_berserker();
  bool is_use_berkerser_mode_ = false;
};

}  // namespace vesk::obj::monster::ui::type
