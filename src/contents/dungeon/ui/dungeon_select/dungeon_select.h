#pragma once
// The dungeon selection popup (kind 51): a bar of four tabs over one page per tab
// (infinity tower, normal dungeons, special dungeons, expeditions). Disposed after every
// hide and built anew on the next show, so each opening starts on the requested tab
// (tab 0 without one). Owned by the popup manager.
#include <cstdint>
#include <memory>

#include "contents/dungeon/ui/dungeon_select/tab_list.h"
#include "ui/common/tab/tab_window.h"

namespace vesk::contents::dungeon::ui::dungeon_select {

class dungeon_select : public ::vesk::ui::common::tab::tab_window<tab_list> {
 public:
  static constexpr double WIDTH = 1170;
  static constexpr double HEIGHT = 690;

  dungeon_select(int in_type, bool in_is_auto_remove);

  // The dungeon whose party box was tapped last (-1: none yet), which the joins of the
  // pages' party buttons give the party window.
  int32_t tapped_party() const { return tapped_party_; }
  void set_tapped_party(int32_t in_dungeon_index) { tapped_party_ = in_dungeon_index; }

  void dispose() override;

 protected:
  void init() override;
  void init_contents() override;
  void complete_init() override;

 private:
  // Joins the pages' buttons that open windows: the tower's berry rows, the party change
  // of the tower and of every card (each refused while the dungeon's expedition runs), the
  // time attack card's reward table and the bolteron card's return after its last level.
  void join_openers();

  std::shared_ptr<platform::image> img_tab_line_;
  std::shared_ptr<platform::text_field> txt_note_;
  int32_t tapped_party_ = -1;
};

}  // namespace vesk::contents::dungeon::ui::dungeon_select
