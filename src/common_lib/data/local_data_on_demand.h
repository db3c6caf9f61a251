#pragma once
// A table loader that reads its table on the first lookup instead of at boot. Loading
// (the embedded table or a given text) marks it loaded, so a table left empty stays
// empty; the tables that merge into its records load right after it (load_merged).
// clear() forgets the records and the mark, for tests.
#include <string_view>

#include "common_lib/data/local_data_abstract.h"

namespace vesk::common_lib::data {

class local_data_on_demand : public local_data_abstract {
 public:
  using local_data_abstract::local_data_abstract;

  bool load_data();
  bool load_text(std::string_view in_text);
  void clear();

 protected:
  // Loads the table and its merging tables once; the merging rows may look their
  // records up through the loader while they load.
  void ensure_loaded();
  virtual void load_merged() {}

 private:
  bool loading_ = false;
  bool loaded_ = false;
};

}  // namespace vesk::common_lib::data
