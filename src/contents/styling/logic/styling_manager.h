#pragma once
// Lookups of the styling package: costumes (styling_manager) and dress records
// (dress_manager). Process-wide, without state of their own.
#include <cstdint>
#include <memory>

namespace vesk::obj::unit::model {
struct dress_data;
}

namespace vesk::contents::styling::logic {

namespace data {
class styling_data;
}

struct styling_enum {
  static constexpr int32_t INDEX_ROSE = 0;
  static constexpr int32_t INDEX_DRAGON = 1;
};

struct styling_manager {
  static styling_manager& getInstance();
  std::shared_ptr<data::styling_data> get_data(int32_t in_index) const;
  // The dress record that shows a costume; null when the costume or its dress is missing.
  const obj::unit::model::dress_data* get_dress_data(int32_t in_index) const;
};

struct dress_manager {
  static dress_manager& getInstance();
  const obj::unit::model::dress_data* get_data(int32_t in_dress_index) const;
};

}  // namespace vesk::contents::styling::logic
