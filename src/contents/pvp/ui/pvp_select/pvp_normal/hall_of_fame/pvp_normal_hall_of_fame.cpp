#include "contents/pvp/ui/pvp_select/pvp_normal/hall_of_fame/pvp_normal_hall_of_fame.h"

#include "contents/pvp/logic/pvp_connect_manager.h"
#include "contents/pvp/ui/pvp_select/pvp_normal/hall_of_fame/list/item.h"
#include "contents/pvp/ui/pvp_select/pvp_normal/obj/paged_list.h"
#include "ui/common/list_obj.h"

namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::hall_of_fame {

using connect = ::vesk::contents::pvp::logic::pvp_connect_manager;

std::shared_ptr<pvp_normal_hall_of_fame> pvp_normal_hall_of_fame::create(
    int in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<pvp_normal_hall_of_fame>(in_type, in_atlas, LIST_HEIGHT);
  out->construct();
  return out;
}

std::shared_ptr<obj::paged_list> pvp_normal_hall_of_fame::make_list(
    std::shared_ptr<platform::display_object_container> in_viewport) {
  return std::make_shared<obj::paged_list>(
      list_obj_.get(), std::move(in_viewport),
      [](const std::shared_ptr<platform::texture_atlas>& in_atlas, obj::paged_list* in_list) {
        return std::make_shared<list::item>(in_atlas, in_list);
      });
}

void pvp_normal_hall_of_fame::first_page() {
  auto& net = connect::getInstance();
  net.ranking_packet_reset();
  (void)net.hall_of_fame_get(99999);
}

void pvp_normal_hall_of_fame::next_page() {
  const int32_t last = ranking_list_.last_period();
  if (last < 1) return;
  (void)connect::getInstance().hall_of_fame_get(last - 1);
}

}  // namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::hall_of_fame
