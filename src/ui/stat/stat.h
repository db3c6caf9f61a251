#pragma once
// The currency bar (popup kind 1): gold, star stones, rebirth points and rubies across
// the top of the screen. The one persistent window: no backdrop, no fade, built 1 ms
// after attachment from the shared "common" atlas, hidden by becoming invisible, and
// disposed only when the popup manager's registry is cleared. Listens to the wallet's
// refresh events while shown.
#include <any>
#include <functional>
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "ui/popup/gpu/popup.h"

namespace vesk::ui::stat {

class stat_abstract;
class stat_gold;
class stat_star_stone;
class stat_rebirth_point;
class stat_ruby;

class stat : public popup::gpu::popup {
 public:
  static constexpr double POS_X_START = 300;
  static constexpr double POS_X_INTERVAL = 225;
  static constexpr double GOLD_POS_X = 300;
  static constexpr double STAR_STONE_POS_X = 525;
  static constexpr double REBIRHT_POINT_POS_X = 750;
  static constexpr double RUBY_POS_X = 975;
  static constexpr double POS_Y = 15;

  bool show(const std::any& in_arg = {}) override;
  bool hide(bool in_use_tween = true) override;
  void dispose() override;

  bool is_visible_bar() const { return is_visible_; }
  // While shown, a dimmed window beneath the bar's layer that does not leave the bar's
  // band free takes the bar under itself (same layer, just below the window): its
  // backdrop then dims the bar and takes the taps on it, and its frame draws over it.
  // The bar goes back to its own layer once no such window shows. True while under one.
  bool is_covered() const { return is_covered_; }
  const std::shared_ptr<stat_gold>& gold() const { return gold_; }
  const std::shared_ptr<stat_star_stone>& star_stone() const { return star_stone_; }
  const std::shared_ptr<stat_rebirth_point>& rebirth_point() const { return rebirth_point_; }
  const std::shared_ptr<stat_ruby>& ruby() const { return ruby_; }

 protected:
  stat(int in_type, bool in_is_auto_remove);
  void init() override;
  void init_contents() override;
  void complete_init() override;
  bool refresh_pos(double in_offset_x = 0, double in_offset_y = 0) override;
  bool add_event() override;
  bool remove_event() override;
  bool refresh() override;

 private:
  void for_each_slot(const std::function<void(stat_abstract&)>& in_fn);
  void refresh_cover();

  std::shared_ptr<stat_gold> gold_;
  std::shared_ptr<stat_star_stone> star_stone_;
  std::shared_ptr<stat_rebirth_point> rebirth_point_;
  std::shared_ptr<stat_ruby> ruby_;
  std::vector<platform::listener_handle> wallet_listeners_;
  platform::listener_handle frame_listener_;
  bool is_covered_ = false;
  bool is_visible_ = false;
};

}  // namespace vesk::ui::stat
