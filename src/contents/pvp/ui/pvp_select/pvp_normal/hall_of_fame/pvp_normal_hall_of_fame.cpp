/*
 * Lists the hall of fame seasons a page at a time. first_page() starts the requests over, and
 * next_page() carries on below the last period already held in data_list_. make_list() supplies
 * the list, whose rows get their texts from season_texts().
 */
#include "contents/pvp/ui/pvp_select/pvp_normal/hall_of_fame/pvp_normal_hall_of_fame.h"

#include "contents/pvp/logic/pvp_connect_manager.h"
#include "contents/pvp/ui/pvp_select/pvp_normal/obj/paged_list.h"
#include "contents/pvp/ui/pvp_select/pvp_normal/obj/score_row.h"
#include "contents/pvp/ui/pvp_select/pvp_select_util.h"
#include "logic/lang/lang_enum.h"
#include "ui/common/list_obj.h"

namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::hall_of_fame {

using connect = ::vesk::contents::pvp::logic::pvp_connect_manager;
using season = logic::data::pvp_hall_of_fame_data;

namespace {

// A season's row: the season, the player who topped it and the score.
obj::score_texts season_texts(const season& in_season) {
  return {pvp_select_util::text(::vesk::logic::lang::lang_enum::PERIOD) + " " + std::to_string(in_season.period),
          in_season.name, static_cast<long long>(in_season.score)};
}

}  // namespace

std::shared_ptr<pvp_normal_hall_of_fame> pvp_normal_hall_of_fame::create(
    int in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<pvp_normal_hall_of_fame>(in_type, in_atlas, LIST_HEIGHT);
  // Called on the finished object, so virtual calls made from it reach this class's overrides,
  // which a base constructor could not do.
  out->construct();
  return out;
}

std::shared_ptr<obj::paged_list> pvp_normal_hall_of_fame::make_list(
    std::shared_ptr<platform::display_object_container> in_viewport) {
  // The list gets a bare pointer to list_obj_, so that object must exist before this call.
  // season_texts is a plain function with no state, so it needs no owner.
  return obj::paged_list::of<obj::score_row_of<season>>(list_obj_.get(), std::move(in_viewport), &season_texts);
}

void pvp_normal_hall_of_fame::first_page() {
  auto& net = connect::getInstance();
  // Reset before the request, so that the new request is not wiped by it.
  net.ranking_packet_reset();
  (void)net.hall_of_fame_get(99999);
}

void pvp_normal_hall_of_fame::next_page() {
  const int32_t last = data_list_.last_period();
  // With a last period of 12 the next request is for 11; with 0 or less nothing is asked for.
  if (last < 1) return;
  (void)connect::getInstance().hall_of_fame_get(last - 1);
}

}  // namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::hall_of_fame
