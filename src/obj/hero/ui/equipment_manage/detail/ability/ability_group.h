#pragma once
// The abilities of an owned stat item as text lines of one width, each directly under
// the previous one's text: an equipment item's abilities followed by its sub-equipment
// line, or a ring pet's abilities written for its pet's skill. The lines can be emptied
// and revealed again one every 300 ms; the end of the reveal is reported with
// "show_ani_complete". Owned by the view that shows the item.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "logic/ability/ability_stat_data.h"
#include "logic/util/timeout_obj.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class text_field;
}

namespace vesk::obj::hero::ui::equipment_manage::detail::ability {

class ability_group : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_SHOW_ANI_COMPLETE = "show_ani_complete";
  static constexpr double STEP_MS = 300;
  static constexpr double LINE_WIDTH = 300;
  static constexpr uint32_t LINE_COLOR = 0xFFE2A8;

  using ability_vec = std::vector<::vesk::logic::ability::ability_stat_data>;

  static std::shared_ptr<ability_group> create(double in_text_size = 16);

  // An equipment item: its abilities (the item's list, which may be none) and then the
  // description line of its sub-equipment (none: no line). False for no item (a null list
  // pointer).
  bool set_info(const std::optional<ability_vec>* in_abilities, const std::optional<std::string>& in_sub_line);
  // A ring pet: its abilities written for the skill index; never a sub-equipment line.
  bool set_info_ring_pet(const std::optional<ability_vec>* in_abilities, int32_t in_skill_index);
  // Keeps every line's text and empties the line; false without lines.
  bool hidden_for_ani();
  // Starts the reveal from the first line; a reveal under way restarts.
  bool show_ani();
  // Just below the last line; 0 without lines.
  double new_text_pos_y() const;
  double text_height() const { return new_text_pos_y(); }

  const std::vector<std::shared_ptr<platform::text_field>>& lines() const { return lines_; }

  void dispose() override;

 protected:
  ability_group() = default;

 private:
  void clear_lines();
  void add_line(const std::string& in_text);
  void step();

  double text_size_ = 16;
  std::vector<std::shared_ptr<platform::text_field>> lines_;
  std::vector<std::string> kept_;
  std::unique_ptr<::vesk::logic::util::timeout_obj> timer_ = std::make_unique<::vesk::logic::util::timeout_obj>();
  int next_ = -1;
};

}  // namespace vesk::obj::hero::ui::equipment_manage::detail::ability
