#pragma once
// The base of the big bosses: one enemy unit of type 4 (unit id 2000) made of a body and
// parts (hands or a head, ids 2001, 2002, ...). The body holds the one hp pool, the
// stats, the attack, the skill and the unique abilities; the parts are what the player's
// units find and hit, and every hit on a part is charged to the body. The body's hp is
// shown in the stage's boss gauge. Body and parts load as one and send "loaded" once.
// Kinds place the body, make the parts and fill the hooks.
#include <memory>
#include <vector>

#include "logic/battle/monster_typed.h"
#include "obj/monster_big/logic/data/monster_big_layer_data.h"
#include "obj/unit/unit_kind.h"

namespace vesk::obj::monster_big::ui::part {
class monster_big_obj;
}

namespace vesk::obj::monster_big::ui {

namespace util {
class util_monster_big;
}

class monster_big : public ::vesk::obj::unit::unit_kind, public ::vesk::logic::battle::monster_typed {
 public:
  using part_ptr = std::shared_ptr<::vesk::obj::monster_big::ui::part::monster_big_obj>;
  static constexpr int DEFAULT_ID = 2000;
  static constexpr int ABILITY_UNIQUE_TRIGGER = 157;

  monster_big(int in_index, logic::data::monster_big_layer_data in_layer_data, int in_lv, bool in_is_for_ui);
  ~monster_big() override;

  bool update(double in_elapsed, bool in_need_update_cooltime) override;
  bool set_flat() override { return false; }
  bool reset() override;
  bool start_move() override;
  bool set_idle() override;
  bool set_hurt(bool) override { return false; }
  bool set_dead() override;
  bool ani_tint(unsigned in_color, double in_duration, double in_value, bool in_is_force, bool in_is_restore,
                bool in_is_reset_after) override;
  bool hide(bool in_use_tween = false) override;
  bool reset_target() override;
  void dispose() override;
  bool sub_hp(double in_value) override;
  bool is_hurt_enable() const override;
  bool is_boss() const override { return true; }
  int unit_type() const override { return 4; }

  // The kind counts the body as one load, adds the body to the body layer (which runs
  // init and makes the parts) and each part to the part layer; the base does nothing.
  virtual bool add_child_reserved_units() { return false; }
  virtual bool set_sleep() { return false; }
  virtual bool add_pos_x(double) { return false; }
  // Body and every part shifted by dx; a shift of 0 answers false.
  bool move(double in_dx);
  bool show_items(bool in_use_tween);
  bool hide_items(bool in_use_tween);
  // The part layer takes the part (running its init) and the parts vector appends it.
  bool add_child(const std::shared_ptr<platform::display_object_container>& in_layer, const part_ptr& in_part);
  part_ptr get_obj_using_id(int in_id) const;
  // The unique ability for where the player's units stand: one of the kind's ids for the
  // halves holding a unit that can be hurt, drawn at random; -1 when none.
  int get_ability_type();
  // Shows every part without a fade when any is hidden.
  bool check_items_ready();
  bool reset_obj_pos();

  const std::vector<part_ptr>& items() const { return items_; }
  bool need_dispose() const { return need_dispose_; }
  int type() const { return type_; }
  int monster_type() const override { return type_; }
  bool is_items_hide() const;
  int ability_type() const { return ability_type_; }

 protected:
  bool init() override;
  bool cooltime_end(int in_type, int in_id) override;
  bool reset_model_scale() override;
  bool add_model_event() override;
  bool remove_model_event() override;
  void onLoadedArmatureSet(const platform::common_event& in_event) override;
  bool set_model_dir(int in_default_dir, int in_dir) override;

  void add_loading_items_count() { ++loading_items_count_; }
  void sub_loading_items_count();
  void onLoadedObj(const platform::common_event& in_event);
  virtual void onUniqueAbility(const platform::common_event&) {}
  void onUniqueAbilityEnd(const platform::common_event& in_event);
  void reset_last_item_id() { item_last_id_ = DEFAULT_ID; }
  // Makes one part with the next part id at its home position, counted as one load.
  template <class P>
  std::shared_ptr<P> make_item(int in_part_index, double in_x, double in_y);
  virtual void add_ability_side_right(std::vector<int>&) {}
  virtual void add_ability_side_left(std::vector<int>&) {}
  // Counts the body as one load and adds it to the body layer, then every part to the
  // part layer: what the kinds' add_child_reserved_units do.
  bool add_body_and_items();

  logic::data::monster_big_layer_data layer_data_;
  int type_ = -1;
  int item_last_id_ = DEFAULT_ID;
  int item_default_id_ = DEFAULT_ID;
  bool need_dispose_ = false;
  int ability_type_ = -1;
  int loading_items_count_ = 0;
  std::vector<part_ptr> items_;
  std::unique_ptr<util::util_monster_big> util_monster_big_;
  int temp_lv_ = -1;

  // The boss counts the part's "loaded" report.
  void listen_item_loaded(const part_ptr& in_part);

 private:
  std::vector<platform::listener_handle> item_listeners_;
  std::vector<platform::listener_handle> unique_ability_listeners_;
};

template <class P>
std::shared_ptr<P> monster_big::make_item(int in_part_index, double in_x, double in_y) {
  auto self = std::static_pointer_cast<monster_big>(shared_unit());
  ++item_last_id_;
  auto part = std::make_shared<P>(in_part_index, item_last_id_, team_, false, self);
  add_loading_items_count();
  listen_item_loaded(part);
  part->set_origin_pos(in_x, in_y);
  items_.push_back(part);
  return part;
}

}  // namespace vesk::obj::monster_big::ui
