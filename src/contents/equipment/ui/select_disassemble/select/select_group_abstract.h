#pragma once
// The check-box groups of the bulk selectors: a title over one row of boxes, in the order
// they were added. The type group offers the four equipment types, the grade group the
// five grades. Owned by the selector; every box starts unchecked.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class text_field;
class texture_atlas;
}  // namespace vesk::platform

namespace vesk::contents::equipment::ui::select_disassemble::select {

class select_item;

class select_group_abstract : public platform::display_object_container {
 public:
  static constexpr int TYPE_TYPE = 0;
  static constexpr int TYPE_GRADE = 1;

  // Checks every box; false when the group has none.
  bool select_all();
  // The values of the checked boxes in box order; none when the group has no boxes.
  std::optional<std::vector<int32_t>> select_index_vec() const;
  int type() const { return type_; }
  const std::vector<std::shared_ptr<select_item>>& items() const { return items_; }
  void dispose() override;

 protected:
  explicit select_group_abstract(int in_type) : type_(in_type) {}
  // Fills the group; the base adds nothing. Called once by the maker.
  virtual void init(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  void init_text(const std::string& in_caption);
  void init_item(int32_t in_value, const std::string& in_caption,
                 const std::shared_ptr<platform::texture_atlas>& in_atlas, double in_pitch, double in_width);

  template <class T>
  static std::shared_ptr<T> make(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
    auto group = platform::make_node<T>();
    group->init(in_atlas);
    return group;
  }

 private:
  int type_ = TYPE_TYPE;
  std::shared_ptr<platform::text_field> txt_title_;
  std::vector<std::shared_ptr<select_item>> items_;
};

// The equipment types 0 weapon, 1 shield, 2 ring, 3 armour.
class select_group_type : public select_group_abstract {
 public:
  static std::shared_ptr<select_group_type> create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
    return make<select_group_type>(in_atlas);
  }

 protected:
  select_group_type() : select_group_abstract(TYPE_TYPE) {}
  void init(const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
  friend class select_group_abstract;
};

// The grades 0 D, 1 C, 2 B, 3 A, 4 SET.
class select_group_grade : public select_group_abstract {
 public:
  static std::shared_ptr<select_group_grade> create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
    return make<select_group_grade>(in_atlas);
  }

 protected:
  select_group_grade() : select_group_abstract(TYPE_GRADE) {}
  void init(const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
  friend class select_group_abstract;
};

}  // namespace vesk::contents::equipment::ui::select_disassemble::select
