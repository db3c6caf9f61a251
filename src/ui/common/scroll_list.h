#pragma once
// A scrolling list of rows L on a screen: the list holder added to in_parent, the rows
// made from the holder, a clipped viewport at in_x, in_y of in_width x in_height and
// in_args, and the vertical scroll decorator. The holder's events are the caller's to
// add. rows_of answers the holder's rows as L (null without a holder or for other rows).
#include <memory>
#include <utility>

#include "platform/display/display_object_container.h"
#include "ui/common/list_obj.h"
#include "ui/gpu/decorator/scrollv_decorator.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::common {

template <class L, class... A>
std::shared_ptr<list_obj> make_scroll_list(platform::display_object_container* in_parent, double in_x, double in_y,
                                           double in_width, double in_height, A&&... in_args) {
  auto holder = list_obj::create();
  in_parent->add_child(holder);
  auto viewport = util::gpu::util::make_list_bg(holder.get(), in_x, in_y, in_width, in_height);
  auto rows = std::make_shared<L>(holder.get(), viewport, std::forward<A>(in_args)...);
  holder->set_list(rows);
  holder->set_scroll(std::make_shared<gpu::decorator::scrollv_decorator>(rows));
  return holder;
}

template <class L>
std::shared_ptr<L> rows_of(const std::shared_ptr<list_obj>& in_holder) {
  return in_holder ? std::dynamic_pointer_cast<L>(in_holder->get_list()) : nullptr;
}

}  // namespace vesk::ui::common
