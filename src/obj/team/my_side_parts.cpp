#include "obj/team/my_side_parts.h"

#include <map>
#include <memory>
#include <string>

#include "obj/unit/unit.h"
#include "obj/unit/unit_list.h"

namespace vesk::obj::team {

namespace {

std::map<std::string, std::shared_ptr<my_side_parts::part>>& my_shares() {
  static std::map<std::string, std::shared_ptr<my_side_parts::part>> instance;
  return instance;
}

// The first share's answer that is not empty (a null pointer, false).
template <class F>
auto first_share_answer(F&& in_ask) -> decltype(in_ask(std::declval<my_side_parts::part&>())) {
  // A copy: a share may join another kind while it answers.
  const auto shares = my_shares();
  for (const auto& [kind, share] : shares) {
    if (!share) continue;
    if (auto answer = in_ask(*share)) return answer;
  }
  return {};
}

}  // namespace

void my_side_parts::join(const std::string& in_kind, std::shared_ptr<part> in_part) {
  my_shares()[in_kind] = std::move(in_part);
}

std::shared_ptr<unit::unit_list> my_side_parts::make_unit_list(
    int in_unit_type, std::shared_ptr<platform::display_object_container> in_layer_sky,
    std::shared_ptr<platform::display_object_container> in_layer_ground, int in_team) {
  return first_share_answer(
      [&](part& in_share) { return in_share.make_unit_list(in_unit_type, in_layer_sky, in_layer_ground, in_team); });
}
std::shared_ptr<unit::unit> my_side_parts::make_hero(int in_team) {
  return first_share_answer([&](part& in_share) { return in_share.make_hero(in_team); });
}
bool my_side_parts::refresh_animal_list(unit::unit_list& in_list) {
  return first_share_answer([&](part& in_share) { return in_share.refresh_animal_list(in_list); });
}
bool my_side_parts::revival_momo(unit::unit_list& in_pet_list) {
  return first_share_answer([&](part& in_share) { return in_share.revival_momo(in_pet_list); });
}

}  // namespace vesk::obj::team
