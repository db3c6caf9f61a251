#pragma once
// The berries waiting to be eaten, each filed under its inventory index (the lowest free
// one when it arrives), with the indices in the order the berries came; written to the
// "berry" save group on every change. Process-wide, made on first use; emptied by the
// reset of all saved data.
#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/event_dispatcher.h"

namespace vesk::contents::berry::logic {

struct berry_info {
  int32_t index = -1;
  int32_t type = -1;
  double value = 0;
  bool operator==(const berry_info&) const = default;
};

class berry_info_manager : public platform::event_dispatcher {
 public:
  static constexpr const char* EVENT_REFRESH = "event_refresh";

  static berry_info_manager& getInstance();

  // Stores a berry under the lowest free index and saves; no event.
  bool add(int32_t in_type, double in_value);
  bool remove(int32_t in_index, bool in_is_save, bool in_is_refresh);
  std::optional<berry_info> get_item(int32_t in_index) const;
  const std::vector<int32_t>& index_vec() const { return index_vec_; }
  // Feeds every berry to the heroine at once and shows the sums per type.
  bool take_all();
  void dispatch_refresh();
  bool reset();
  bool save();

  // The lines of the take-all result: one per berry type, in type order, with its sum.
  static std::string str_take_all_result(const std::map<int32_t, double>& in_sums);
  // A ratio as a percentage of at most one decimal without a trailing zero (0.015: "1.5").
  static std::string str_percent(double in_ratio);

  nlohmann::ordered_json save_info() const;
  bool load_info(const nlohmann::ordered_json* in_obj);
  bool load_info(const nlohmann::json* in_obj);

  void clear();

 private:
  berry_info_manager() = default;
  int32_t free_index() const;

  std::map<int32_t, berry_info> items_;
  std::vector<int32_t> index_vec_;
};

}  // namespace vesk::contents::berry::logic
