#pragma once
// The equipment album popup (kind 121): a tab bar over the page overview (tab 0) and the
// catalogue of every equipment kind (tab 1). Shown with the tab to open (an int) or
// nothing for the overview. An item change heard while one page is shown makes the other
// page refresh when it is selected next. Built on each show, disposed after hiding.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/ui/screen_popup.h"

namespace vesk::contents::equipment::ui::album {

class album_part;
namespace tab {
class tab_list;
}

class equipment_album : public screen_popup {
 public:
  static constexpr double WIDTH = 1180;
  static constexpr double HEIGHT = 680;
  // The window a page's slot opens, the page popup (kind 123) at the slot's kind, and the
  // name the album joins the slots by, which their taps run.
  static constexpr unsigned SLOT_OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_EQUIPMENT_BRIEF_ALBUM_WITH_ARROW;
  static constexpr const char* SLOT_JOIN = "album_slot";
  // The window a catalogue cell opens, the album item popup (kind 122) of the cell's album
  // entry, and the name the album joins the cells by, which their taps run.
  static constexpr unsigned CELL_OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_EQUIPMENT_BRIEF_ALBUM;
  static constexpr const char* CELL_JOIN = "album_cell";

  equipment_album(int in_type, bool in_is_auto_remove);
  bool show(const std::any& in_arg = {}) override;
  bool hide(bool in_use_tween = true) override;
  void dispose() override;

  const std::shared_ptr<tab::tab_list>& tabs() const { return tab_list_; }
  std::shared_ptr<album_part> part(int in_tab) const;
  const std::shared_ptr<album_part>& current_part() const { return current_part_; }
  int tab_to_open() const { return tab_to_open_; }
  bool need_refresh() const { return need_refresh_; }
  // The page and kind of the slot tapped last (-1: none yet), which the slots' join gives
  // the page popup.
  void set_tapped_slot(int32_t in_page_index, int32_t in_equipment_index) {
    tapped_page_ = in_page_index;
    tapped_equipment_ = in_equipment_index;
  }
  // The album index of the catalogue cell tapped last (-1: none yet), which the cells' join
  // gives the album item popup.
  void set_tapped_cell(int32_t in_album_index) { tapped_cell_ = in_album_index; }

 protected:
  void init_contents() override;
  bool refresh() override;

 private:
  void on_select(int in_tab);
  void join_openers();

  int tab_to_open_ = -1;
  bool need_refresh_ = false;
  int32_t tapped_page_ = -1;
  int32_t tapped_equipment_ = -1;
  int32_t tapped_cell_ = -1;
  std::shared_ptr<tab::tab_list> tab_list_;
  std::map<int, std::shared_ptr<album_part>> parts_;
  std::shared_ptr<album_part> current_part_;
  std::vector<platform::listener_handle> child_listeners_;
  platform::listener_handle item_listener_;
};

}  // namespace vesk::contents::equipment::ui::album
