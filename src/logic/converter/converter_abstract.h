#pragma once
// A two-way map between two integer id spaces (type 1 and type 2). Every two-way id
// map of the game filled from a fixed list derives from it; absent keys answer -1.
#include <map>

namespace vesk::logic::converter {

class converter_abstract {
 public:
  virtual ~converter_abstract() = default;

 protected:
  converter_abstract() = default;
  // Empties both maps; a subclass calls the base first, then enters its pairs. The
  // constructor of the subclass runs it.
  virtual void init();
  // A later pair reusing a value overwrites that value's entry.
  void init_internal(int in_type1, int in_type2);
  int get_type1(int in_type2) const;
  int get_type2(int in_type1) const;

 private:
  std::map<int, int> items_type1_;  // type 2 -> type 1
  std::map<int, int> items_type2_;  // type 1 -> type 2
};

}  // namespace vesk::logic::converter
