#pragma once
// The shop part of the artifact manage panel: one row per ruby-paid artifact not owned
// (its picture, name, abilities at level 1, price and buy button, or its unmet buy
// conditions), its sort control (can buy, star), and the artifact tutorial's request for
// artifact 0's buy button. Owned by the panel.
#include <any>
#include <cstdint>
#include <memory>

#include "contents/artifact/ui/artifact_manage/artifact_list.h"
#include "contents/artifact/ui/artifact_manage/artifact_part.h"
#include "contents/artifact/ui/artifact_manage/artifact_row.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::contents::artifact::ui::artifact_manage::shop {

class item : public artifact_row {
 public:
  using artifact_row::artifact_row;
  bool refresh() override;
  bool clear() override;
  // The buy button: buys at once when the conditions are met.
  void on_buy();
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_buy() const { return btn_buy_; }
  const std::shared_ptr<platform::text_field>& txt_condition() const { return txt_condition_; }

 protected:
  void init_parts() override;

 private:
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<platform::text_field> txt_condition_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_buy_;
};

using list = artifact_list<item>;

}  // namespace vesk::contents::artifact::ui::artifact_manage::shop

namespace vesk::contents::artifact::ui::artifact_manage {

class artifact_shop : public artifact_part_of<shop::item> {
 public:
  static constexpr int STATE_FIND_BUY_BTN = 45;
  static std::shared_ptr<artifact_shop> create(std::shared_ptr<platform::texture_atlas> in_atlas);
  shop::list* shop_list() const { return rows(); }
  void on_tutorial_state(int in_state);

 protected:
  explicit artifact_shop(std::shared_ptr<platform::texture_atlas> in_atlas);
  std::shared_ptr<::vesk::ui::common::align_btn::align_btn_abstract> make_align_btn() override;
  // The tutorial's state changes.
  platform::listener_handle listen_while_on() override;
};

}  // namespace vesk::contents::artifact::ui::artifact_manage
