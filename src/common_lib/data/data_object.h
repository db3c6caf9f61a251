#pragma once
// Base of every object kept in a data_struct: table records and saved-state records.
// Lookups cast to the caller's class and give nothing for an object of another class.

namespace vesk::common_lib::data {

class data_object {
 public:
  virtual ~data_object() = default;
};

}  // namespace vesk::common_lib::data
