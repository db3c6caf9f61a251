#pragma once
// The unowned item card: one equipment record as an owned copy could roll it, with its
// picture, name and grade, the range of every stat, every ability with its ranges, its
// sub-equipment and how many extra stats a copy rolls.
#include <memory>

#include "contents/equipment/ui/contents/equipment_content_abstract.h"
#include "contents/equipment/ui/contents/stat_range/stat_range_group.h"

namespace vesk::contents::equipment::ui::contents {

namespace ability_range {
class ability_range_group;
}

class equipment_content_not_have : public equipment_content_abstract {
 public:
  static std::shared_ptr<equipment_content_not_have> create(
      const std::shared_ptr<platform::texture_atlas>& in_atlas,
      double in_stat_spacing = stat_range::stat_range_group::DEFAULT_SPACING,
      double in_stat_text_size = stat_range::stat_range_group::DEFAULT_TEXT_SIZE);

  // Fills the card from the equipment record; false (card unchanged) when the record or
  // its base is missing. The unit arguments are not used.
  bool set_info(int32_t in_equipment_index, int32_t in_unit_type, int32_t in_unit_index,
                int32_t in_dungeon_index) override;

  const std::shared_ptr<stat_range::stat_range_group>& stat_range_group() const { return stat_range_group_; }
  const std::shared_ptr<ability_range::ability_range_group>& ability_range_group() const {
    return ability_range_group_;
  }
  const std::shared_ptr<platform::text_field>& txt_count() const { return txt_count_; }

  void dispose() override;

 protected:
  equipment_content_not_have() = default;
  void init_stat() override;
  void init_ability() override;

 private:
  double stat_spacing_ = stat_range::stat_range_group::DEFAULT_SPACING;
  double stat_text_size_ = stat_range::stat_range_group::DEFAULT_TEXT_SIZE;
  std::shared_ptr<stat_range::stat_range_group> stat_range_group_;
  std::shared_ptr<ability_range::ability_range_group> ability_range_group_;
  std::shared_ptr<platform::text_field> txt_count_;
};

}  // namespace vesk::contents::equipment::ui::contents
