#pragma once
// What a milestone row shows for its milestone type; the two kinds fill themselves on
// set_info. Owned by the row that holds it, which it asks whether taps count now.
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class texture_atlas;
}
namespace vesk::ui::gpu::list {
class list_item;
}

namespace vesk::contents::ranking::ui::reward::list::contents {

class contents_abstract : public platform::display_object_container {
 public:
  int type() const { return type_; }
  virtual bool set_info() = 0;

 protected:
  contents_abstract(int in_type, ::vesk::ui::gpu::list::list_item* in_row,
                    std::shared_ptr<platform::texture_atlas> in_atlas);

  ::vesk::ui::gpu::list::list_item* row_;
  std::shared_ptr<platform::texture_atlas> atlas_;

 private:
  int type_;
};

}  // namespace vesk::contents::ranking::ui::reward::list::contents
