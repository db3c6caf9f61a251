#include "obj/team/team_installer.h"

#include "logic/battle/battle_manager.h"
#include "obj/team/util/util_enemy_team.h"
#include "obj/team/util/util_my_team.h"

namespace vesk::obj::team {

void team_installer::install() {
  // Handed over as getters: each utility fixes its home line from the screen width when
  // it is first used, which has to stay the first lookup, not this installation.
  vesk::logic::battle::battle_manager::getInstance().set_util_teams(
      []() -> util::util_team_abstract& { return util::util_my_team::getInstance(); },
      []() -> util::util_team_abstract& { return util::util_enemy_team::getInstance(); });
}

}  // namespace vesk::obj::team
