/*
 * Passes each request for a decoration piece to the wiring slot, with a lambda that calls the
 * matching factory on one share. No piece is stored here, so a caller keeps the returned pointer
 * itself, and it has to handle null when no share answers.
 */
#include "obj/unit/deco/deco_parts.h"

#include <memory>

namespace vesk::obj::unit::deco {

namespace {
using deco_shares = ::vesk::logic::services::keyed_wiring_slot<deco_share>;
}  // namespace

std::shared_ptr<buff_marks> deco_parts::make_buff_marks() {
  return deco_shares::first_answer([](deco_share& in_part) { return in_part.make_buff_marks(); });
}

std::shared_ptr<speech_bubble> deco_parts::make_speech_bubble() {
  return deco_shares::first_answer([](deco_share& in_part) { return in_part.make_speech_bubble(); });
}

std::shared_ptr<magic_circle> deco_parts::make_magic_circle(double in_unit_width) {
  return deco_shares::first_answer([&](deco_share& in_part) { return in_part.make_magic_circle(in_unit_width); });
}

std::shared_ptr<equipment_subs> deco_parts::make_equipment_subs(const std::shared_ptr<unit>& in_owner) {
  return deco_shares::first_answer([&](deco_share& in_part) { return in_part.make_equipment_subs(in_owner); });
}

}  // namespace vesk::obj::unit::deco
