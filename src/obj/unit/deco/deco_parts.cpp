#include "obj/unit/deco/deco_parts.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace vesk::obj::unit::deco {

namespace {

std::map<std::string, std::shared_ptr<deco_parts::part>>& deco_shares() {
  static std::map<std::string, std::shared_ptr<deco_parts::part>> instance;
  return instance;
}

// The first share's answer, in the order of the kinds' names.
template <class F>
auto first_made(F&& in_make) -> decltype(in_make(std::declval<deco_parts::part&>())) {
  for (const auto& [kind, share] : deco_shares()) {
    (void)kind;
    if (!share) continue;
    if (auto made = in_make(*share)) return made;
  }
  return nullptr;
}

}  // namespace

void deco_parts::join(const std::string& in_kind, std::shared_ptr<part> in_part) {
  deco_shares()[in_kind] = std::move(in_part);
}

std::shared_ptr<buff_marks> deco_parts::make_buff_marks() {
  return first_made([](part& in_part) { return in_part.make_buff_marks(); });
}

std::shared_ptr<speech_bubble> deco_parts::make_speech_bubble() {
  return first_made([](part& in_part) { return in_part.make_speech_bubble(); });
}

std::shared_ptr<magic_circle> deco_parts::make_magic_circle(double in_unit_width) {
  return first_made([&](part& in_part) { return in_part.make_magic_circle(in_unit_width); });
}

std::shared_ptr<equipment_subs> deco_parts::make_equipment_subs(const std::shared_ptr<unit>& in_owner) {
  return first_made([&](part& in_part) { return in_part.make_equipment_subs(in_owner); });
}

}  // namespace vesk::obj::unit::deco
