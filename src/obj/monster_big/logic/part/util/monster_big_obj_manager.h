#pragma once
// Lookup of the big boss part rows by part kind. Process-wide.
#include <memory>

namespace vesk::obj::monster_big::logic::part::data {
class monster_big_obj_data;
}

namespace vesk::obj::monster_big::logic::part::util {

class monster_big_obj_manager {
 public:
  static monster_big_obj_manager& getInstance();

  // None for an index without a row.
  std::shared_ptr<data::monster_big_obj_data> get_data(int in_index) const;

 private:
  monster_big_obj_manager() = default;
};

}  // namespace vesk::obj::monster_big::logic::part::util
