#include "contents/pvp/ui/pvp_select/pvp_normal/score_tabs.h"

#include <string>

#include "contents/pvp/logic/pvp_connect_manager.h"
#include "contents/pvp/ui/pvp_select/pvp_select_util.h"
#include "logic/lang/lang_enum.h"

namespace vesk::contents::pvp::ui::pvp_select::pvp_normal {

using connect = ::vesk::contents::pvp::logic::pvp_connect_manager;
using ::vesk::logic::lang::lang_enum;

namespace record {

std::shared_ptr<pvp_normal_record> create(int in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return pvp_normal_record::create(
      in_type, in_atlas,
      {[] {
         auto& net = connect::getInstance();
         net.ranking_packet_reset();
         (void)net.record_log_get(99999999);
       },
       [](const logic::data::pvp_record_list& in_list) {
         const int64_t last = in_list.last_no();
         if (last < 1) return;
         // From the last record held: the server sends it again and the list skips it.
         (void)connect::getInstance().record_log_get(static_cast<int32_t>(last));
       },
       // Attack or defence, the opponent's name and the score the server recorded for the
       // player's side.
       [](const logic::data::pvp_record_data& in_fight) -> obj::score_texts {
         return {in_fight.is_attack ? pvp_select_util::color(pvp_select_util::text(lang_enum::PVP_ATTACK), "FF6644")
                                    : pvp_select_util::color(pvp_select_util::text(lang_enum::PVP_DEFENCE), "66CCFF"),
                 in_fight.enemy_name, in_fight.score};
       }});
}

}  // namespace record

namespace hall_of_fame {

std::shared_ptr<pvp_normal_hall_of_fame> create(int in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return pvp_normal_hall_of_fame::create(
      in_type, in_atlas,
      {[] {
         auto& net = connect::getInstance();
         net.ranking_packet_reset();
         (void)net.hall_of_fame_get(99999);
       },
       [](const logic::data::pvp_hall_of_fame_list& in_list) {
         const int32_t last = in_list.last_period();
         if (last < 1) return;
         (void)connect::getInstance().hall_of_fame_get(last - 1);
       },
       // The season, the player who topped it and the score.
       [](const logic::data::pvp_hall_of_fame_data& in_season) -> obj::score_texts {
         return {pvp_select_util::text(lang_enum::PERIOD) + " " + std::to_string(in_season.period), in_season.name,
                 static_cast<long long>(in_season.score)};
       }});
}

}  // namespace hall_of_fame

}  // namespace vesk::contents::pvp::ui::pvp_select::pvp_normal
