#pragma once
// The body of the ingredient info popup for one type: the picture on the slot frame,
// the name and description in the type's colour, the owned count and the help text,
// read once when built. The kinds (type_d .. type_a) set the texts.
#include <cstdint>
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class text_field;
class texture_atlas;
}  // namespace vesk::platform

namespace vesk::contents::ingredient::ui::ingredient_brief {

class type_abstract : public platform::display_object_container {
 public:
  static constexpr double WIDTH = 480;
  static constexpr double PIC = 100;
  // The content of a type (0 D, 1 C, 2 B, 3 A); null for any other.
  static std::shared_ptr<type_abstract> create(int32_t in_type,
                                               const std::shared_ptr<platform::texture_atlas>& in_atlas);
  ~type_abstract() override;

  int32_t type() const { return type_; }
  const std::shared_ptr<platform::text_field>& txt_name() const { return txt_name_; }
  const std::shared_ptr<platform::text_field>& txt_count() const { return txt_count_; }
  const std::shared_ptr<platform::text_field>& txt_desc() const { return txt_desc_; }
  const std::shared_ptr<platform::text_field>& txt_help() const { return txt_help_; }
  void dispose() override;

 protected:
  explicit type_abstract(int32_t in_type) : type_(in_type) {}
  void build(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  virtual void set_text() {}
  // Name and description in the type's colour, help in white.
  void set_texts(uint32_t in_desc_key, uint32_t in_help_key);

 private:
  int32_t type_;
  std::shared_ptr<platform::image> img_slot_;
  std::shared_ptr<platform::image> img_pic_;
  std::shared_ptr<platform::text_field> txt_name_;
  std::shared_ptr<platform::text_field> txt_count_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<platform::text_field> txt_help_;
};

}  // namespace vesk::contents::ingredient::ui::ingredient_brief
