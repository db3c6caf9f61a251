#pragma once
// Base of the pages of the guide screens: construction runs the init hook of the page
// kind (call construct() after making the node); show and hide set the visibility.
#include "platform/display/display_object_container.h"

namespace vesk::ui::common {

class page_abstract : public platform::display_object_container {
 public:
  void construct() { init(); }
  virtual void show() { set_visible(true); }
  virtual void hide() { set_visible(false); }

 protected:
  page_abstract() = default;
  virtual void init() {}
};

}  // namespace vesk::ui::common
