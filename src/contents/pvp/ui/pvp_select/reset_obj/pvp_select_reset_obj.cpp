/*
 * Gives blood_tear_tab the two parts that make it the reset tab, its sub tabs and its service
 * list, and adds no events or state of its own.
 */
#include "contents/pvp/ui/pvp_select/reset_obj/pvp_select_reset_obj.h"

#include "contents/pvp/ui/pvp_select/reset_obj/list/list.h"
#include "contents/pvp/ui/pvp_select/reset_obj/tab_list.h"
#include "ui/common/list_obj.h"

namespace vesk::contents::pvp::ui::pvp_select::reset_obj {

std::shared_ptr<pvp_select_reset_obj> pvp_select_reset_obj::create(
    int in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<pvp_select_reset_obj>(in_type, in_atlas);
  // Runs after make_node, because shared_from_this works only once a shared pointer owns the node.
  out->construct();
  return out;
}

std::shared_ptr<::vesk::contents::pvp::ui::pvp_select::obj::sub_tab_list> pvp_select_reset_obj::make_tabs() {
  return tab_list::create(atlas_);
}

std::shared_ptr<::vesk::ui::gpu::list::listh> pvp_select_reset_obj::make_rows(
    std::shared_ptr<platform::display_object_container> in_viewport) {
  return std::make_shared<list::list>(list_holder().get(), std::move(in_viewport));
}

}  // namespace vesk::contents::pvp::ui::pvp_select::reset_obj
