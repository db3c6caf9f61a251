#include "contents/pvp/ui/pvp_select/pvp_normal/record/pvp_normal_record.h"

#include "contents/pvp/logic/pvp_connect_manager.h"
#include "contents/pvp/ui/pvp_select/pvp_normal/obj/paged_list.h"
#include "contents/pvp/ui/pvp_select/pvp_normal/record/list/item.h"
#include "ui/common/list_obj.h"

namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::record {

using connect = ::vesk::contents::pvp::logic::pvp_connect_manager;

std::shared_ptr<pvp_normal_record> pvp_normal_record::create(int in_type,
                                                             const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<pvp_normal_record>(in_type, in_atlas, LIST_HEIGHT);
  out->construct();
  return out;
}

std::shared_ptr<obj::paged_list> pvp_normal_record::make_list(
    std::shared_ptr<platform::display_object_container> in_viewport) {
  return std::make_shared<obj::paged_list>(
      list_obj_.get(), std::move(in_viewport),
      [](const std::shared_ptr<platform::texture_atlas>& in_atlas, obj::paged_list* in_list) {
        return std::make_shared<list::item>(in_atlas, in_list);
      });
}

void pvp_normal_record::first_page() {
  auto& net = connect::getInstance();
  net.ranking_packet_reset();
  (void)net.record_log_get(99999999);
}

void pvp_normal_record::next_page() {
  const int64_t last = ranking_list_.last_no();
  if (last < 1) return;
  // From the last record held: the server sends it again and the list skips it.
  (void)connect::getInstance().record_log_get(static_cast<int32_t>(last));
}

}  // namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::record
