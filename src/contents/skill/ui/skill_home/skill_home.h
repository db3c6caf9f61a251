#pragma once
// The skill home windows: the skill card on the left and the skill management panel on
// the right. Kind 26 edits the current normal skill set (with the set switch); kind 127
// edits the set it is shown with (the PvP set 3). Made on show, disposed after hiding.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/event_dispatcher.h"
#include "ui/popup/gpu/popup.h"

namespace vesk::contents::skill::ui::skill_manage {
class skill_manage;
}

namespace vesk::contents::skill::ui::skill_home {

class card_abstract;

class skill_home_abstract : public ::vesk::ui::popup::gpu::popup {
 public:
  static constexpr int TUTORIAL_SKILL = 10;
  static constexpr int TUTORIAL_MONSTER_SKILL = 11;
  ~skill_home_abstract() override;
  bool show(const std::any& in_arg = {}) override;
  bool hide(bool in_use_tween = true) override;
  bool refresh() override;
  void dispose() override;
  // The panel's close button.
  void on_event_hide();
  const std::shared_ptr<card_abstract>& get_card() const { return card_; }
  const std::shared_ptr<skill_manage::skill_manage>& manage() const { return manage_; }
  int32_t set_index() const { return set_index_; }
  double group_width() const { return group_width_; }
  double group_height() const { return group_height_; }

 protected:
  skill_home_abstract(int in_type, bool in_is_auto_remove);
  void init() override;
  void init_contents() override;
  bool set_group_rect() override;
  void complete_init() override;
  bool add_event() override;
  bool remove_event() override;
  virtual std::shared_ptr<card_abstract> make_card() { return nullptr; }
  // Joins the buttons that show windows to the window's openers: the level-up panel's (a
  // monster skill picked), a skill shop row's and a reset row's, each the first row filled
  // whose button shows.
  void join_openers();

  int32_t set_index_ = -1;

 private:
  std::shared_ptr<card_abstract> card_;
  std::shared_ptr<skill_manage::skill_manage> manage_;
  std::vector<platform::listener_handle> listeners_;
  platform::listener_handle hide_listener_;
  bool did_press_close_ = false;
};

class skill_home : public skill_home_abstract {
 public:
  skill_home(int in_type, bool in_is_auto_remove) : skill_home_abstract(in_type, in_is_auto_remove) {}
  bool hide(bool in_use_tween = true) override;

 protected:
  std::shared_ptr<card_abstract> make_card() override;
};

class skill_home_pvp : public skill_home_abstract {
 public:
  skill_home_pvp(int in_type, bool in_is_auto_remove) : skill_home_abstract(in_type, in_is_auto_remove) {}
  bool show(const std::any& in_arg = {}) override;
  bool hide(bool in_use_tween = true) override;
  bool refresh() override;

 protected:
  std::shared_ptr<card_abstract> make_card() override;
};

}  // namespace vesk::contents::skill::ui::skill_home
