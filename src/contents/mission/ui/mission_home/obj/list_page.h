#pragma once
// A page of the mission window with one scrolled list: the list holder over its viewport
// with the vertical scroll decorator, listening while the page does, rebuilt on refresh
// (the first showing and whenever the page's missions change). Each page gives its list.
// Owned by the mission window.
#include <memory>

#include "ui/common/part_abstract.h"

namespace vesk::ui::common {
class list_obj;
}
namespace vesk::ui::gpu::list {
class list;
}

namespace vesk::contents::mission::ui::mission_home::obj {

class list_page : public ::vesk::ui::common::part_abstract {
 public:
  void init_etc() override;
  // Rebuilds the list; false before it is made.
  bool refresh() override;
  void dispose() override;
  const std::shared_ptr<::vesk::ui::common::list_obj>& list_holder() const { return list_obj_; }

 protected:
  // The viewport's place and size on the page.
  list_page(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas, double in_x, double in_y, double in_width,
            double in_height);
  bool add_event() override;
  bool remove_event() override;
  virtual std::shared_ptr<::vesk::ui::gpu::list::list> make_rows(
      ::vesk::ui::common::list_obj* in_holder, std::shared_ptr<platform::display_object_container> in_viewport) = 0;
  std::shared_ptr<::vesk::ui::gpu::list::list> list_of() const;

  std::shared_ptr<::vesk::ui::common::list_obj> list_obj_;

 private:
  double x_;
  double y_;
  double width_;
  double height_;
};

}  // namespace vesk::contents::mission::ui::mission_home::obj
