#pragma once
// The left panel of the skill home: the heroine with her title and name, the row of her
// four equipped skills for one skill set and the level-up panel of the skill last
// picked. `card` (normal home) adds the set switch and edits the set in force; `card_pvp`
// edits the set it is given. Built and owned by the home; listens from construction to
// disposal.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class texture_atlas;
class text_field;
}  // namespace vesk::platform
namespace vesk::obj::hero::ui {
class hero;
}
namespace vesk::contents::skill::ui::widget {
class equip_skill_group;
class set_change;
}  // namespace vesk::contents::skill::ui::widget

namespace vesk::contents::skill::ui::skill_home {

class level_up;

class card_abstract : public platform::display_object_container {
 public:
  static constexpr double WIDTH = 560;
  static constexpr double HEIGHT = 680;
  static constexpr int32_t MISSION_FIRE_DRAGON_HUNT = 19;

  card_abstract(const std::shared_ptr<platform::texture_atlas>& in_atlas, int32_t in_set_index);
  // Builds the parts and puts the listeners on.
  void construct();
  // False without the heroine's record or info.
  bool refresh();
  int32_t set_index() const { return set_index_; }
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::shared_ptr<platform::text_field>& txt_name() const { return txt_name_; }
  const std::shared_ptr<platform::image>& img_symbol() const { return img_symbol_; }
  // The heroine made for screens, wearing the equipment of the card's set (-1: the set in force).
  const std::shared_ptr<::vesk::obj::hero::ui::hero>& model() const { return hero_; }
  const std::shared_ptr<widget::equip_skill_group>& equip_group() const { return equip_group_; }
  const std::shared_ptr<level_up>& level_up_panel() const { return level_up_; }
  void dispose() override;

 protected:
  virtual void init();
  void add_event();
  void remove_event();

  std::shared_ptr<platform::texture_atlas> atlas_;
  int32_t set_index_;

 private:
  std::vector<std::shared_ptr<platform::image>> imgs_;
  std::shared_ptr<platform::image> img_symbol_;
  std::shared_ptr<::vesk::obj::hero::ui::hero> hero_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_name_;
  std::shared_ptr<widget::equip_skill_group> equip_group_;
  std::shared_ptr<level_up> level_up_;
  std::vector<platform::listener_handle> listeners_;
  bool did_add_event_ = false;
};

class card : public card_abstract {
 public:
  explicit card(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  const std::shared_ptr<widget::set_change>& set_changer() const { return set_change_; }
  void dispose() override;

 protected:
  void init() override;

 private:
  std::shared_ptr<widget::set_change> set_change_;
};

class card_pvp : public card_abstract {
 public:
  card_pvp(const std::shared_ptr<platform::texture_atlas>& in_atlas, int32_t in_set_index);
};

}  // namespace vesk::contents::skill::ui::skill_home
