/*
 * Feeds the ranking tab: it asks for pages by rank and shows the player's own record below the
 * list. The base class decides when a page is due and stores what arrives; this class supplies the
 * requests, the row type and the extra record line.
 */
#include "contents/pvp/ui/pvp_select/pvp_normal/ranking/pvp_normal_ranking.h"

#include "contents/pvp/logic/pvp_connect_manager.h"
#include "contents/pvp/ui/pvp_select/pvp_normal/obj/contents_rank.h"
#include "contents/pvp/ui/pvp_select/pvp_normal/obj/paged_list.h"
#include "contents/pvp/ui/pvp_select/pvp_normal/ranking/list/item.h"
#include "logic/lang/lang_enum.h"
#include "ui/common/list_obj.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::ranking {

using connect = ::vesk::contents::pvp::logic::pvp_connect_manager;

std::shared_ptr<pvp_normal_ranking> pvp_normal_ranking::create(
    int in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<pvp_normal_ranking>(in_type, in_atlas, LIST_HEIGHT);
  out->construct();
  return out;
}

void pvp_normal_ranking::init() {
  my_record_ =
      obj::contents_rank::create(atlas_, ::vesk::ui::popups::popups_util::text(::vesk::logic::lang::lang_enum::SCORE));
  // The list takes the first 400, so the record starts at 420, after a gap of 20.
  my_record_->set_y(static_cast<float>(LIST_HEIGHT + 20));
  add_child(my_record_);
}

std::shared_ptr<obj::paged_list> pvp_normal_ranking::make_list(
    std::shared_ptr<platform::display_object_container> in_viewport) {
  return obj::paged_list::of<list::item>(list_obj_.get(), std::move(in_viewport));
}

void pvp_normal_ranking::first_page() {
  auto& net = connect::getInstance();
  // The reset comes before the new requests, so that it does not undo them.
  net.ranking_packet_reset();
  (void)net.ranking_get(1);
  (void)net.my_record_get();
}

void pvp_normal_ranking::next_page() {
  const int32_t last = data_list_.last_rank();
  // With no ranked entry held there is nothing to continue from, so no request goes out. Otherwise
  // the next page starts one further: after rank 50 it asks from 51.
  if (last < 1) return;
  (void)connect::getInstance().ranking_get(last + 1);
}

// The fields are not read here; their arrival only signals that set_my_info should fill the line
// again.
void pvp_normal_ranking::take_my_record(const std::vector<std::string>*) {
  if (my_record_) (void)my_record_->set_my_info();
}

void pvp_normal_ranking::dispose() {
  if (is_disposed()) return;
  my_record_ = ::vesk::ui::util::gpu::util::clear_sprite(my_record_);
  paged_part::dispose();
}

}  // namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::ranking
