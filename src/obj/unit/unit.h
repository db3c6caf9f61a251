#pragma once
// The base of every fighter on the battle field (heroine, pets, monsters, field
// objects, big bosses and their parts, animals). A display container that owns its
// brain (state machine, cooltimes, runtime data, stats), model, overhead and under-unit
// displays, decoration layer and companions; nearly every operation forwards to one of
// them and answers false (or a neutral value) when that part is missing. Owned by its
// unit list (or side, for the heroine) through a shared_ptr; anything that acts later
// holds a std::weak_ptr<unit> and checks it.
#include <memory>
#include <string>
#include <vector>

#include "platform/display/display_object_container.h"

namespace vesk::logic::ability {
class ability_container;
class ability_stat_data;
}  // namespace vesk::logic::ability

namespace vesk::platform {
class image;
class texture;
}  // namespace vesk::platform

namespace vesk::ui::effect {
class effect_tint;
class effect_bright;
}  // namespace vesk::ui::effect

namespace vesk::obj::unit {
namespace state {
class brain_abstract;
}
namespace stat {
class unit_stat;
}
namespace model {
class unit_model_abstract;
class util_model;
}  // namespace model
namespace ui {
class ui_scene;
class ui_btm_scene;
}  // namespace ui
namespace deco {
class deco_scene;
class equipment_subs;
}  // namespace deco
namespace attack {
class unit_attack_abstract;
}
namespace data {
class unit_data;
}
namespace info {
class unit_equipment_info;
}
namespace util {
using ::vesk::logic::ability::ability_container;
using ::vesk::logic::ability::ability_stat_data;
}  // namespace util

class unit : public platform::display_object_container {
 public:
  static constexpr const char* TAG = "unit";
  static constexpr const char* EVENT_TOUCH_UNIT = "event_touch_unit";
  static constexpr const char* EVENT_UNIT_DEAD_ING = "unit_dead_ing";

  ~unit() override;

  // Null (empty) once the last owner let go, e.g. while the unit is being destroyed.
  std::shared_ptr<unit> shared_unit() { return std::static_pointer_cast<unit>(weak_from_this().lock()); }
  std::weak_ptr<unit> weak_unit() { return shared_unit(); }

  // ---- Life cycle, model and displays ----
  virtual bool reset();
  virtual bool battle_start();
  bool reset_model(bool in_need_reset_scale);
  virtual bool show(bool in_use_tween = false);
  virtual bool hide(bool in_use_tween = false);
  // Stops every tween running on the unit itself (not on its model).
  bool kill_tween();
  bool set_tint(unsigned in_color, double in_value);
  virtual bool ani_tint(unsigned in_color, double in_duration, double in_value, bool in_is_force, bool in_is_restore,
                        bool in_is_reset_after);
  bool set_bright(double in_value);
  bool ani_bright(double in_duration, double in_value, bool in_is_force, bool in_is_restore);
  bool clear_effect_bright();
  void dispose() override;
  bool make_touch_img();
  bool remove_touch_event();
  bool show_bubble_msg(int in_type);
  bool clear_equipment_sub();
  // The unit's weapon companions (null before init and after clear_equipment_sub).
  const std::shared_ptr<::vesk::obj::unit::deco::equipment_subs>& equipment_sub_list() const {
    return equipment_sub_list_;
  }
  bool re_init_hp_gauge();
  bool refresh_hp_gauge_pos();
  virtual bool show_hp_gauge();
  bool hide_hp_gauge();
  bool set_normal_hp_gauge();
  bool set_poison_hp_gauge();
  bool print_stat();

  // ---- Actions and state requests ----
  virtual bool update(double in_elapsed, bool in_need_update_cooltime);
  bool attack_force();
  bool attack(const std::shared_ptr<unit>& in_target);
  virtual bool attack_state_end();
  bool add_attack_cooltime();
  virtual bool do_after_attack();
  virtual bool set_move();
  virtual bool start_move();
  virtual bool set_idle();
  bool set_idle_cooltime();
  bool set_stun();
  bool set_dazzle();
  virtual bool set_flat();
  bool set_flat_move();
  bool set_tornado_attack();
  virtual bool set_hurt(bool in_is_force);
  virtual bool set_dead();
  virtual bool set_dead_ani();
  bool set_state(int in_state_type, const void* in_must_be_current = nullptr);
  virtual bool do_after_hurt(const std::shared_ptr<unit>& in_attacker);
  bool dead(bool in_is_direct);
  virtual bool do_before_dead();
  virtual bool revival(double in_hp_ratio, bool in_is_show_notice);
  bool revival_hp(double in_hp_ratio);
  bool reset_after_revival();
  bool add_hp(double in_value);
  virtual bool sub_hp(double in_value);
  virtual bool refresh_hp_gauge();
  bool refresh_hp_gauge_using_hp(double in_hp, double in_max_hp);
  bool add_deal(double in_value);
  virtual bool set_dir(int in_dir);
  bool model_move(double in_x, double in_y, double in_duration, int in_after_move_kind, bool in_is_force);
  bool model_scale_y_ani(double in_value, double in_duration);
  bool set_loop_skill_point(bool in_is_loop);
  bool move_home(double in_elapsed, bool in_is_move_x, bool in_is_move_y, bool in_is_change_dir);
  bool set_home_pos(double in_x, double in_y, bool in_is_force);
  bool check_has_teleport();
  bool clocking();
  bool unclocking();
  virtual bool reset_target();
  virtual bool set_attack_target(const std::shared_ptr<unit>& in_target);
  int team_for_find_target() const;
  bool ani_idle();
  bool ani_walk();
  bool ani_run();
  bool ani_ready();
  virtual bool ani_attack_start();
  bool ani_attack_start_tuto();
  bool ani_skill_tuto();
  bool ani_hurt();
  bool ani_dead();
  bool ani_defence_ready();
  bool ani_equip();
  bool ani_using_name(const std::string& in_name);
  virtual bool set_fps(double in_fps);
  bool stop();

  // ---- Cooltimes, buffs and skills ----
  int add_cooltime(int in_type, double in_duration, bool in_is_buff_type, bool in_is_unique,
                   bool in_use_dispatch_1sec_passed, bool in_is_reset_force);
  bool is_exist_cooltime(int in_type) const;
  double get_remain_cooltime(int in_type) const;
  bool remove_cooltime(int in_type);
  bool update_cooltime(double in_elapsed, int in_type = -1);
  bool update_cooltime_buff(double in_elapsed);
  bool reset_cooltime();
  // The buff mark of a buff type on the overhead display (null when none).
  std::shared_ptr<platform::display_object> buff_get(int in_buff_type) const;
  bool buff_show(int in_buff_type);
  bool buff_hide(int in_buff_type);
  bool buff_shield_hurt();
  bool recover_status(int in_buff_type);
  bool reset_buff();
  bool reset_buff_all();
  int skill_cooltime() const;
  double get_cooltime_reduce_ratio() const;
  virtual int get_cooltime_reduce_sec() const { return 0; }
  virtual bool add_skill_cooltime(double in_sec = -1);
  bool check_add_ability_cooltime(const ::vesk::obj::unit::util::ability_stat_data* in_ability);
  virtual bool set_skill_state(bool in_is_force = false);
  virtual bool ani_skill();
  virtual bool use_skill();
  virtual bool check_use_skill() { return false; }
  virtual bool check_use_character_unique_ability() { return false; }
  // One damage-over-time tick from the source stored in the runtime data.
  bool hurt_using_buff_skill();

  // ---- Identity and geometry ----
  int id() const { return id_; }
  void set_id(int in_id) { id_ = in_id; }
  int index() const { return index_; }
  int team() const { return team_; }
  void set_team(int in_team) { team_ = in_team; }
  int make_type() const { return make_type_; }
  int maker_id() const { return maker_id_; }
  double live_duration() const { return live_duration_; }
  // Hides display_object::name(): the brain's name, "" without a brain.
  std::string name() const;
  int name_sub_type() const;
  virtual int unit_type() const { return -1; }
  int unit_sub_type() const;
  int lv() const;
  int reinforcement_lv() const;
  int transcedence_lv() const;
  int star() const;
  int range() const;
  double range_offset() const;
  int pos_type() const;
  int pos_type_origin() const;
  int attack_type() const;
  int target_id() const;
  int target_dir() const;
  // The direction the model is drawn in (runtime data); -1 without one.
  int default_dir() const;
  ::vesk::obj::unit::state::brain_abstract* brain() const { return brain_.get(); }
  ::vesk::obj::unit::data::unit_data* data() const;
  ::vesk::obj::unit::stat::unit_stat* stat() const;
  ::vesk::obj::unit::attack::unit_attack_abstract* unit_attack() const;
  ::vesk::obj::unit::util::ability_container* ability_data() const;
  ::vesk::obj::unit::model::unit_model_abstract* model() const { return model_.get(); }
  ::vesk::obj::unit::ui::ui_scene* ui() const { return ui_.get(); }
  const std::string& armature_name() const { return armature_name_; }
  bool did_init() const { return did_init_; }
  bool did_reset() const { return did_reset_; }
  virtual bool is_enable_attack_sky() const { return is_enable_attack_sky_; }
  int hurt_effect_default_type() const { return 10; }
  double total_deal() const;
  int model_type() const;
  double model_scale() const;
  void set_model_scale(double in_scale);
  // Hide display_object::width()/height(): the hit box of the runtime data (0 without).
  double width() const;
  double height() const;
  double origin_x() const;
  double origin_y() const;
  double center_x() const { return x(); }
  double center_y() const { return origin_y() + height() * 0.5; }
  double left() const { return origin_x(); }
  double right() const { return origin_x() + width(); }
  double home_x() const;
  double home_y() const;
  double move_vel() const;
  bool is_for_ui() const { return is_for_ui_; }
  bool did_use_skill() const { return did_use_skill_; }
  void set_did_use_skill(bool in_v) { did_use_skill_ = in_v; }

  // ---- Status questions ----
  bool is_critical() const;
  bool is_attack_cooltime_ok() const;
  bool is_stun_ing() const;
  bool is_dazzle_ing() const;
  bool is_flat_ing() const;
  bool is_berserker_mode() const;
  bool is_clocking() const;
  bool is_shield_ing() const;
  bool is_shield_pet_pochi_ing() const;
  bool is_shield_pet_lala_ing() const;
  bool is_ani_ing() const;
  bool is_hurt_ani_ing() const;
  bool is_skill_ani_ing() const;
  bool is_attack_ani_ing() const;
  bool is_attack_start_ani_ing() const;
  bool is_model_moving() const;
  bool is_teleport_ing() const;
  bool is_action_enable_state() const;
  bool is_skill_use_state() const;
  bool is_moving() const;
  virtual bool is_skill_cooltime_ok() const;
  virtual bool is_dead() const;
  bool is_dead_ani_state() const;
  virtual double hp() const;
  double max_hp() const;
  bool is_max_hp() const;
  virtual bool is_hurt_enable() const;
  virtual int skill_index() const;
  double skill_prob() const;
  double skill_ratio() const;
  double skill_duration() const;
  int skill_target_type() const;
  double skill_remain_cooltime() const;
  virtual bool is_skill_auto() const { return true; }
  virtual bool is_boss() const { return false; }
  virtual double show_alpha() const { return 1; }

 protected:
  unit(int in_id, int in_index, int in_team, int in_make_type, int in_maker_id, double in_live_duration,
       bool in_is_for_ui);

  virtual bool init();
  virtual void init_brain(const std::string& in_name, int in_name_sub_type);
  virtual void init_model(double in_origin_scale);
  bool add_model();
  virtual void init_hp_gauge() {}
  void init_hp_gauge_my();
  void init_hp_gauge_enemy();
  void init_hp_gauge_boss();
  void hp_gauge_state_alpha();
  void hp_gauge_state_normal();
  bool init_touch_gauge();
  bool show_touch_gauge();
  bool hide_touch_gauge();
  virtual bool add_touch_event();
  bool init_stone();
  bool clear_stone();
  bool set_equipment_sub_list_pos(double in_x, double in_y);
  bool refresh_equipment_sub(const ::vesk::obj::unit::info::unit_equipment_info* in_info);
  bool refresh_equipment_sub_using_equipment_inventory_index(int in_inventory_index);
  bool set_rect(double in_width, double in_height);
  virtual bool check_enable_attack_sky() const;
  virtual bool add_event();
  virtual bool remove_event();
  virtual bool add_model_event();
  virtual bool remove_model_event();
  virtual void onLoadedArmatureSet(const platform::common_event& in_event) { (void)in_event; }
  void dispatch_loaded();
  bool reset_dir();
  virtual bool reset_model_scale();
  bool reset_unit_attack();
  virtual bool ani_after_show();
  bool clear_model(bool in_remove_from_cache);
  virtual bool set_model_dir(int in_default_dir, int in_dir);
  virtual int calc_atk(const std::shared_ptr<unit>& in_target) const;
  bool reset_opponent_target();
  bool is_clocking_and_no_motion() const;
  virtual bool cooltime_end(int in_type, int in_id);
  virtual bool cooltime_1sec_passed(int in_type, int in_remain_sec);
  bool reset_equipment_sub_cooltime();
  // Undoes what one buff did, through the buff restore of the stat services.
  bool restore_buff(int in_buff_type, int in_id);
  bool add_ability_cooltime();
  // True for the Miguel monster kind, which cloaking never fades.
  virtual bool is_never_faded_by_clocking() const { return false; }

  // Model event handlers.
  void onAttack(const platform::common_event& in_event);
  virtual void onAttackAniEnd(const platform::common_event& in_event);
  void onSkill(const platform::common_event& in_event);
  virtual void onSkillAniEnd(const platform::common_event& in_event);
  void onMove(const platform::common_event& in_event);
  void onDeadAniEnd(const platform::common_event& in_event);
  void onHurtAniEnd(const platform::common_event& in_event);
  void onSuicideAniEnd(const platform::common_event& in_event);

  std::shared_ptr<::vesk::obj::unit::ui::ui_scene> ui_;
  std::shared_ptr<::vesk::obj::unit::ui::ui_btm_scene> ui_btm_;
  std::shared_ptr<::vesk::obj::unit::model::unit_model_abstract> model_;
  std::shared_ptr<::vesk::obj::unit::deco::equipment_subs> equipment_sub_list_;
  std::shared_ptr<::vesk::obj::unit::deco::deco_scene> deco_scene_;
  std::shared_ptr<platform::image> img_touch_;
  std::unique_ptr<::vesk::obj::unit::state::brain_abstract> brain_;
  std::shared_ptr<::vesk::obj::unit::model::util_model> util_model_;
  int id_ = -1;
  int index_ = -1;
  int team_ = 0;
  int make_type_ = 0;
  int maker_id_ = -1;
  double live_duration_ = -1;
  bool is_tuto_ing_ = false;
  bool is_for_ui_ = false;
  bool is_enable_attack_sky_ = false;
  std::string armature_name_;
  bool did_add_event_ = false;
  bool did_init_ = false;
  bool did_reset_ = false;
  bool did_use_skill_ = false;

 private:
  // Seconds between the lane changes of a unit whose lane changes (armed at reset, again
  // at each change).
  static constexpr double POS_Y_CHANGE_SEC = 10;

  void on_added_to_stage();

  platform::listener_id added_to_stage_listener_ = 0;
  std::vector<platform::listener_handle> model_listeners_;
  std::vector<platform::listener_handle> brain_listeners_;
  platform::listener_handle touch_listener_;
  platform::listener_handle ui_dispose_listener_;
  // The colour effects on the current model, made on first use and disposed with it.
  ::vesk::ui::effect::effect_tint* effect_tint();
  ::vesk::ui::effect::effect_bright* effect_bright();
  void clear_effects();

  std::unique_ptr<::vesk::ui::effect::effect_tint> effect_tint_;
  std::unique_ptr<::vesk::ui::effect::effect_bright> effect_bright_;
};

}  // namespace vesk::obj::unit
