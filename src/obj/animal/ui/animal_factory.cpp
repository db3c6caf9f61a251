/*
 * Chooses the animal class for a build order by its index and creates it as a display node.
 */
#include "obj/animal/ui/animal_factory.h"

#include "obj/animal/logic/data/animal_enum.h"
#include "obj/animal/ui/type/animal_active.h"
#include "obj/animal/ui/type/animal_buff.h"
#include "obj/animal/ui/type/animal_tap_dragon.h"
#include "platform/display/display_object.h"

namespace vesk::obj::animal::ui {

std::shared_ptr<animal> animal_factory::make(const logic::data::animal_make_data* in_data) const {
  if (!in_data || in_data->index() < 0) return nullptr;
  using e = logic::data::animal_enum;
  switch (in_data->index()) {
    case e::INDEX_SPI:
      return platform::make_node<type::animal_tap_dragon>(*in_data);
    case e::INDEX_LAMPA:
    case e::INDEX_BRAI:
    case e::INDEX_COIN:
    case e::INDEX_KUKU:
    case e::INDEX_JOEL:
      return platform::make_node<type::animal_buff>(*in_data);
    // Any other non-negative index becomes an attacking animal, so a new buff animal has to be
    // added to the cases above or it will be built as the wrong class.
    default:
      return platform::make_node<type::animal_active>(*in_data);
  }
}

}  // namespace vesk::obj::animal::ui
