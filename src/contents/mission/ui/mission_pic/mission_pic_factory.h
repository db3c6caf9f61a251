#pragma once
// Makes the mission picture of a mission kind (0 to 6).
#include <memory>

namespace vesk::contents::mission::ui::mission_pic {

class mission_pic_abstract;

class mission_pic_factory {
 public:
  // Null for a kind outside 0 to 6.
  static std::shared_ptr<mission_pic_abstract> make(int in_type);
};

}  // namespace vesk::contents::mission::ui::mission_pic
