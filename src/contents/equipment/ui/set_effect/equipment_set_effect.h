#pragma once
// The set effect popup (kind 40): the item set of one equipment record, its members
// marked worn in a loadout, held or missing, and its 2-, 3- and 4-piece bonuses lit as
// far as that loadout wears them. Shown with {equipment_index, set_index} (set_index the
// loadout, -1 the one in use); read-only, its one control closes it. A record whose base
// belongs to no set closes it at once.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "contents/equipment/ui/screen_popup.h"

namespace vesk::contents::equipment::ui::set_effect {

class set_equipment_group;
class ability_group;

class equipment_set_effect : public screen_popup {
 public:
  static constexpr double WIDTH = 540;
  static constexpr double HEIGHT = 560;

  equipment_set_effect(int in_type, bool in_is_auto_remove);
  bool show(const std::any& in_arg = {}) override;
  void dispose() override;

  int32_t equipment_index() const { return equipment_index_; }
  int32_t set_index() const { return set_index_; }
  const std::shared_ptr<platform::text_field>& txt_name() const { return txt_name_; }
  const std::shared_ptr<set_equipment_group>& members() const { return members_; }
  const std::shared_ptr<ability_group>& bonuses() const { return bonuses_; }

 protected:
  void init_contents() override;

 private:
  bool build();

  int32_t equipment_index_ = -1;
  int32_t set_index_ = -1;
  std::shared_ptr<platform::text_field> txt_name_;
  std::vector<std::shared_ptr<platform::image>> img_lines_;
  std::shared_ptr<set_equipment_group> members_;
  std::shared_ptr<ability_group> bonuses_;
};

}  // namespace vesk::contents::equipment::ui::set_effect
