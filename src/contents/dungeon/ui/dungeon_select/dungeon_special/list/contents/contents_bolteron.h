#pragma once
// The special card's inside for the bolteron tower (dungeon 31, game type 10).
#include "contents/dungeon/ui/dungeon_select/dungeon_special/list/contents/contents_abstract.h"
#include "logic/game/game_enum.h"

namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_special::list::contents {

class contents_bolteron : public contents_abstract {
 public:
  static std::shared_ptr<contents_bolteron> create(std::shared_ptr<platform::texture_atlas> in_atlas, item* in_owner,
                                                   int32_t in_dungeon_index);

 protected:
  using contents_abstract::contents_abstract;
  int game_type() const override { return ::vesk::logic::game::game_enum::GAME_TYPE_DUNGEON_BOLTERON; }
  uint32_t desc_key() const override;
  // The best level reached, as the tower's own screen counts it ("Lv.12/Lv.50").
  std::string best_text() const override;
  // A finished climb (above level 50) is not entered again: a replay would bank the last
  // level over and over. The return popup opens instead.
  bool refuse_enter() override;
};

}  // namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_special::list::contents
