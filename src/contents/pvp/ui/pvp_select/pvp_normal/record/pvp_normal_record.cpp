/*
 * Feeds the fight record tab with pages requested by record number. The base class decides when to
 * ask and keeps the records, while this class supplies the requests and turns a record into the
 * texts of a shared score row.
 */
#include "contents/pvp/ui/pvp_select/pvp_normal/record/pvp_normal_record.h"

#include "contents/pvp/logic/pvp_connect_manager.h"
#include "contents/pvp/ui/pvp_select/pvp_normal/obj/paged_list.h"
#include "contents/pvp/ui/pvp_select/pvp_normal/obj/score_row.h"
#include "contents/pvp/ui/pvp_select/pvp_select_util.h"
#include "logic/lang/lang_enum.h"
#include "ui/common/list_obj.h"

namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::record {

using connect = ::vesk::contents::pvp::logic::pvp_connect_manager;
using fight = logic::data::pvp_record_data;

namespace {

// A fight's row: attack or defence, the opponent's name and the score the server recorded
// for the player's side.
obj::score_texts fight_texts(const fight& in_fight) {
  using ::vesk::logic::lang::lang_enum;
  // The row calls this again at each refresh, so an opponent's name filled in later appears
  // without new row code. Only the caption is coloured: orange red for an attack, light blue for a
  // defence.
  return {in_fight.is_attack ? pvp_select_util::color(pvp_select_util::text(lang_enum::PVP_ATTACK), "FF6644")
                             : pvp_select_util::color(pvp_select_util::text(lang_enum::PVP_DEFENCE), "66CCFF"),
          in_fight.enemy_name, in_fight.score};
}

}  // namespace

std::shared_ptr<pvp_normal_record> pvp_normal_record::create(int in_type,
                                                             const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<pvp_normal_record>(in_type, in_atlas, LIST_HEIGHT);
  out->construct();
  return out;
}

std::shared_ptr<obj::paged_list> pvp_normal_record::make_list(
    std::shared_ptr<platform::display_object_container> in_viewport) {
  // The function is passed as a plain pointer and kept by the rows, so it must not depend on any
  // state of this tab.
  return obj::paged_list::of<obj::score_row_of<fight>>(list_obj_.get(), std::move(in_viewport), &fight_texts);
}

void pvp_normal_record::first_page() {
  auto& net = connect::getInstance();
  // The reset comes first, so it cannot undo the request below. No record is held yet, so that
  // request passes a fixed number where next_page passes the last one held.
  net.ranking_packet_reset();
  (void)net.record_log_get(99999999);
}

void pvp_normal_record::next_page() {
  const int64_t last = data_list_.last_no();
  // An empty list has no number to continue from, so nothing is asked.
  if (last < 1) return;
  // From the last record held: the server sends it again and the list skips it.
  (void)connect::getInstance().record_log_get(static_cast<int32_t>(last));
}

}  // namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::record
