#pragma once
// Tutorial 10 (skill 4, from stage 60) and tutorial 11 (skill 17, from stage 120): through
// the battle menu into the skill home, where the player buys the skill for free in the
// shop tab and equips it from the learned-skills tab, then back out to the battle. The
// two share their steps; only the id, the names and the lines differ. The artifact's
// tutorial (type_artifact) walks the same script through the artifact home, without the
// equip steps.
#include <cstdint>

#include "tutorial/logic/type/feature/type_feature.h"

namespace vesk::tutorial::logic::type::feature {

class type_skill : public type_feature {
 public:
  explicit type_skill(ui::tutorial* in_tutorial);

 protected:
  // What one home sets: the request that finds its button in the battle menu, whether
  // the bought item is then put in a slot (the slot and equip steps), and the lines over
  // the menu button, after the purchase and back in the owned tab.
  struct home {
    int menu_request;
    bool equips;
    std::uint32_t menu;
    std::uint32_t bought;
    std::uint32_t equipped;
  };
  type_skill(int in_type, ui::tutorial* in_tutorial, std::string in_tag, std::string in_name, home in_home);
};

class type_monster_skill : public type_skill {
 public:
  explicit type_monster_skill(ui::tutorial* in_tutorial);
};

}  // namespace vesk::tutorial::logic::type::feature
