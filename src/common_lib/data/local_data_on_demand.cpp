/*
 * Puts a load-once guard before the table loader: lookups call ensure_loaded(), and two flags
 * decide whether anything is still to be done.
 */
#include "common_lib/data/local_data_on_demand.h"

namespace vesk::common_lib::data {

void local_data_on_demand::ensure_loaded() {
  // The loading flag stops a lookup made by load_merged() from starting a second load.
  if (loaded_ || loading_) return;
  loading_ = true;
  if (load_data()) load_merged();
  loading_ = false;
}

bool local_data_on_demand::load_data() {
  // Set before the load, so a failed one is not repeated at each lookup.
  loaded_ = true;
  return local_data_abstract::load_data();
}

bool local_data_on_demand::load_text(std::string_view in_text) {
  loaded_ = true;
  return local_data_abstract::load_text(in_text);
}

void local_data_on_demand::clear() {
  loaded_ = false;
  data_.reset();
  remove_event_listeners();
}

}  // namespace vesk::common_lib::data
