#pragma once
// The trial's background decoration list: type 3 is the trial decoration (planet and
// onlooker), made once and kept while the type stays; any other type removes it.
#include <memory>

#include "stages/ingame_abstract/bg_deco/bg_deco_list_abstract.h"

namespace vesk::stages::dungeon_trial::bg_deco {

class bg_deco_trial;

class bg_deco_list : public ingame_abstract::bg_deco::bg_deco_list_abstract {
 public:
  static std::shared_ptr<bg_deco_list> create() { return platform::make_node<bg_deco_list>(); }
  // Type 3: true when the trial decoration is already there, false when it was just
  // made (loading). Any other type: the decoration is removed, true.
  bool refresh(int in_type) override;
  bg_deco_trial* trial() const;

 protected:
  bg_deco_list() = default;
};

}  // namespace vesk::stages::dungeon_trial::bg_deco
