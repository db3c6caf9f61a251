#pragma once
// The special card's inside for the time attack (dungeon 33, game type 12).
#include "contents/dungeon/ui/dungeon_select/dungeon_special/list/contents/contents_abstract.h"

namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_special::list::contents {

class contents_time_attack : public contents_abstract {
 public:
  static std::shared_ptr<contents_time_attack> create(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas,
                                                      item* in_owner, int32_t in_dungeon_index);

 protected:
  using contents_abstract::contents_abstract;
  int game_type() const override { return 12; }
  uint32_t desc_key() const override;
};

}  // namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_special::list::contents
