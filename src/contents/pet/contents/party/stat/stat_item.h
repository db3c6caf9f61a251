#pragma once
// One row of the party's stat totals: the stat's name and the total with thousands
// separators. Owned by stat_group.
#include <cstdint>
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class text_field;
}

namespace vesk::contents::pet::contents::party::stat {

class stat_item : public platform::display_object_container {
 public:
  static constexpr double WIDTH = 230;
  static constexpr double HEIGHT = 28;

  static std::shared_ptr<stat_item> create(int32_t in_stat_index);

  int32_t stat_index() const { return stat_index_; }
  void set_value(double in_value);
  const std::shared_ptr<platform::text_field>& txt_value() const { return txt_value_; }
  void dispose() override;

 protected:
  explicit stat_item(int32_t in_stat_index) : stat_index_(in_stat_index) {}

 private:
  void build();

  int32_t stat_index_;
  std::shared_ptr<platform::text_field> txt_name_;
  std::shared_ptr<platform::text_field> txt_value_;
};

}  // namespace vesk::contents::pet::contents::party::stat
