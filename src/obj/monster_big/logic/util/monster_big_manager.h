#pragma once
// Lookups of the big boss rows by index: the record, its name and pictures ("" when the
// index has no record). Process-wide.
#include <memory>
#include <string>

namespace vesk::obj::monster_big::logic::data {
class monster_big_data;
}

namespace vesk::obj::monster_big::logic::util {

class monster_big_manager {
 public:
  static monster_big_manager& getInstance();

  std::shared_ptr<data::monster_big_data> get_data(int in_index) const;
  std::string get_name(int in_index) const;
  std::string get_pic_big(int in_index) const;
  std::string get_pic(int in_index) const;

 private:
  monster_big_manager() = default;
};

}  // namespace vesk::obj::monster_big::logic::util
