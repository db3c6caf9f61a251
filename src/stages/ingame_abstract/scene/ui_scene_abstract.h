#pragma once
// The HUD layer of a battle stage (top scene layer): the kind creates the HUD parts at
// their fixed places through the creator hooks in its own order, the scene lays out the
// row of small info icons, shows and hides the parts together and resets them for every
// battle. The stage's getters reach the parts through it.
#include <functional>
#include <memory>
#include <vector>

#include "logic/services/service_slot.h"
#include "platform/core/event_dispatcher.h"
#include "ui/common/ui_sprite.h"

namespace vesk::platform {
class texture;
}
namespace vesk::contents::buff_doll::ui {
class buff_doll_icon_group;
}
namespace vesk::contents::animal::ui {
class animal_buff_icon_group;
}
namespace vesk::stages::ingame_abstract::game_ui {
class boss_gauge;
class boss_stage;
class character_info_abstract;
class skill;
class skill_passive;
namespace hud {
class hud_btm_abstract;
class slot_gold;
}  // namespace hud
namespace game_speed_buff {
class game_speed_buff;
}
namespace revival_time {
class revival_time;
}
}  // namespace vesk::stages::ingame_abstract::game_ui

namespace vesk::stages::ingame_abstract::scene {

// The lobby's counter icons that the battle screens show in their info row too: the
// rebirth buff (with its picture) and the period goods. The world stage's menus make them
// and join their share from the start-up list's wiring phase (registry::join); while none
// joined, null_battle_counter_makers makes no icon.
class battle_counter_makers {
 public:
  virtual ~battle_counter_makers() = default;
  virtual std::shared_ptr<platform::display_object_container> make_rebirth_buff(
      const std::shared_ptr<platform::texture>& in_texture) = 0;
  virtual std::shared_ptr<platform::display_object_container> make_goods_period() = 0;
};

class null_battle_counter_makers : public battle_counter_makers {
 public:
  std::shared_ptr<platform::display_object_container> make_rebirth_buff(
      const std::shared_ptr<platform::texture>&) override {
    return nullptr;
  }
  std::shared_ptr<platform::display_object_container> make_goods_period() override { return nullptr; }
};

class ui_scene_abstract : public ui::common::ui_sprite {
 public:
  static constexpr double ICON_POS_X_START = 105;
  static constexpr double ICON_POS_X_STEP = 55;
  static constexpr double DEFAULT_INFO_ICON_POS_Y = 100;
  static constexpr double CHARACTER_INFO_X = 114;
  static constexpr double CHARACTER_INFO_Y = 610;

  static std::shared_ptr<ui_scene_abstract> create(double in_info_icon_pos_y = 100);
  ~ui_scene_abstract() override;

  // Made on the first call (under every part made after the first two), the same later.
  std::shared_ptr<game_ui::boss_gauge> init_boss_gauge();
  // The parts shown or hidden, then the words told (they only react to hiding).
  virtual void set_visible_ui(bool in_visible);
  // The parts prepared for a new battle, then the words hidden; false before the build
  // or once disposed.
  virtual bool reset();
  // The per-frame hook; nothing to do. True.
  virtual bool update(double in_elapsed, bool in_need_update_cooltime);
  // The info icon row: the visible icons side by side from x 105.
  void refresh_icon_pos();
  void dispose() override;

  game_ui::hud::hud_btm_abstract* hud_btm() const { return hud_btm_.get(); }
  game_ui::revival_time::revival_time* revival_time() const { return revival_time_.get(); }
  game_ui::boss_stage* boss_stage() const { return boss_stage_.get(); }
  game_ui::character_info_abstract* character_info() const { return character_info_.get(); }
  game_ui::game_speed_buff::game_speed_buff* game_speed_buff() const { return game_speed_buff_.get(); }
  game_ui::skill* skill() const { return skill_.get(); }
  game_ui::boss_gauge* boss_gauge() const { return boss_gauge_.get(); }
  game_ui::hud::slot_gold* slot_gold_buff() const { return slot_gold_buff_.get(); }
  const std::shared_ptr<contents::buff_doll::ui::buff_doll_icon_group>& buff_doll() const { return buff_doll_; }
  const std::shared_ptr<contents::animal::ui::animal_buff_icon_group>& animal_buff() const { return animal_buff_; }
  game_ui::skill_passive* skill_passive() const { return skill_passive_.get(); }
  double info_icon_pos_y() const { return info_icon_pos_y_; }
  bool is_built() const { return built_; }

 protected:
  explicit ui_scene_abstract(double in_info_icon_pos_y = 100);

  // The kind's hook: it assigns its bottom HUD and character bar and calls the creator
  // hooks it wants. Empty in the base.
  virtual void init() {}
  // The kind's character bar; the normal bar (level-up and skill modes) in the base.
  virtual std::shared_ptr<game_ui::character_info_abstract> make_character_info();
  // Makes the bar through make_character_info, at 114, 610 unless the kind moves it.
  std::shared_ptr<game_ui::character_info_abstract> init_character_info(double in_x = CHARACTER_INFO_X,
                                                                        double in_y = CHARACTER_INFO_Y);
  // The same with the dungeon character bar (skill mode only) instead of the kind's.
  std::shared_ptr<game_ui::character_info_abstract> init_dungeon_character_info(double in_x = CHARACTER_INFO_X,
                                                                                double in_y = CHARACTER_INFO_Y);
  void init_buff_doll();
  void init_skill_passive();
  void init_slot_gold_buff();
  void init_menu_rebirth_buff();
  void init_menu_goods_period();
  void init_animal_buff();
  void init_game_speed_buff();
  void init_revival_time();
  void init_boss_stage();
  void init_skill();
  // A word of the layer (a sprite that only its own show brings up) on top of the parts:
  // reset hides it, set_visible_ui hands it the visibility and dispose disposes it.
  void add_word(const std::shared_ptr<ui::common::ui_sprite>& in_word);

  std::shared_ptr<game_ui::hud::hud_btm_abstract> hud_btm_;
  std::shared_ptr<game_ui::character_info_abstract> character_info_;
  std::shared_ptr<game_ui::skill> skill_;
  std::shared_ptr<game_ui::revival_time::revival_time> revival_time_;
  std::shared_ptr<game_ui::boss_stage> boss_stage_;
  std::shared_ptr<game_ui::game_speed_buff::game_speed_buff> game_speed_buff_;
  std::shared_ptr<game_ui::boss_gauge> boss_gauge_;
  // The buff doll icon row; its icons come with the buff doll feature.
  std::shared_ptr<contents::buff_doll::ui::buff_doll_icon_group> buff_doll_;

 private:
  void build();
  static void place(platform::display_object& io_obj, double in_x, double in_y);
  std::shared_ptr<game_ui::character_info_abstract> add_character_info(
      std::shared_ptr<game_ui::character_info_abstract> in_bar, double in_x, double in_y);

  std::shared_ptr<game_ui::skill_passive> skill_passive_;
  // The counters and the animal buff row are made by their hooks; a kind that does not
  // call a hook has none, and the layout skips it.
  std::shared_ptr<game_ui::hud::slot_gold> slot_gold_buff_;
  std::shared_ptr<platform::display_object_container> menu_rebirth_buff_;
  std::shared_ptr<platform::display_object_container> menu_goods_period_;
  std::shared_ptr<contents::animal::ui::animal_buff_icon_group> animal_buff_;
  std::vector<std::shared_ptr<ui::common::ui_sprite>> words_;
  double info_icon_pos_y_ = 100;
  bool built_ = false;
  platform::listener_handle added_handle_;
  platform::listener_handle icon_pos_listener_;
};

}  // namespace vesk::stages::ingame_abstract::scene

VESK_WIRING_SLOT(vesk::stages::ingame_abstract::scene, battle_counter_makers, joined_battle_counter_makers,
                 "stages/world/game_ui/menu/menu_factory.cpp")
