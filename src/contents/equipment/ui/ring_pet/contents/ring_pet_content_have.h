#pragma once
// The owned ring pet card: a ring pet of the inventory with its stats (with the
// reinforcement bonus) compared with the ring pet its bound pet wears in the dungeon's
// set, its abilities, and the notice while a unique ring pet's abilities do not work.
// Its reveal shows the stat lines, then the ability lines, and ends with
// "show_ani_complete".
#include <memory>

#include "contents/equipment/ui/ring_pet/contents/ring_pet_content_abstract.h"

namespace vesk::obj::hero::ui::equipment_manage::detail::stat {
class stat_group;
}
namespace vesk::obj::hero::ui::equipment_manage::detail::ability {
class ability_group;
}

namespace vesk::contents::equipment::ui::ring_pet::contents {

class ring_pet_content_have : public ring_pet_content_abstract {
 public:
  static constexpr const char* EVENT_SHOW_ANI_COMPLETE = "show_ani_complete";

  static std::shared_ptr<ring_pet_content_have> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);

  bool set_info(int32_t in_inventory_index, int32_t in_dungeon_index) override;

  const std::shared_ptr<obj::hero::ui::equipment_manage::detail::stat::stat_group>& stat_group() const {
    return stat_group_;
  }
  const std::shared_ptr<obj::hero::ui::equipment_manage::detail::ability::ability_group>& ability_group() const {
    return ability_group_;
  }
  const std::shared_ptr<platform::text_field>& txt_notice() const { return txt_notice_; }
  bool is_notice_due() const { return is_notice_due_; }

  void dispose() override;

 protected:
  ring_pet_content_have() = default;
  void init_stat() override;
  void init_ability() override;
  bool show_ani_stat() override;
  bool hidden_stat() override;
  bool show_ani_ability() override;
  bool hidden_ability() override;
  void on_hidden_for_ani() override;

 private:
  void on_ability_shown();

  std::shared_ptr<obj::hero::ui::equipment_manage::detail::stat::stat_group> stat_group_;
  std::shared_ptr<obj::hero::ui::equipment_manage::detail::ability::ability_group> ability_group_;
  std::shared_ptr<platform::text_field> txt_notice_;
  bool is_notice_due_ = false;
};

}  // namespace vesk::contents::equipment::ui::ring_pet::contents
