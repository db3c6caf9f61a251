#pragma once
// Base of the hero card's two pages (level-up and reinforcement): a progress line
// "now->next(Max cap)", the heroine's stats now and one step further, and the cost
// button that buys the step. Owned by the hero card; made hidden with it.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/event_dispatcher.h"
#include "ui/common/part_abstract.h"

namespace vesk::platform {
class text_field;
}
namespace vesk::obj::pet::ui::stat_lv_up {
class stat_group;
}

namespace vesk::contents::equipment::ui::hero::card {

class btn_level_up;

class card_page : public ::vesk::ui::common::part_abstract {
 public:
  static constexpr double WIDTH = 460;
  static constexpr double HEIGHT = 230;
  static constexpr int32_t TEAM_MY = 1;

  // Ignores its argument: the subject is always the heroine.
  bool set_info(const std::any&) override { return refresh(); }
  void dispose() override;
  // What a tap on the button runs.
  virtual void on_click() = 0;

  const std::shared_ptr<platform::text_field>& txt_level() const { return txt_level_; }
  const std::shared_ptr<::vesk::obj::pet::ui::stat_lv_up::stat_group>& stat_group() const { return stat_group_; }
  const std::shared_ptr<btn_level_up>& btn() const { return btn_; }

  // "{0}->{1}(Max{2})" below the cap, with the next step in green; "{0}(Max{2})" at it.
  static std::string progress_text(const std::string& in_now, int32_t in_value, int32_t in_max);

 protected:
  using part_abstract::part_abstract;
  void init() override;
  // Fills the line, the comparison of the heroine at (level, reinforcement) against the
  // next step, and the button (hidden at the cap).
  void fill(const std::string& in_now, int32_t in_value, int32_t in_max, int32_t in_lv, int32_t in_reinforcement_lv,
            int32_t in_next_lv, int32_t in_next_reinforcement_lv, int32_t in_pay_type, double in_cost);
  // The level-up effect on every card and the level-up sound.
  static void celebrate();

 private:
  std::shared_ptr<platform::text_field> txt_level_;
  std::shared_ptr<::vesk::obj::pet::ui::stat_lv_up::stat_group> stat_group_;
  std::shared_ptr<btn_level_up> btn_;
  platform::listener_handle click_;
};

}  // namespace vesk::contents::equipment::ui::hero::card
