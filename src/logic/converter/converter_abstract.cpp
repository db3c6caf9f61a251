/*
 * Keeps the two directions of an id map as separate maps that are written together but not
 * reconciled with each other.
 */
#include "logic/converter/converter_abstract.h"

namespace vesk::logic::converter {

void converter_abstract::init() {
  items_type1_.clear();
  items_type2_.clear();
}

// Entering (400, 30) and then (900, 30) leaves both 400 -> 30 and 900 -> 30, but 30 -> 900.
void converter_abstract::init_internal(int in_type1, int in_type2) {
  items_type1_[in_type2] = in_type1;
  items_type2_[in_type1] = in_type2;
}

// As -1 means absent, it cannot serve as a stored id.
int converter_abstract::get_type1(int in_type2) const {
  auto it = items_type1_.find(in_type2);
  return it == items_type1_.end() ? -1 : it->second;
}

int converter_abstract::get_type2(int in_type1) const {
  auto it = items_type2_.find(in_type1);
  return it == items_type2_.end() ? -1 : it->second;
}

}  // namespace vesk::logic::converter
