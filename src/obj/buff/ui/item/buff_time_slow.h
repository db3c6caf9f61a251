/*
 * Extends the plain buff mark with a text label that it owns from construction until clear, and
 * takes no type argument because the type is fixed.
 */
#pragma once
// The time-slow mark: the time-stop mark with a green "-50%" beside it.
#include <memory>

#include "obj/buff/ui/item/buff_abstract.h"

namespace vesk::platform {
class text_field;
}

namespace vesk::obj::buff::ui::item {

class buff_time_slow : public buff_abstract {
 public:
  static constexpr const char* TEXT = "-50%";
  static std::shared_ptr<buff_time_slow> create(const std::string& in_path, const std::string& in_armature_name);
  bool clear(bool in_remove_from_cache = true) override;
  // Null once clear has run; the pointer is borrowed and must not be kept beyond that.
  const platform::text_field* text() const { return txt_.get(); }

 protected:
  buff_time_slow(const std::string& in_path, const std::string& in_armature_name);

 private:
  std::shared_ptr<platform::text_field> txt_;
};

}  // namespace vesk::obj::buff::ui::item
