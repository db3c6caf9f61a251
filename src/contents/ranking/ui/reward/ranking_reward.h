#pragma once
// The milestone-reward part (tab kind 6): the stage 10,000 and 20,000 milestones. The
// ranking popup can make it but has no tab for it. It asks for nothing and changes
// nothing.
#include <memory>

#include "ui/common/part_abstract.h"

namespace vesk::platform {
class image;
}
namespace vesk::ui::common {
class list_obj;
}

namespace vesk::contents::ranking::ui::reward {

namespace list {
class list;
}

class ranking_reward : public ::vesk::ui::common::part_abstract {
 public:
  static constexpr int TYPE = 6;
  static constexpr double WIDTH = 1126;
  static constexpr double LIST_HEIGHT = 400;

  static std::shared_ptr<ranking_reward> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  void init_etc() override;
  bool init_list();
  bool refresh() override;
  void dispose() override;
  std::shared_ptr<list::list> rows() const;

 protected:
  explicit ranking_reward(std::shared_ptr<platform::texture_atlas> in_atlas);
  void init() override;
  bool add_event() override;
  bool remove_event() override;

 private:
  std::shared_ptr<platform::image> img_line_;
  std::shared_ptr<::vesk::ui::common::list_obj> list_obj_;
};

}  // namespace vesk::contents::ranking::ui::reward
