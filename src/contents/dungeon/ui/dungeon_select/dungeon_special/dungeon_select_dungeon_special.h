#pragma once
// The special dungeons page (tab 2): the time attack and bolteron cards. Owned by the
// selection popup.
#include <memory>

#include "contents/dungeon/ui/dungeon_select/list_page_abstract.h"

namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_special {

class dungeon_select_dungeon_special : public list_page_abstract {
 public:
  static std::shared_ptr<dungeon_select_dungeon_special> create(int in_type,
                                                                std::shared_ptr<platform::texture_atlas> in_atlas);

 protected:
  dungeon_select_dungeon_special(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas)
      : list_page_abstract(in_type, std::move(in_atlas), 34, 500) {}
  std::shared_ptr<::vesk::ui::gpu::list::list> make_rows(
      const std::shared_ptr<platform::display_object_container>& in_viewport) override;
};

}  // namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_special
