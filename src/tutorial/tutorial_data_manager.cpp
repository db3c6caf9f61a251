#include "tutorial/tutorial_data_manager.h"

namespace vesk::tutorial {

tutorial_data_manager& tutorial_data_manager::getInstance() {
  static tutorial_data_manager instance;
  return instance;
}

void tutorial_data_manager::reset(bool /*in_need_save*/) { done_.clear(); }

}  // namespace vesk::tutorial
