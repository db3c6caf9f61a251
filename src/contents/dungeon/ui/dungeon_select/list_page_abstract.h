#pragma once
// Base of the selection pages that show a horizontal card list (normal dungeons,
// special dungeons, expeditions): the list holder over a 1140-wide area, made at
// init_etc, filled anew (its cards reused) on every set_info, its scroll events on
// while the page is shown. Owned by the selection popup.
#include <memory>

#include "ui/common/part_abstract.h"

namespace vesk::ui::common {
class list_obj;
}
namespace vesk::ui::gpu::list {
class list;
}

namespace vesk::contents::dungeon::ui::dungeon_select {

class list_page_abstract : public ::vesk::ui::common::part_abstract {
 public:
  static constexpr double LIST_WIDTH = 1140;

  void init_etc() override;
  bool set_info(const std::any& in_data) override;
  const std::shared_ptr<::vesk::ui::common::list_obj>& list_obj() const { return list_obj_; }
  std::shared_ptr<::vesk::ui::gpu::list::list> list() const;
  void dispose() override;

 protected:
  list_page_abstract(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas, double in_list_y,
                     double in_list_height);
  bool add_event() override;
  bool remove_event() override;
  // The page's own list class over the viewport.
  virtual std::shared_ptr<::vesk::ui::gpu::list::list> make_rows(
      const std::shared_ptr<platform::display_object_container>& in_viewport) = 0;

  std::shared_ptr<::vesk::ui::common::list_obj> list_obj_;

 private:
  double list_y_;
  double list_height_;
};

}  // namespace vesk::contents::dungeon::ui::dungeon_select
