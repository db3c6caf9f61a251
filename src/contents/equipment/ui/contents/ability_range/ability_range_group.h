#pragma once
// The abilities an unowned stat item record can roll, as orange text lines with their
// ranges, each directly under the previous one's text: an equipment record's pool
// followed by its sub-equipment line, or a ring pet record's pool written for a skill.
// The lines are rebuilt on every fill. Owned by the unowned item card.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class text_field;
}
namespace vesk::contents::equipment::logic::data {
class equipment_data;
}
namespace vesk::contents::equipment::logic::stat_obj {
class stat_obj_data;
}

namespace vesk::contents::equipment::ui::contents::ability_range {

class ability_range_group : public platform::display_object_container {
 public:
  static constexpr uint32_t LINE_COLOR = 0xFF6600;
  static constexpr double LINE_WIDTH = 300;

  static std::shared_ptr<ability_range_group> create(double in_text_size = 16);

  bool set_info(const logic::data::equipment_data* in_data);
  bool set_info_ring_pet(const logic::stat_obj::stat_obj_data* in_data, int32_t in_skill_index);
  // Just below the last line; 0 without lines.
  double new_text_pos_y() const;
  double text_height() const { return new_text_pos_y(); }
  const std::vector<std::shared_ptr<platform::text_field>>& lines() const { return lines_; }

  void dispose() override;

 protected:
  ability_range_group() = default;

 private:
  void clear_lines();
  void add_pool_lines(const logic::stat_obj::stat_obj_data& in_data, int32_t in_skill_index);
  void add_line(const std::string& in_text);

  double text_size_ = 16;
  std::vector<std::shared_ptr<platform::text_field>> lines_;
};

}  // namespace vesk::contents::equipment::ui::contents::ability_range
