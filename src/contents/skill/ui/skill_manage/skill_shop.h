#pragma once
// The skill shop page of the skill management panel: one row per skill offered (the
// skills with a skill shop row not yet learned), its sort control, and the rows' buy
// path (confirm, then the skill rules' purchase). Refills on "take_skill", builds a new
// list on "buy_passive_slot". Owned by the panel.
#include <cstdint>
#include <memory>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "contents/skill/ui/skill_manage/learned_list_util.h"
#include "platform/core/event_dispatcher.h"
#include "ui/common/part_abstract.h"
#include "ui/gpu/list/list_item.h"
#include "ui/gpu/list/listv.h"

namespace vesk::platform {
class button;
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::common {
class list_obj;
}
namespace vesk::ui::common::align_btn {
class align_btn_skill_shop;
}
namespace vesk::ui::common::pic {
class pic_skill;
}
namespace vesk::ui::util::gpu {
class text_button;
}
namespace vesk::obj::unit::skill_record::skill_hero_data {
class skill_hero_data;
}
namespace vesk::contents::skill::ui::widget {
class buy_btn;
class btn_buy_with_material;
}  // namespace vesk::contents::skill::ui::widget

namespace vesk::contents::skill::ui::skill_manage::skill_shop {

// The unmet purchase conditions of a shop row, one line each.
class buy_condition_group : public platform::display_object_container {
 public:
  buy_condition_group();
  // False when there is nothing to show.
  bool set_info(const std::vector<std::pair<int32_t, int32_t>>& in_conditions);
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  const std::shared_ptr<platform::text_field>& txt() const { return txt_; }
  void dispose() override;

 private:
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_;
};

class item : public ::vesk::ui::gpu::list::sized_list_item<673, 115>, public std::enable_shared_from_this<item> {
 public:
  static constexpr double DESC_WIDTH = 360;
  static constexpr double DESC_WIDTH_NARROW = 250;
  // The windows its buttons show: the picture and the question mark a normal skill's
  // detail or a monster skill's card, the special ability button the monster skill's
  // special ability.
  static constexpr unsigned DETAIL_OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_SKILL_DETAIL;
  static constexpr unsigned MONSTER_DETAIL_OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_MONSTER_SKILL_CARD;
  static constexpr unsigned ABILITY_OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_MONSTER_SKILL_SPECIAL_ABILITY;
  // The names the window joins the rows' buttons by, which a row's taps run.
  static constexpr const char* DETAIL_JOIN = "shop_skill_detail";
  static constexpr const char* MONSTER_DETAIL_JOIN = "shop_monster_card";
  static constexpr const char* ABILITY_JOIN = "shop_special_ability";
  item(std::shared_ptr<platform::texture_atlas> in_atlas, ::vesk::ui::gpu::list::list* in_owner);
  bool set_info(const std::any& in_data) override;
  bool refresh() override;
  bool reset_for_moving() override;
  bool clear() override;
  int32_t skill_index() const;
  // Whether the row offers a monster skill, whose detail is its card (MONSTER_DETAIL_OPENS).
  bool is_monster() const;
  // What the buttons and a tap on the picture do.
  void on_buy();
  void buy();
  void on_detail();
  void on_special_ability();

  const std::shared_ptr<widget::buy_btn>& btn_buy() const { return btn_buy_; }
  const std::shared_ptr<widget::btn_buy_with_material>& btn_buy_with_material() const { return btn_material_; }
  const std::shared_ptr<buy_condition_group>& condition_group() const { return condition_group_; }
  const std::shared_ptr<platform::image>& img_line() const { return img_line_; }
  const std::shared_ptr<platform::text_field>& txt_name() const { return txt_name_; }
  const std::shared_ptr<platform::text_field>& txt_desc() const { return txt_desc_; }
  const std::shared_ptr<platform::button>& btn_question() const { return btn_question_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_ability() const { return btn_ability_; }

 protected:
  void init() override;

 private:
  std::shared_ptr<::vesk::obj::unit::skill_record::skill_hero_data::skill_hero_data> row_;
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::image> img_line_;
  std::shared_ptr<platform::image> img_symbol_;
  std::shared_ptr<platform::image> img_slot_;
  std::shared_ptr<::vesk::ui::common::pic::pic_skill> pic_;
  std::shared_ptr<platform::text_field> txt_name_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<widget::buy_btn> btn_buy_;
  std::shared_ptr<widget::btn_buy_with_material> btn_material_;
  std::shared_ptr<buy_condition_group> condition_group_;
  std::shared_ptr<platform::button> btn_question_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_ability_;
  platform::listener_handle touch_;
};

class list : public skill_rows<item, ::vesk::ui::gpu::list::listv> {
 public:
  static constexpr int32_t SKILL_HIDDEN = 68;
  list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport);
  // in_data: an align_data.
  bool make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data) override;
};

// The running skill tutorial's skill (4 in tutorial 10, 17 in tutorial 11), -1 for none.
int32_t tutorial_skill();
// Whether a shop row counts as buyable: its conditions met, or the tutorial's own skill.
bool is_condition_met(const ::vesk::obj::unit::skill_record::skill_hero_data::skill_hero_data& in_row);

}  // namespace vesk::contents::skill::ui::skill_manage::skill_shop

namespace vesk::contents::skill::ui::skill_manage {

class skill_shop_page : public skill_page {
 public:
  static constexpr double LIST_WIDTH = 673;
  static constexpr double LIST_HEIGHT = 480;
  static constexpr int STATE_FIND_BUY_BTN = 45;
  explicit skill_shop_page(std::shared_ptr<platform::texture_atlas> in_atlas);
  // The tutorial's request for the buy button of its skill's row.
  void on_tutorial_state(int in_state);
  void init_etc() override;
  bool init_list();
  bool set_info(const std::any& in_data) override;
  skill_shop::list* shop_list() const;
  const std::shared_ptr<::vesk::ui::common::list_obj>& list_holder() const { return list_obj_; }
  const std::shared_ptr<::vesk::ui::common::align_btn::align_btn_skill_shop>& align_btn() const { return align_btn_; }
  void dispose() override;

 protected:
  bool add_event() override;

 private:
  void refill();

  std::shared_ptr<::vesk::ui::common::align_btn::align_btn_skill_shop> align_btn_;
};

}  // namespace vesk::contents::skill::ui::skill_manage
