#pragma once
// The special card's inside for the bolteron tower (dungeon 31, game type 10).
#include <cstdint>

#include "common_lib/popup/popup_enums.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_special/list/contents/contents_abstract.h"
#include "logic/game/game_enum.h"

namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_special::list::contents {

class contents_bolteron : public contents_abstract {
 public:
  // The window the enter button opens after the climb's last level: the return.
  static constexpr unsigned RETURN_OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_DUNGEON_BOLTERON_RETURN;
  // The name the dungeon window joins the enter button by, which a refused entry runs.
  static constexpr const char* RETURN_JOIN = "bolteron_return";
  // Whether the climb of in_dungeon_index is past its last level (level 50).
  static bool is_climb_done(int32_t in_dungeon_index);
  static std::shared_ptr<contents_bolteron> create(std::shared_ptr<platform::texture_atlas> in_atlas, item* in_owner,
                                                   int32_t in_dungeon_index);

 protected:
  using contents_abstract::contents_abstract;
  int game_type() const override { return ::vesk::logic::game::game_enum::GAME_TYPE_DUNGEON_BOLTERON; }
  uint32_t desc_key() const override;
  // The best level reached, as the tower's own screen counts it ("Lv.12/Lv.50").
  std::string best_text() const override;
  // A finished climb (above level 50) is not entered again: a replay would bank the last
  // level over and over. The return popup opens instead, through the window's join.
  bool refuse_enter() override;
};

}  // namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_special::list::contents
