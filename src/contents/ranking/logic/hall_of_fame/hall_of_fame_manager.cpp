/*
 * Fills the fixed entry list from the constructor, so items() is complete as soon as the object
 * exists; push order is list order.
 */
#include "contents/ranking/logic/hall_of_fame/hall_of_fame_manager.h"

namespace vesk::contents::ranking::logic::hall_of_fame {

hall_of_fame_manager::hall_of_fame_manager() { init_dungeon_infinity_clear_5000(); }

void hall_of_fame_manager::init_dungeon_infinity_clear_5000() {
  items_.push_back({"개척자", "무한모드 5,000 첫 돌파자", "새벽별"});
  items_.push_back({"무한의 기사", "무한모드 10,000 첫 돌파자", "끝없는여정"});
}

}  // namespace vesk::contents::ranking::logic::hall_of_fame
