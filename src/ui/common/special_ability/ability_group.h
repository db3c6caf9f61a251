#pragma once
// A list of special abilities by unlock level: five lines made once and reused, filled
// in list order (at most five shown), each line under the text of the one before.
// Used by the pet special ability popup and the monster skill special ability popup.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class texture;
}
namespace vesk::logic::ability {
class ability_stat_lv_data;
}

namespace vesk::ui::common::special_ability {

class ability_item;

class ability_group : public platform::display_object_container {
 public:
  static constexpr int COUNT = 5;
  static constexpr double LINE_GAP = 6;

  static std::shared_ptr<ability_group> create(const std::shared_ptr<platform::texture>& in_check);

  // Hides every line, then fills them from the list; false (no line) for a missing or
  // empty list.
  bool set_info(const std::vector<logic::ability::ability_stat_lv_data>* in_entries, int32_t in_level,
                uint32_t in_color, const std::string& in_label, int32_t in_skill_index);
  // The bottom of the last visible line; 0 without one.
  double text_height() const;
  ability_item* get_item(int in_i) const;
  void dispose() override;

 protected:
  ability_group() = default;

 private:
  void build(const std::shared_ptr<platform::texture>& in_check);

  std::array<std::shared_ptr<ability_item>, COUNT> items_;
};

}  // namespace vesk::ui::common::special_ability
