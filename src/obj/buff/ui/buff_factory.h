#pragma once
// Makes the mark of a buff type: the shield kinds (3, 28, 29), the time slow (13), or a
// plain mark.
#include <cstdint>
#include <memory>
#include <string>

namespace vesk::obj::buff::ui {

namespace item {
class buff_abstract;
}

class buff_factory {
 public:
  std::shared_ptr<item::buff_abstract> make(int32_t in_type, const std::string& in_path,
                                            const std::string& in_armature_name) const;
};

}  // namespace vesk::obj::buff::ui
