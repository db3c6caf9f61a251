#pragma once
// A scrolling list on a page: the holder with its list over a clipped viewport and the
// vertical scroll decorator, listening. The page owns the holder.
#include <functional>
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::ui::gpu::list {
class list;
}

namespace vesk::ui::common {

class list_obj;

class list_holder {
 public:
  using list_maker =
      std::function<std::shared_ptr<gpu::list::list>(list_obj*, std::shared_ptr<platform::display_object_container>)>;
  // The holder on the page with its list (made by in_make over a clipped viewport at
  // in_y of the given size).
  static std::shared_ptr<list_obj> make_list_holder(platform::display_object_container* in_page, double in_y,
                                                    double in_width, double in_height, const list_maker& in_make);
};

}  // namespace vesk::ui::common
