#pragma once
// The bench's left panel: picks the player's pet from the pet list; its four buttons
// start at x 10.
#include <memory>

#include "stages/test/controller/controller_abstract.h"

namespace vesk::stages::test::controller {

class character_controller : public controller_abstract {
 public:
  static constexpr double BTN_X = 10;

  static std::shared_ptr<character_controller> create();
  bool init_list() override;

 protected:
  character_controller() = default;
  void init() override { init_btns(BTN_X); }
};

}  // namespace vesk::stages::test::controller
