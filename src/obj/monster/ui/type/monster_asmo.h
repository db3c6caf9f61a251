#pragma once
// Asmo (monster 48): an ordinary monster on a skeletal model of its own.

#include "obj/monster/ui/monster.h"

namespace vesk::obj::monster::ui::type {

class monster_asmo : public monster {
 public:
  explicit monster_asmo(logic::data::monster_make_data in_make_data);

 protected:
  void init_model(double in_origin_scale) override;
};

}  // namespace vesk::obj::monster::ui::type
