#pragma once
// The tower's floor backgrounds: four strips stacked one floor apart (prev, normal,
// high, sub), reused for every floor of a visit (see floor_strip_list). The base's
// single sideways-scrolling strip is not used. Owned by the tower's background layer.
#include <memory>

#include "stages/dungeon_infinity_tower/util/floor_strips.h"
#include "stages/ingame_abstract/bg/bg_list_abstract.h"

namespace vesk::stages::dungeon_infinity_tower::bg {

class bg_list : public util::floor_strip_list<ingame_abstract::bg::bg_list_abstract> {
 public:
  static std::shared_ptr<bg_list> create() { return platform::make_node<bg_list>(); }
  ~bg_list() override;

 protected:
  bg_list();
  util::floor_strips::strip_ptr make_strip(int in_type) override;
};

}  // namespace vesk::stages::dungeon_infinity_tower::bg
