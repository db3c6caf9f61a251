#pragma once
// The equipment management panel beside the heroine's card in the hero management
// windows: an upper area with the item detail or the recipe detail (at most one shown)
// and a lower area with the tab bar over the item inventory of one equipment type or the
// recipe page. It follows the equipment events to keep both areas current and answers
// the equipment tutorials' pointing requests. The window owns it and builds its lists
// (init_etc) once its layout is done; equipment_manage and equipment_manage_pvp choose
// the loadout and whether the recipe tab exists.
#include <cstdint>
#include <memory>
#include <vector>

#include "contents/equipment/ui/hero/hero_manage/equipment_panel.h"
#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class button;
class image;
class text_field;
class texture_atlas;
}  // namespace vesk::platform

namespace vesk::contents::equipment::ui::equipment_manage {

namespace tab {
class tab_list;
}
namespace detail {
class detail;
}
namespace deck_detail {
class deck_detail;
}
namespace inventory {
class inventory;
}
namespace deck_inventory {
class deck_inventory;
}

class equipment_manage_abstract : public platform::display_object_container, public hero::hero_manage::equipment_panel {
 public:
  static constexpr const char* EVENT_HIDE = equipment_panel::EVENT_HIDE;
  static constexpr double WIDTH = 640;
  static constexpr double HEIGHT = 760;
  static constexpr double UPPER_Y = 44;
  static constexpr double UPPER_HEIGHT = 390;
  static constexpr double TAB_Y = UPPER_Y + UPPER_HEIGHT + 8;
  static constexpr double LOWER_Y = TAB_Y + 40;
  static constexpr double INNER_X = 20;
  // Tutorial pointing requests the panel answers.
  static constexpr int STATE_FIND_CLOSE_BTN = 30;
  static constexpr int STATE_FIND_REINFORCEMENT_BTN = 36;
  static constexpr int STATE_FIND_SLOT = 41;
  static constexpr int STATE_FIND_EQUIP_BTN = 42;
  static constexpr int STATE_FIND_DISASSEMBLE_BTN = 49;
  static constexpr int TUTORIAL_REWARD_BOX = 6;
  static constexpr int TUTORIAL_EQUIPMENT = 13;

  std::shared_ptr<platform::display_object_container> node() override;
  // Builds both lists, once; the window calls it after its own layout.
  void init_etc() override;
  // The nominal width, whatever the size of the stand-in pictures.
  double width() const override { return WIDTH; }
  double height() const override { return HEIGHT; }
  // Selects the weapon tab as if touched; false without a tab bar.
  bool reset_tab() override;
  bool show_detail(int32_t in_inventory_index) override;
  bool select(int32_t in_inventory_index);
  bool unselect_inven() override;
  void show();
  void hide();
  void dispose() override;

  // The selected tab's equipment type; -1 for the recipe tab or no selection.
  int32_t current_equipment_type() const;
  bool use_make() const { return use_make_; }
  int32_t equipment_set_index() const { return equipment_set_index_; }
  bool is_listening() const { return did_add_event_; }
  const std::shared_ptr<tab::tab_list>& tab_list() const { return tab_list_; }
  const std::shared_ptr<detail::detail>& item_detail() const { return detail_; }
  const std::shared_ptr<deck_detail::deck_detail>& recipe_detail() const { return deck_detail_; }
  const std::shared_ptr<inventory::inventory>& item_inventory() const { return inventory_; }
  const std::shared_ptr<deck_inventory::deck_inventory>& recipe_inventory() const { return deck_inventory_; }
  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }

  // What the close button does.
  void on_close();

 protected:
  equipment_manage_abstract() = default;
  void construct(const std::shared_ptr<platform::texture_atlas>& in_atlas, bool in_use_make,
                 int32_t in_equipment_set_index);

 private:
  bool add_event();
  bool remove_event();
  void on_select_tab(int in_tab);
  void on_show_deck_detail(int32_t in_make_index);
  void on_equip(int32_t in_part, int32_t in_inventory_index);
  void on_refresh_item(int32_t in_inventory_index);
  void on_refresh_all();
  void on_tutorial_state(int in_type, int32_t in_additional_info);
  void show_recipe_detail_only();

  std::shared_ptr<platform::texture_atlas> atlas_;
  bool use_make_ = true;
  int32_t equipment_set_index_ = -1;
  bool did_add_event_ = false;
  std::vector<std::shared_ptr<platform::image>> plates_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::button> btn_close_;
  std::shared_ptr<tab::tab_list> tab_list_;
  std::shared_ptr<detail::detail> detail_;
  std::shared_ptr<deck_detail::deck_detail> deck_detail_;
  std::shared_ptr<inventory::inventory> inventory_;
  std::shared_ptr<deck_inventory::deck_inventory> deck_inventory_;
  platform::listener_handle tab_listener_;
  std::vector<platform::listener_handle> listeners_;
};

// The panel of popup 31: the loadout in use, with the recipe tab.
class equipment_manage : public equipment_manage_abstract {
 public:
  static std::shared_ptr<equipment_manage> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);

 protected:
  equipment_manage() = default;
};

// The panel of popup 126: the loadout it is given (the PvP loadout 3), no recipe tab.
class equipment_manage_pvp : public equipment_manage_abstract {
 public:
  static std::shared_ptr<equipment_manage_pvp> create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                      int32_t in_equipment_set_index);

 protected:
  equipment_manage_pvp() = default;
};

}  // namespace vesk::contents::equipment::ui::equipment_manage
