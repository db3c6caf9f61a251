#pragma once
// The milestone-reward part (tab kind 6): the stage 10,000 and 20,000 milestones. The
// ranking popup can make it but has no tab for it. It asks for nothing and changes
// nothing.
#include <memory>

#include "contents/ranking/ui/obj/list_part.h"
#include "contents/ranking/ui/obj/rows_list.h"

namespace vesk::contents::ranking::ui::reward {

class ranking_reward : public obj::list_part {
 public:
  static constexpr int TYPE = 6;

  static std::shared_ptr<ranking_reward> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  bool refresh() override;
  std::shared_ptr<obj::rows_list> rows() const { return rows_as<obj::rows_list>(); }

 protected:
  explicit ranking_reward(std::shared_ptr<platform::texture_atlas> in_atlas);
  std::shared_ptr<::vesk::ui::gpu::list::list> make_list(
      std::shared_ptr<platform::display_object_container> in_viewport) override;
};

}  // namespace vesk::contents::ranking::ui::reward
