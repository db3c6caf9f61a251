#pragma once
// The level-up page of the pet growth panel: the pet's level against its maximum, its
// stats now and one level higher, and the buttons that buy one level or the batch of
// levels the gold in hand pays for (at most 100). Owned by the growth panel; lives as
// long as the pet card.
#include <any>
#include <cstdint>
#include <memory>

#include "contents/pet/contents/growth/growth_page.h"
#include "contents/pet/contents/growth/page_info.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::platform {
class text_field;
}

namespace vesk::obj::pet::ui::stat_lv_up {
class stat_group;
}

namespace vesk::contents::pet::contents::growth {

namespace obj {
class btn_level_up_multi;
}

namespace levelup {

class levelup : public growth_page {
 public:
  static constexpr int TYPE = 0;
  static constexpr int32_t MULTI_MAX = 100;

  static std::shared_ptr<levelup> create(std::shared_ptr<platform::texture_atlas> in_atlas);

  // Takes a page_info; false without one.
  bool set_info(const std::any& in_info) override;
  bool refresh() override;
  void dispose() override;

  // The batch the gold in hand pays for from a level at a star, stopping at the maximum
  // level and at MULTI_MAX levels.
  struct offer {
    int32_t count = 0;
    double total = 0;
  };
  static offer find_offer(double in_gold, int32_t in_lv, int32_t in_lv_max, int32_t in_star);

  // The taps of the two buttons (what their "click" events run).
  void on_level_up();
  void on_level_up_multi();

  const std::shared_ptr<platform::text_field>& txt_level() const { return txt_level_; }
  const std::shared_ptr<obj::btn_level_up>& btn_level_up() const { return btn_main_; }
  const std::shared_ptr<obj::btn_level_up_multi>& btn_level_up_multi() const { return btn_level_up_multi_; }
  const std::shared_ptr<::vesk::obj::pet::ui::stat_lv_up::stat_group>& stat_group() const { return stat_group_; }

 protected:
  using growth_page::growth_page;
  void init() override;
  void on_main_click() override { on_level_up(); }

 private:
  void refresh_multi();
  void after_level_up();

  std::shared_ptr<platform::text_field> txt_level_;
  std::shared_ptr<::vesk::obj::pet::ui::stat_lv_up::stat_group> stat_group_;
  std::shared_ptr<obj::btn_level_up_multi> btn_level_up_multi_;
  platform::listener_handle click_multi_;
};

}  // namespace levelup
}  // namespace vesk::contents::pet::contents::growth
