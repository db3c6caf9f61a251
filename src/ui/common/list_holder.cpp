/*
 * Assembles a scrolling list step by step: the holder joins the page, the viewport is made inside
 * it, and in_make builds the rows over that viewport.
 */
#include "ui/common/list_holder.h"

#include "ui/common/list_obj.h"
#include "ui/gpu/decorator/scrollv_decorator.h"
#include "ui/gpu/list/list.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::common {

std::shared_ptr<list_obj> list_holder::make_list_holder(platform::display_object_container* in_page, double in_y,
                                                        double in_width, double in_height, const list_maker& in_make) {
  auto holder = list_obj::create();
  in_page->add_child(holder);
  auto viewport = util::gpu::util::make_list_bg(holder.get(), 0, in_y, in_width, in_height);
  auto rows = in_make(holder.get(), viewport);
  holder->set_list(rows);
  holder->set_scroll(std::make_shared<gpu::decorator::scrollv_decorator>(rows));
  // Comes last, because add_event wires nothing until both the list and the decorator are set.
  holder->add_event();
  return holder;
}

}  // namespace vesk::ui::common
