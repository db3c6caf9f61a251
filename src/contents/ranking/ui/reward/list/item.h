#pragma once
// One milestone row: its background and the content of its milestone type, kept while
// the type stays and replaced when it changes. Made by the milestone list.
#include <memory>

#include "ui/gpu/list/list_item.h"

namespace vesk::platform {
class image;
}

namespace vesk::contents::ranking::ui::reward::list {

namespace contents {
class contents_abstract;
}

class item : public ::vesk::ui::gpu::list::sized_list_item<1096, 161> {
 public:
  using sized_list_item::sized_list_item;
  // Takes a record {"type": int}.
  bool set_info(const std::any& in_data) override;
  bool refresh() override;
  bool clear() override;

  int milestone_type() const { return type_; }
  const std::shared_ptr<contents::contents_abstract>& contents() const { return contents_; }

 protected:
  void init() override;

 private:
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<contents::contents_abstract> contents_;
  int type_ = -1;
};

}  // namespace vesk::contents::ranking::ui::reward::list
