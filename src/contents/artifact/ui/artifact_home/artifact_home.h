#pragma once
// The artifact home (kind 27): the ability totals of the owned artifacts on the left and
// the manage panel (level-up, shop and reset tabs) on the right. Redrawn on every "buy"
// and "refresh" of the artifact rules; keeps the lobby hidden while shown. A station of
// the artifact tutorial. Made on show, disposed after hiding.
#include <any>
#include <memory>
#include <vector>

#include "platform/core/event_dispatcher.h"
#include "ui/popup/gpu/popup.h"

namespace vesk::contents::artifact::ui::artifact_manage {
class manage;
}

namespace vesk::contents::artifact::ui::artifact_home {

class stat;

class artifact_home : public ::vesk::ui::popup::gpu::popup {
 public:
  static constexpr double MANAGE_X = 442;
  artifact_home(int in_type, bool in_is_auto_remove);
  ~artifact_home() override;
  bool show(const std::any& in_arg = {}) override;
  bool hide(bool in_use_tween = true) override;
  bool refresh() override;
  void dispose() override;
  // The manage panel's close button: hides once per showing.
  void on_event_hide();
  const std::shared_ptr<stat>& get_stat() const { return stat_; }
  const std::shared_ptr<artifact_manage::manage>& manage() const { return manage_; }
  double group_width() const { return group_width_; }
  double group_height() const { return group_height_; }

 protected:
  void init() override;
  void init_contents() override;
  void complete_init() override;
  bool set_group_rect() override;
  bool add_event() override;
  bool remove_event() override;

 private:
  // Joins the buttons that show windows to the window's openers: the level-up part's blood
  // tear counter and the first reset row's reset button.
  void join_openers();

  std::shared_ptr<stat> stat_;
  std::shared_ptr<artifact_manage::manage> manage_;
  std::vector<platform::listener_handle> listeners_;
  platform::listener_handle hide_listener_;
  bool did_press_close_ = false;
};

}  // namespace vesk::contents::artifact::ui::artifact_home
