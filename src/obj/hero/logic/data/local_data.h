#pragma once
// The hero table: one row describing the heroine, read from the embedded "hero" table
// on first use. Process-wide.
#include <memory>
#include <vector>

namespace vesk::obj::hero::logic::data {

class hero_data;

class local_data {
 public:
  static constexpr const char* TABLE = "hero";
  static local_data& getInstance();

  // The row at position 0; null when the table holds none.
  const hero_data* get_data();

 private:
  local_data();
  ~local_data();
  bool load();
  bool loaded_ = false;
  std::vector<std::unique_ptr<hero_data>> items_;
};

}  // namespace vesk::obj::hero::logic::data
