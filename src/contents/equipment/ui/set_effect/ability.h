#pragma once
// The bonus block of the set effect popup: the header "<set effect>" and one line per
// 2-, 3- and 4-piece bonus the set has, lit when the judged loadout wears at least that
// many members, grey otherwise. Owned by the popup; the lines are refilled by set_info.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class text_field;
}
namespace vesk::contents::equipment::logic::set_data {
class equipment_set_data;
}

namespace vesk::contents::equipment::ui::set_effect {

class ability_group : public platform::display_object_container {
 public:
  static constexpr uint32_t COLOR_ON = 0xCC00FF;
  static constexpr uint32_t COLOR_OFF = 0x777777;
  static constexpr double WIDTH = 480;
  static constexpr double LINE_HEIGHT = 26;

  static std::shared_ptr<ability_group> create();
  // False (and no bonus lines) for no record.
  bool set_info(const logic::set_data::equipment_set_data* in_set, int32_t in_set_index);
  double content_height() const;

  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::vector<std::shared_ptr<platform::text_field>>& lines() const { return lines_; }
  void dispose() override;

 protected:
  ability_group() = default;

 private:
  void build();
  std::shared_ptr<platform::text_field> txt_title_;
  std::vector<std::shared_ptr<platform::text_field>> lines_;
};

}  // namespace vesk::contents::equipment::ui::set_effect
