#pragma once
// The unowned ring pet card: a row of the ring pet table with the ranges a copy of it can
// roll and, when asked, the lines that explain the random counts (for a unique ring pet
// beside the card's right edge). Its reveal shows only the name and the picture.
#include <memory>

#include "contents/equipment/ui/ring_pet/contents/ring_pet_content_abstract.h"

namespace vesk::contents::equipment::ui::contents::stat_range {
class stat_range_group;
}
namespace vesk::contents::equipment::ui::contents::ability_range {
class ability_range_group;
}

namespace vesk::contents::equipment::ui::ring_pet::contents {

class ring_pet_content_not_have : public ring_pet_content_abstract {
 public:
  // The picture, badge and blocks stand this much higher than on the owned card.
  static constexpr double OFFSET_Y = 10;
  static constexpr double DESC_WIDTH = 300;

  static std::shared_ptr<ring_pet_content_not_have> create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                           bool in_is_show_desc);

  bool set_info(int32_t in_ring_pet_index, int32_t in_dungeon_index) override;

  const std::shared_ptr<ui::contents::stat_range::stat_range_group>& stat_range_group() const {
    return stat_range_group_;
  }
  const std::shared_ptr<ui::contents::ability_range::ability_range_group>& ability_range_group() const {
    return ability_range_group_;
  }
  const std::shared_ptr<platform::text_field>& txt_stat_count() const { return txt_stat_count_; }
  const std::shared_ptr<platform::text_field>& txt_ability_count() const { return txt_ability_count_; }
  const std::shared_ptr<platform::text_field>& txt_desc() const { return txt_desc_; }

  void dispose() override;

 protected:
  ring_pet_content_not_have() = default;
  void init_stat() override;
  void init_ability() override;

 private:
  bool is_show_desc_ = false;
  std::shared_ptr<ui::contents::stat_range::stat_range_group> stat_range_group_;
  std::shared_ptr<ui::contents::ability_range::ability_range_group> ability_range_group_;
  std::shared_ptr<platform::text_field> txt_stat_count_;
  std::shared_ptr<platform::text_field> txt_ability_count_;
  std::shared_ptr<platform::text_field> txt_desc_;
};

}  // namespace vesk::contents::equipment::ui::ring_pet::contents
