#pragma once
// The hero card, the left half of the heroine's screens: portrait, job and name,
// level and reinforcement badges, the five worn-item slots of one loadout, the
// level-up / reinforcement pages behind a tab bar, and the styling, stat and (where
// asked) close buttons. `card` shows the loadout in force with the loadout switcher;
// `card_pvp` a given loadout with a skill button. Built and disposed by its popup; its
// listeners live as long as it does.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class button;
class image;
class text_field;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::ui::common::pic {
class pic;
}
namespace vesk::ui::gpu {
class decoration;
}
namespace vesk::ui::util::gpu {
class text_button;
}
namespace vesk::ui::common::tab {
class tab_btn_interface;
}
namespace vesk::obj::hero::logic::data {
class hero_data;
}
namespace vesk::obj::hero::ui {
class hero;
}
namespace vesk::obj::hero::logic::info {
class hero_info;
}

namespace vesk::ui::common {
class level_up_effect;
}
namespace vesk::ui::common::card {
class btn_stat;
namespace lv {
class lv_abstract;
}
}  // namespace vesk::ui::common::card

namespace vesk::contents::equipment::ui::hero::card {

class card_page;
class equipment_group;
class tab_list;

class card_abstract : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_STAT_CLICK = "stat_click";
  static constexpr const char* EVENT_HIDE = "event_hide";
  static constexpr double WIDTH = 500;
  static constexpr double HEIGHT = 700;
  static constexpr int32_t MISSION_FIRE_DRAGON_HUNT = 19;
  // The window the styling button shows: the styling room.
  static constexpr unsigned STYLING_OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_STYLING_ROOM;
  // The names its window joins the styling and (PvP card) skill buttons by, which their taps run.
  static constexpr const char* STYLING_JOIN = "card_styling";
  static constexpr const char* SKILL_JOIN = "card_skill";

  // Builds the parts and adds the listeners.
  void construct();
  // False (nothing changed) for a null argument.
  bool set_info(const ::vesk::obj::hero::logic::data::hero_data* in_data,
                const ::vesk::obj::hero::logic::info::hero_info* in_info);
  // Selects the level-up page again and refreshes it.
  bool reset_tab();
  // False for an index without an item or without its base record.
  bool set_model_equip(int32_t in_inventory_index);
  bool unselect_equipment();
  ::vesk::ui::common::tab::tab_btn_interface* get_tab_item(int in_tab) const;
  virtual void on_skill() {}
  // The tab bar's selection (what its "event_select" runs).
  void on_select_tab(int in_type);

  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }
  const std::shared_ptr<::vesk::ui::common::card::btn_stat>& btn_stat() const { return btn_stat_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_styling() const { return btn_styling_; }
  const std::shared_ptr<platform::text_field>& txt_name() const { return txt_name_; }
  const std::shared_ptr<::vesk::ui::common::card::lv::lv_abstract>& lv() const { return lv_; }
  const std::shared_ptr<::vesk::ui::common::card::lv::lv_abstract>& lv_reinforcement() const {
    return lv_reinforcement_;
  }
  const std::shared_ptr<platform::image>& img_symbol() const { return img_symbol_; }
  const std::shared_ptr<equipment_group>& equipments() const { return equipment_group_; }
  const std::shared_ptr<tab_list>& tabs() const { return tab_list_; }
  card_page* page(int in_type) const;
  card_page* current_page() const { return current_page_; }
  const std::shared_ptr<::vesk::ui::common::level_up_effect>& effect() const { return level_up_effect_; }
  // The heroine shown on the card, wearing the card's loadout.
  const std::shared_ptr<::vesk::obj::hero::ui::hero>& model() const { return model_; }
  const std::shared_ptr<::vesk::ui::common::pic::pic>& portrait() const { return portrait_; }
  int32_t set_index() const { return equipment_set_index_; }
  void dispose() override;

 protected:
  card_abstract(const std::shared_ptr<platform::texture_atlas>& in_atlas, bool in_make_close, bool in_is_toggle,
                int32_t in_set_index);
  virtual void init();
  // Makes the buttons; a subclass adds its own.
  virtual void init_btn();
  void on_button(const char* in_event);
  // A captioned button of the card's atlas, 100 wide and in_height high.
  std::shared_ptr<::vesk::ui::util::gpu::text_button> make_text_btn(const std::string& in_region,
                                                                    const std::string& in_caption, double in_x,
                                                                    double in_y, void (card_abstract::*in_fn)(),
                                                                    double in_height = 40);
  void on_styling();
  void on_stat_click();
  std::shared_ptr<platform::texture_atlas> atlas_;
  int32_t equipment_set_index_;
  std::vector<platform::listener_handle> listeners_;

 private:
  void add_event();
  void init_model();
  void on_model_attack();
  std::vector<std::shared_ptr<platform::image>> imgs_;
  std::shared_ptr<::vesk::obj::hero::ui::hero> model_;
  platform::listener_handle model_loaded_;
  platform::listener_handle portrait_touch_;
  std::shared_ptr<platform::image> img_symbol_;
  std::shared_ptr<::vesk::ui::common::pic::pic> portrait_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_name_;
  std::shared_ptr<::vesk::ui::common::card::lv::lv_abstract> lv_;
  std::shared_ptr<::vesk::ui::common::card::lv::lv_abstract> lv_reinforcement_;
  std::shared_ptr<equipment_group> equipment_group_;
  std::shared_ptr<tab_list> tab_list_;
  std::map<int, std::shared_ptr<card_page>> pages_;
  card_page* current_page_ = nullptr;
  std::shared_ptr<platform::button> btn_close_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_styling_;
  std::shared_ptr<::vesk::ui::common::card::btn_stat> btn_stat_;
  platform::listener_handle stat_listener_;
  std::shared_ptr<::vesk::ui::common::level_up_effect> level_up_effect_;
  bool make_close_;
  bool is_toggle_;
};

// The card on the loadout in force, with the loadout switcher (loadouts 0 to 2 shown
// as 1 to 3, wrapping).
class card : public card_abstract {
 public:
  static constexpr int32_t SET_COUNT = 3;
  static std::shared_ptr<card> create(const std::shared_ptr<platform::texture_atlas>& in_atlas, bool in_make_close,
                                      bool in_is_toggle);
  // Steps the loadout in force by +1 or -1, wrapping; the popup refreshes on the change.
  void step_set(int in_step);
  const std::shared_ptr<platform::text_field>& txt_set() const { return txt_set_; }
  const std::shared_ptr<platform::image>& img_set_bg() const { return img_set_bg_; }
  void dispose() override;

 protected:
  using card_abstract::card_abstract;
  void init() override;

 private:
  void refresh_set_text();
  std::shared_ptr<platform::image> img_set_bg_;
  std::shared_ptr<platform::text_field> txt_set_;
  std::shared_ptr<platform::button> btn_prev_;
  std::shared_ptr<platform::button> btn_next_;
};

// The card on a given loadout (the PvP one), with the skill button.
class card_pvp : public card_abstract {
 public:
  // The window the skill button shows: the skill home on the card's loadout.
  static constexpr unsigned SKILL_OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_SKILL_HOME_PVP;
  static std::shared_ptr<card_pvp> create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                          int32_t in_set_index);
  // Opens the PvP skill home on this loadout and closes the PvP hero screen.
  void on_skill() override;
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_skill() const { return btn_skill_; }
  void dispose() override;

 protected:
  using card_abstract::card_abstract;
  void init_btn() override;

 private:
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_skill_;
};

}  // namespace vesk::contents::equipment::ui::hero::card
