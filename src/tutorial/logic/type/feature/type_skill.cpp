/*
 * Holds one shared script, the protected constructor, which walks from the battle menu into a
 * home, buys an item and comes back. Both tutorials delegate to it and differ only in the id, the
 * names and the home values they pass.
 */
#include "tutorial/logic/type/feature/type_skill.h"

#include "logic/lang/lang_enum.h"
#include "tutorial/tutorial_enum.h"

namespace vesk::tutorial::logic::type::feature {

using vesk::logic::lang::lang_enum;

type_skill::type_skill(ui::tutorial* in_tutorial)
    : type_skill(tutorial_enum::TYPE_SKILL, in_tutorial, "tuto_skill", "skill",
                 {tutorial_enum::STATE_FIND_SKILL_MENU, true, lang_enum::TUTO_SKILL_1, lang_enum::TUTO_SKILL_2,
                  lang_enum::TUTO_SKILL_3}) {}

type_skill::type_skill(int in_type, ui::tutorial* in_tutorial, std::string in_tag, std::string in_name, home in_home)
    : type_feature(in_type, in_tutorial, false, std::move(in_tag), std::move(in_name)) {
  using e = tutorial_enum;
  opening();
  guide(e::STATE_FIND_MENU_BTN, in_home.menu);
  loading();
  // The request comes from in_home, so another home can reuse the script without a new step list.
  guide(in_home.menu_request);
  loading();
  guide(e::STATE_FIND_SHOP_TAB);
  guide(e::STATE_FIND_BUY_BTN);
  talk(in_home.bought);
  guide(e::STATE_FIND_HAVE_TAB);
  // A home without a slot for the bought item has no slot and equip steps.
  if (in_home.equips) {
    guide(e::STATE_FIND_SLOT);
    guide(e::STATE_FIND_EQUIP_BTN);
  }
  // Outside the branch, so with equips false this line directly follows the owned tab step.
  talk(in_home.equipped);
  guide(e::STATE_FIND_CLOSE_BTN);
  guide(e::STATE_FIND_MENU_CLOSE_BTN);
}

type_monster_skill::type_monster_skill(ui::tutorial* in_tutorial)
    : type_skill(tutorial_enum::TYPE_MONSTER_SKILL, in_tutorial, "tuto_monster_skill", "monster_skill",
                 {tutorial_enum::STATE_FIND_SKILL_MENU, true, lang_enum::TUTO_MONSTER_SKILL_1,
                  lang_enum::TUTO_MONSTER_SKILL_2, lang_enum::TUTO_MONSTER_SKILL_3}) {}

}  // namespace vesk::tutorial::logic::type::feature
