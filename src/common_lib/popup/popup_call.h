#pragma once
// A window a feature would show, answered instead of shown: its kind and what it is given. A
// window whose button opens it through a join names the kind in the join and gives the
// argument at the tap, so the window shown and its argument stay those the feature's own show
// would give.
#include <any>

namespace vesk::common_lib::popup {

struct popup_call {
  unsigned kind = 0;
  std::any arg;
};

}  // namespace vesk::common_lib::popup
