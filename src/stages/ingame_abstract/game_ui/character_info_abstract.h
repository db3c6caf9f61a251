#pragma once
// The base of the battle's character bar: the row of slots along the bottom of the
// battle (the heroine first when the kind makes her slot, then the pets of the party
// that fights on the current stage, then one empty slot for each free place of that
// party), the bar's mode (-1 not set, 0 skill mode, 1 level-up mode) passed to every
// slot, the lock mode with its optional full-screen dark layer, and the lookups through
// which the battle reaches a slot. Kinds are made through their create(), which builds
// the slots and adds the listeners once the node exists.
#include <memory>
#include <vector>

#include "platform/core/event_dispatcher.h"
#include "ui/common/ui_sprite.h"

namespace vesk::platform {
class image;
}

namespace vesk::stages::ingame_abstract::game_ui {

class character_info_item_abstract;

class character_info_abstract : public ui::common::ui_sprite {
 public:
  using item_ptr = std::shared_ptr<character_info_item_abstract>;

  static constexpr int MODE_NONE = -1;
  static constexpr int MODE_SKILL = 0;
  static constexpr int MODE_LEVEL_UP = 1;
  static constexpr float PET_START_X = 130;
  static constexpr float PET_STEP_X = 104;

  ~character_info_abstract() override;

  // After a party change the slots are built anew in the current mode (without
  // animation); otherwise every slot is reset. False without slots.
  virtual bool reset();
  // Only in skill mode: the slot's remaining skill time.
  virtual bool set_remain_time(int in_unit_type, int in_unit_index, double in_seconds, bool in_is_using_skill);
  virtual bool set_dead(int in_unit_type, int in_unit_index);
  virtual bool set_unit_revival(int in_unit_type, int in_unit_index, double in_hp_ratio);
  // The slot of a unit, or null: the heroine's slot for any index of 0 or more, other
  // slots by type and index; a negative index finds nothing.
  virtual std::shared_ptr<platform::display_object> get_item(int in_unit_type, int in_unit_index) const;
  item_ptr find_item(int in_unit_type, int in_unit_index) const;
  // The lock mode's full-screen dark layer; once. Without it the bar never enters lock
  // mode.
  bool init_img_dark();
  // Turning lock mode on outside level-up mode first asks for level-up mode.
  bool set_lock_mode(bool in_on);
  // The scene's show and hide, with the sprite's fade.
  void set_visible_ui(bool in_visible);

  int mode() const { return mode_; }
  bool is_lock_mode() const { return is_lock_mode_; }
  bool is_party_changed() const { return is_party_changed_; }
  const std::vector<item_ptr>& item_vec() const { return item_vec_; }
  const std::shared_ptr<platform::image>& img_dark() const { return img_dark_; }

  void dispose() override;

 protected:
  character_info_abstract();

  // The kinds' create() calls it once: the slots, then the listeners.
  void construct();
  virtual void init();
  virtual bool add_event();
  virtual void remove_event();
  // The heroine's slot; none in the base.
  virtual bool init_item_hero() { return false; }
  // The slot of a party pet; none in the base.
  virtual item_ptr make_item_pet_exist(int /*in_pet_index*/) { return nullptr; }
  bool init_item_pet_empty(int in_count, float in_start_x, float in_step_x);
  bool init_item_vec_internal(const item_ptr& in_item, float in_x, float in_y);
  bool set_mode(int in_mode);
  std::weak_ptr<character_info_abstract> weak_self();

  std::vector<item_ptr> item_vec_;
  int mode_ = MODE_NONE;

 private:
  void init_items();
  void dispose_items();

  bool is_party_changed_ = false;
  bool is_lock_mode_ = false;
  std::shared_ptr<platform::image> img_dark_;
  bool did_add_event_ = false;
  std::vector<platform::listener_handle> listeners_;
  platform::listener_handle dark_listener_;
};

}  // namespace vesk::stages::ingame_abstract::game_ui
