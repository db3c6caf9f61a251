#pragma once
// Makes the monster that stands for an equipped monster skill: in the battle it fights
// on the player side, in the lobby it stands in the party's row. Keeps nothing.

namespace vesk::obj::monster::ui {
class monster_list_abstract;
}

namespace vesk::stages::ingame_abstract::util {

class util_skill_monster {
 public:
  // The skill's monster at the skill's level, made off screen in in_list (in_is_for_ui
  // for a display outside the battle); false without the skill, its record or its
  // monster, or when the list refuses it.
  static bool make(obj::monster::ui::monster_list_abstract& in_list, int in_skill_index, bool in_is_for_ui);
};

}  // namespace vesk::stages::ingame_abstract::util
