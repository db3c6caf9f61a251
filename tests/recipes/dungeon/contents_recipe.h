#pragma once
// The side-dungeon card of the side-dungeon recipe: the special list's card inside for
// ID_DUNGEON_RECIPE, which enters it by its game type; its line counts the dungeon's plays.
#include "contents/dungeon/ui/dungeon_select/dungeon_special/list/contents/contents_abstract.h"

namespace vesk::test::recipes::dungeon {

class contents_recipe
    : public contents::dungeon::ui::dungeon_select::dungeon_special::list::contents::contents_abstract {
 public:
  static std::shared_ptr<contents_recipe> create(
      std::shared_ptr<platform::texture_atlas> in_atlas,
      contents::dungeon::ui::dungeon_select::dungeon_special::list::item* in_owner, int32_t in_dungeon_index);

 protected:
  using contents_abstract::contents_abstract;
  int game_type() const override;
  uint32_t desc_key() const override;
  std::string best_text() const override;
};

}  // namespace vesk::test::recipes::dungeon
