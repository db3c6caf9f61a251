#pragma once
// Base of every table loader: turns one embedded table into record objects keyed by
// their position in the table, and reports "loaded_data" or "load_data_fail" on
// itself before load_data() returns. Each feature derives its loader and fills
// make_data(); the single-instance loaders live as long as the process.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "common_lib/data/data_struct.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::common_lib::data {

class local_data_abstract : public platform::event_dispatcher {
 public:
  static constexpr const char* EVENT_LOADED_DATA = "loaded_data";
  static constexpr const char* EVENT_LOAD_DATA_FAIL = "load_data_fail";

  local_data_abstract(std::string in_tag, std::string in_filename);
  ~local_data_abstract() override;

  // Loads the table at once; the success or failure event is raised before it returns.
  bool load_data();
  // Loads from a given text instead of the embedded table (tests and tools).
  bool load_text(std::string_view in_text);

  std::vector<int32_t> index_vec() const { return data_.index_vec(); }
  int32_t item_size() const { return data_.size(); }
  const std::string& tag() const { return tag_; }
  const std::string& filename() const { return filename_; }

  template <class T>
  std::shared_ptr<T> get_data_using_index(int32_t in_index) const {
    return data_.get<T>(in_index);
  }

 protected:
  // The record for one element of the array, or nothing (nothing is stored then).
  // May throw: an error fails the whole load.
  virtual data_struct::object_ptr make_data(const nlohmann::json& in_data);

  data_struct data_;
  std::string tag_;
  std::string filename_;

 private:
  void fail(const std::string& in_error);
};

}  // namespace vesk::common_lib::data
