#pragma once
// The seven picture variants of a mission line, one per mission kind: where the word
// picture ("stage" or "kill") and the goal label stand on the 100 x 100 picture.
#include "contents/mission/ui/mission_pic/mission_pic_abstract.h"

namespace vesk::contents::mission::ui::mission_pic::type {

// Kind 0: "stage" and the goal stage at the top right.
class mission_pic_stage_clear : public mission_pic_abstract {
 public:
  mission_pic_stage_clear() : mission_pic_abstract(0) { construct(); }

 protected:
  void init_kind() override;
};

// Kind 1: "kill" and the goal count at the top right.
class mission_pic_boss_hunt : public mission_pic_abstract {
 public:
  mission_pic_boss_hunt() : mission_pic_abstract(1) { construct(); }

 protected:
  void init_kind() override;
};

// Kind 2: "kill" and the goal count at the right, vertically centred.
class mission_pic_monster_hunt : public mission_pic_abstract {
 public:
  mission_pic_monster_hunt() : mission_pic_abstract(2) { construct(); }

 protected:
  void init_kind() override;
};

// Kind 3: the goal as "+" and the number at the top right.
class mission_pic_use_plus_symbol : public mission_pic_abstract {
 public:
  mission_pic_use_plus_symbol() : mission_pic_abstract(3) { construct(); }

 protected:
  void init_kind() override;
  std::string label(double in_goal) const override;
};

// Kind 4: the goal number alone at the top right.
class mission_pic_normal : public mission_pic_abstract {
 public:
  mission_pic_normal() : mission_pic_abstract(4) { construct(); }

 protected:
  void init_kind() override;
};

// Kind 5: the picture alone.
class mission_pic_only_pic : public mission_pic_abstract {
 public:
  mission_pic_only_pic() : mission_pic_abstract(5) { construct(); }
};

// Kind 6: "stage" at the bottom and the goal stage centred across the picture.
class mission_pic_infinity_stage_clear : public mission_pic_abstract {
 public:
  mission_pic_infinity_stage_clear() : mission_pic_abstract(6) { construct(); }

 protected:
  void init_kind() override;
};

}  // namespace vesk::contents::mission::ui::mission_pic::type
