#pragma once
// The developer equipment catalogue (kind 1002): four tabs of equipment types over a
// grid of every record of the chosen type, beside a strip with the heroine model that
// puts on the tapped item. Registered with the popup factory; no screen opens it. A tap
// outside does not close it. No show argument; every show selects the weapons.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "contents/equipment/ui/common/catalogue_popup.h"

namespace vesk::obj::hero::ui {
class hero;
}

namespace vesk::contents::equipment::ui::album_debug {

namespace tab {
class tab_list;
}

class equipment_album_debug : public common::catalogue_popup {
 public:
  static constexpr double MODEL_WIDTH = 300;
  // The join of a cell, which opens the tapped record's brief, no item held.
  static constexpr const char* CELL_JOIN = "album_debug_cell";

  equipment_album_debug(int in_type, bool in_is_auto_remove);
  bool show(const std::any& in_arg = {}) override;
  bool hide(bool in_use_tween = true) override;
  void dispose() override;

  const std::shared_ptr<tab::tab_list>& tabs() const { return tab_list_; }
  int32_t shown_type() const { return shown_type_; }
  // The heroine of the active loadout, made for screens, standing in the strip.
  const std::shared_ptr<::vesk::obj::hero::ui::hero>& model() const { return model_; }
  // "show_overview_in_model": true when the model was dressed in the record.
  bool show_overview_in_model(int32_t in_equipment_index);
  // The record of the cell tapped last, which the cell's join gives the brief.
  void set_tapped_cell(int32_t in_equipment_index) { tapped_cell_ = in_equipment_index; }

 protected:
  void init_contents() override;

 private:
  void on_select(int in_tab);

  int32_t shown_type_ = -1;
  int32_t tapped_cell_ = -1;
  std::shared_ptr<tab::tab_list> tab_list_;
  std::shared_ptr<platform::image> img_model_;
  std::shared_ptr<::vesk::obj::hero::ui::hero> model_;
  std::vector<platform::listener_handle> child_listeners_;
  platform::listener_handle overview_listener_;
};

}  // namespace vesk::contents::equipment::ui::album_debug
