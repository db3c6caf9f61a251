#pragma once
// The bench's right panel: picks the enemy monster from the monster list; its four buttons
// start 10 px left of the panel.
#include <memory>

#include "stages/test/controller/controller_abstract.h"

namespace vesk::stages::test::controller {

class monster_controller : public controller_abstract {
 public:
  static constexpr double BTN_X = -10;

  static std::shared_ptr<monster_controller> create();
  bool init_list() override;

 protected:
  monster_controller() = default;
  void init() override { init_btns(BTN_X); }
};

}  // namespace vesk::stages::test::controller
