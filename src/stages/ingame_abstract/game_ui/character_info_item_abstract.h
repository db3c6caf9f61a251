#pragma once
// One slot of the battle character bar: its background (the touch area), the unit
// picture, the level text and a dark layer over it (the slot is grey while that layer
// shows). An enabled slot stands raised and acts on touches; a disabled one is lowered
// to its place in the row. The kinds fill the hooks they need; the bar owns the slot and
// the slot reads the bar's mode and lock mode back through a weak reference.
#include <memory>
#include <string>

#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class text_field;
class texture;
}  // namespace vesk::platform
namespace vesk::ui::common::pic {
class pic;
}

namespace vesk::stages::ingame_abstract::game_ui {

class character_info_abstract;

class character_info_item_abstract : public platform::display_object_container {
 public:
  static constexpr int UNIT_TYPE_EMPTY = -1;
  static constexpr int UNIT_TYPE_HERO = 0;
  static constexpr int UNIT_TYPE_PET = 1;
  // How far an enabled slot stands above its place in the row.
  static constexpr float RAISE_Y = 23;

  ~character_info_item_abstract() override;

  virtual bool set_skill_remain_time(double /*in_remain*/, bool /*in_is_using_skill*/) { return false; }
  virtual bool set_dead() { return false; }
  virtual bool set_revival() { return false; }
  virtual bool set_mode(int /*in_mode*/, bool /*in_is_animate*/) { return false; }
  virtual bool set_visible_mode_skill(bool /*in_visible*/) { return false; }
  virtual bool set_mode_skill() { return false; }
  // The level-up cost refreshed; true.
  virtual bool reset();
  virtual bool level_up(bool /*in_need_show_notice*/, bool /*in_is_level_up_all*/) { return false; }
  virtual bool reset_level_up_continuity_count() { return false; }
  virtual bool refresh_level_up_cost() { return false; }
  virtual bool set_lv() { return false; }
  virtual bool set_lock_mode(bool /*in_on*/) { return false; }
  // The level text, then the level-up cost; true.
  virtual bool refresh_level();

  // The enabled rule: a slot showing its level-up panel whose unit cannot be levelled
  // turns grey and disabled whatever is asked.
  virtual void set_enabled(bool in_enabled);
  bool is_touch_enable() const { return is_touch_enable_; }
  void reset_filter();
  void set_gray_filter();
  bool is_gray() const;

  int unit_type() const { return unit_type_; }
  int unit_index() const { return unit_index_; }
  // The bar's mode; -1 without bar.
  virtual int mode() const;
  bool is_lock_mode() const;
  virtual bool is_level_up_mode_current_item() const { return false; }
  virtual bool is_level_up_enable() const { return false; }

  const std::shared_ptr<platform::image>& img_bg() const { return img_bg_; }
  const std::shared_ptr<ui::common::pic::pic>& pic() const { return pic_; }
  const std::shared_ptr<platform::text_field>& txt_lv() const { return txt_lv_; }
  // The heroine's name over her picture while her portrait is a stand-in; null otherwise.
  const std::shared_ptr<platform::text_field>& txt_name() const { return txt_name_; }

  void dispose() override;

 protected:
  character_info_item_abstract(int in_unit_type, int in_unit_index, std::weak_ptr<character_info_abstract> in_owner);

  // init, then set_info: the kinds' create() runs it once the node exists.
  void construct();
  virtual void init() {}
  virtual void init_star() {}
  virtual bool set_info() { return false; }
  void init_bg();
  virtual void on_touch(const platform::common_event& /*in_event*/) {}
  virtual void on_click() {}
  void init_text_lv();
  void init_pic();
  void init_gray_filter();
  void refresh_img_dark_layer();
  bool set_pic(const std::shared_ptr<platform::texture>& in_texture);
  // The heroine's slot of either bar: her table data and record must exist; then her
  // picture, her level text and the slot disabled. Without the portrait's art her name
  // is written small over the stand-in, so the slot still reads as hers.
  bool set_info_hero();
  // Writes in_name small along the top of the picture while in_tex is a stand-in or
  // missing, so that the slot reads as whose it is.
  void set_name_on_stand_in(const std::shared_ptr<platform::texture>& in_tex, const std::string& in_name);
  bool set_lv_internal(int in_lv, int in_reinforcement_lv);
  virtual std::string str_lv(int /*in_lv*/, int /*in_reinforcement_lv*/) const { return ""; }
  // Pet 42 shows its dual picture while the dual form is enabled; every other slot the
  // texture given.
  std::shared_ptr<platform::texture> get_profile_tex(std::shared_ptr<platform::texture> in_default) const;
  std::shared_ptr<character_info_abstract> owner() const { return owner_.lock(); }

  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::image> img_dark_;
  std::shared_ptr<ui::common::pic::pic> pic_;
  std::shared_ptr<platform::text_field> txt_lv_;
  std::shared_ptr<platform::text_field> txt_name_;
  int unit_type_ = UNIT_TYPE_EMPTY;
  int unit_index_ = -1;
  bool is_touch_enable_ = true;

 private:
  std::weak_ptr<character_info_abstract> owner_;
  platform::listener_handle touch_listener_;
};

}  // namespace vesk::stages::ingame_abstract::game_ui
