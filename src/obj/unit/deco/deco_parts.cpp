#include "obj/unit/deco/deco_parts.h"

#include <memory>

namespace vesk::obj::unit::deco {

std::shared_ptr<buff_marks> deco_parts::make_buff_marks() {
  return first_answer([](part& in_part) { return in_part.make_buff_marks(); });
}

std::shared_ptr<speech_bubble> deco_parts::make_speech_bubble() {
  return first_answer([](part& in_part) { return in_part.make_speech_bubble(); });
}

std::shared_ptr<magic_circle> deco_parts::make_magic_circle(double in_unit_width) {
  return first_answer([&](part& in_part) { return in_part.make_magic_circle(in_unit_width); });
}

std::shared_ptr<equipment_subs> deco_parts::make_equipment_subs(const std::shared_ptr<unit>& in_owner) {
  return first_answer([&](part& in_part) { return in_part.make_equipment_subs(in_owner); });
}

}  // namespace vesk::obj::unit::deco
