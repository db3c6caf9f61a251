#pragma once
// One row of the season-reward table: the rank band, the blood-tear picture and the
// amount. Owned by the table.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform

namespace vesk::contents::pvp::ui::pvp_help::reward::obj {

class pvp_reward_standard_item : public platform::display_object_container {
 public:
  static constexpr double WIDTH = 640;
  static constexpr double HEIGHT = 26;

  static std::shared_ptr<pvp_reward_standard_item> create();
  // A higher rank below 1 is an open band ("201위~"); a lower rank below 1 shows no rank.
  bool set_info(int32_t in_lower_rank, int32_t in_higher_rank, double in_amount);
  static std::string rank_text(int32_t in_lower_rank, int32_t in_higher_rank);
  const std::shared_ptr<platform::text_field>& txt_rank() const { return txt_rank_; }
  const std::shared_ptr<platform::text_field>& txt_reward() const { return txt_reward_; }
  const std::shared_ptr<platform::image>& img_goods() const { return img_goods_; }
  void dispose() override;

 protected:
  pvp_reward_standard_item() = default;

 private:
  void init();
  std::shared_ptr<platform::text_field> txt_rank_;
  std::shared_ptr<platform::image> img_goods_;
  std::shared_ptr<platform::text_field> txt_reward_;
};

}  // namespace vesk::contents::pvp::ui::pvp_help::reward::obj
