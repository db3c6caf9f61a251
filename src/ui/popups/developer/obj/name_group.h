#pragma once
// The thanks list of the credits: one text per non-empty name, three columns 170 px
// apart and rows 37 px apart, in the given order.
#include <memory>
#include <string>
#include <vector>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class text_field;
}

namespace vesk::ui::popups::developer::obj {

class name_group : public platform::display_object_container {
 public:
  static std::shared_ptr<name_group> create(const std::vector<std::string>& in_names);
  const std::vector<std::shared_ptr<platform::text_field>>& texts() const { return txt_vec_; }
  void dispose() override;

 protected:
  name_group() = default;

 private:
  std::vector<std::shared_ptr<platform::text_field>> txt_vec_;
};

}  // namespace vesk::ui::popups::developer::obj
