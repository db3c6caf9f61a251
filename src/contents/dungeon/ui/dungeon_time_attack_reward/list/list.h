#pragma once
// The band rows of the time-attack reward table: a vertical recycling list of at most 9
// row sprites, 3 px apart, each row (item, 1126 x 58) one distance band with its range,
// its rebirth-point reward and the mark of the band that holds this week's record. Rows
// fill their texts when the list shows them. Owned by popup 119's list holder.
#include <memory>
#include <string>

#include "contents/dungeon/logic/dungeon_time_attack/dungeon_time_attack_reward_data.h"
#include "ui/gpu/list/list_item.h"
#include "ui/gpu/list/listv.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform

namespace vesk::contents::dungeon::ui::dungeon_time_attack_reward::list {

class item : public ::vesk::ui::gpu::list::sized_list_item<1126, 58> {
 public:
  item(std::shared_ptr<platform::texture_atlas> in_atlas, ::vesk::ui::gpu::list::list* in_owner);
  bool set_info(const std::any& in_data) override;
  bool refresh() override;
  int band() const { return data_.index; }
  std::string distance_text() const;
  std::string reward_text() const;
  bool is_marked() const;

  // "{0} ~ {1}m {2}" for bands 1..19, "{0}m ~ {2}" for band 20.
  static std::string str_distance(int in_band);

 protected:
  void init() override;

 private:
  logic::dungeon_time_attack::dungeon_time_attack_reward_data data_;
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::image> img_check_;
  std::shared_ptr<platform::text_field> txt_distance_;
  std::shared_ptr<platform::text_field> txt_reward_;
};

class list : public ::vesk::ui::gpu::list::listv {
 public:
  static constexpr unsigned SPRITES = 9;
  static constexpr double GAP = 3;
  list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport);
  // Bands 1 to 20 in order.
  bool make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data = {}) override;
  const std::vector<std::shared_ptr<::vesk::ui::gpu::list::list_item>>& rows() const { return item_vec_; }

 protected:
  std::shared_ptr<::vesk::ui::gpu::list::list_item> make_item(
      const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
};

}  // namespace vesk::contents::dungeon::ui::dungeon_time_attack_reward::list
