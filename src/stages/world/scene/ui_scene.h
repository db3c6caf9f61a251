#pragma once
// The lobby's overlay: the profile plate with the party's damage per second, the lobby
// title, the rows of buff doll and animal buff icons, every lobby menu in its group,
// the option button and the start button. The world stage builds one per visit (hidden),
// resets it on every show, fades it in and out and disposes it with the lobby. Which
// menus exist and where they stand is decided once, when it is built.
#include <memory>
#include <vector>

#include "platform/core/event_dispatcher.h"
#include "ui/common/ui_sprite.h"

namespace vesk::platform {
class button;
class text_field;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::ui::common {
class profile;
}
namespace vesk::contents::buff_doll::ui {
class buff_doll_icon_group;
}
namespace vesk::contents::animal::ui {
class animal_buff_icon_group;
}
namespace vesk::stages::world::game_ui {
class btn_start;
namespace menu {
class menu_abstract;
}
}  // namespace vesk::stages::world::game_ui

namespace vesk::stages::world::scene {

class ui_scene : public ui::common::ui_sprite {
 public:
  static constexpr double ICON_POS_X_START = 105;
  static constexpr double ICON_POS_X_STEP = 55;
  static constexpr double ICON_POS_Y = 135;

  static std::shared_ptr<ui_scene> create();
  ~ui_scene() override;

  // Refreshes the damage line, the start button, every menu, both icon groups and the
  // icon row, then makes the scene visible (its alpha is the caller's fade). True.
  bool reset();
  // The start button's refresh; false without one.
  bool refresh_stage();
  // The first menu of that kind, in the order of making; none when there is none.
  game_ui::menu::menu_abstract* get_menu(unsigned in_type) const;
  // Lays out the period goods and rebirth buff counters and the buff doll icons.
  void refresh_icon_pos();
  void dispose() override;

  const std::shared_ptr<game_ui::btn_start>& btn_start() const { return btn_start_; }
  const std::vector<std::shared_ptr<game_ui::menu::menu_abstract>>& menus() const { return menu_vec_; }
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::shared_ptr<platform::button>& btn_option() const { return btn_option_; }
  const std::shared_ptr<ui::common::profile>& profile() const { return profile_; }
  const std::shared_ptr<contents::buff_doll::ui::buff_doll_icon_group>& buff_doll() const { return buff_doll_; }
  const std::shared_ptr<contents::animal::ui::animal_buff_icon_group>& animal_buff() const { return animal_buff_; }

 protected:
  ui_scene();

 private:
  void build();
  void init_profile();
  void init_title();
  void init_buff_icons();
  void init_menus();
  void init_option();
  void init_start();
  void add_event();
  void remove_event();

  std::shared_ptr<platform::text_field> txt_title_;
  std::vector<std::shared_ptr<game_ui::menu::menu_abstract>> menu_vec_;
  std::shared_ptr<platform::button> btn_option_;
  std::shared_ptr<game_ui::btn_start> btn_start_;
  std::shared_ptr<ui::common::profile> profile_;
  std::shared_ptr<contents::buff_doll::ui::buff_doll_icon_group> buff_doll_;
  std::shared_ptr<contents::animal::ui::animal_buff_icon_group> animal_buff_;
  platform::listener_handle icon_pos_listener_;
  bool did_add_event_ = false;
};

}  // namespace vesk::stages::world::scene
