#pragma once
// What the reinforcement windows of equipment and ring pets share: the window of the
// reinforcement atlas with its head (title, picture, level badge, name and stat rows),
// the ingredient row, the help line and the cost button, one step drawn from an owned
// copy and its price, and the redraw when the copy's inventory reports it changed. The
// window that derives gives the picture, the row's place, the close button and what the
// cost button does.
#include <cstdint>
#include <memory>
#include <string>

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/logic/stat_obj/stat_obj_info.h"
#include "contents/equipment/ui/common/lv_equipment_reinforcement.h"
#include "contents/equipment/ui/reinforcement/buy_btn.h"
#include "contents/equipment/ui/reinforcement/ingredient/ingredient_group.h"
#include "contents/equipment/ui/reinforcement/stat/stat_group.h"
#include "logic/services/blacksmith_service.h"
#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object.h"
#include "platform/display/text_field.h"
#include "ui/popup/gpu/popup.h"

namespace vesk::contents::equipment::ui::reinforcement {

class reinforcement_popup : public ::vesk::ui::popup::gpu::popup {
 public:
  static constexpr double WIDTH = 580;
  static constexpr double HEIGHT = 520;
  static constexpr double BTN_Y = 420;
  // The window an ingredient's icon opens, its description, and the name the window joins
  // the icons by, which an icon's tap runs.
  static constexpr unsigned INGREDIENT_OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_INGREDIENT_BRIEF;
  static constexpr const char* INGREDIENT_JOIN = "ingredient";

  void dispose() override;

  const std::shared_ptr<platform::text_field>& txt_name() const { return txt_name_; }
  const std::shared_ptr<platform::text_field>& txt_help() const { return txt_help_; }
  const std::shared_ptr<common::lv_equipment_reinforcement>& lv() const { return lv_; }
  const std::shared_ptr<stat::stat_group>& stats() const { return stat_group_; }
  const std::shared_ptr<ingredient::ingredient_group>& ingredients() const { return ingredient_group_; }
  const std::shared_ptr<buy_btn>& btn_reinforcement() const { return btn_reinforcement_; }

  // The ingredient type of the icon tapped last (-1: none yet), which the icons' join gives
  // the description.
  void set_tapped_ingredient(int32_t in_type) { tapped_ingredient_ = in_type; }

  // The help line's key for a step in in_state: none when the step can be taken.
  static const char* help_key(bool in_is_max, int32_t in_state);

 protected:
  using price_data = ::vesk::logic::services::blacksmith_service::reinforcement_data;

  reinforcement_popup(int in_type, bool in_is_auto_remove);

  void init() override;
  // The head with in_pic, after init_group.
  void build_head(const std::shared_ptr<platform::display_object>& in_pic);
  // The ingredient row of in_slots slots, made but not yet placed nor added; the window joins
  // its icons.
  void make_ingredients(int in_slots);
  // The help line across the window at in_y.
  void add_help(double in_y, double in_height, const char* in_align);
  // The cost button at (in_x, BTN_Y); a press calls on_reinforcement.
  void add_reinforce_btn(double in_x);
  // Redraws through refresh when in_source reports a change of the copy (see shows_index).
  void listen_refresh(platform::event_dispatcher& in_source, const std::string& in_event);

  // One step of in_item named in_name in in_color: at the maximum level (no price) the
  // stats, ingredients and button go; the button shows in_cost and is pressable when
  // in_enabled. The help line shows the text of in_help_key, or nothing without one.
  void show_step(const logic::stat_obj::stat_obj_info& in_item, const std::string& in_name, uint32_t in_color,
                 const price_data* in_price, double in_cost, bool in_enabled, const char* in_help_key);

  virtual void on_reinforcement() = 0;
  // Whether the window shows the copy at that inventory index.
  virtual bool shows_index(int32_t in_inventory_index) const = 0;

  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_name_;
  std::shared_ptr<common::lv_equipment_reinforcement> lv_;
  std::shared_ptr<stat::stat_group> stat_group_;
  std::shared_ptr<ingredient::ingredient_group> ingredient_group_;
  std::shared_ptr<platform::text_field> txt_help_;
  std::shared_ptr<buy_btn> btn_reinforcement_;

 private:
  platform::listener_handle refresh_item_listener_;
  int32_t tapped_ingredient_ = -1;
};

}  // namespace vesk::contents::equipment::ui::reinforcement
