/*
 * Differs from the plain monster only in init_model, which fills model_ from unit_model_db in
 * place of the inherited step.
 */
#include "obj/monster/ui/type/monster_asmo.h"

#include "obj/unit/model/unit_model_db.h"

namespace vesk::obj::monster::ui::type {

monster_asmo::monster_asmo(logic::data::monster_make_data in_make_data) : monster(std::move(in_make_data)) {}

void monster_asmo::init_model(double in_origin_scale) {
  model_ = ::vesk::obj::unit::model::unit_model_db::create(in_origin_scale);
}

}  // namespace vesk::obj::monster::ui::type
