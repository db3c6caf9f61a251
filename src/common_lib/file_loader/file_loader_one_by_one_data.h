/*
 * Holds a queued picture's url, callback and dispose flag from add_load_img() until the answer,
 * with accessors but no setters.
 */
#pragma once
// One request of the sequential image loader (read only).
#include <string>

#include "common_lib/file_loader/file_loader_data.h"

namespace vesk::common_lib::file_loader {

class file_loader_one_by_one_data {
 public:
  file_loader_one_by_one_data(std::string in_category, std::string in_url, img_callback in_callback,
                              bool in_is_dispose_after_complete)
      : category_(std::move(in_category)),
        url_(std::move(in_url)),
        callback_(std::move(in_callback)),
        is_dispose_after_complete_(in_is_dispose_after_complete) {}

  const std::string& category() const { return category_; }
  const std::string& url() const { return url_; }
  const img_callback& callback() const { return callback_; }
  bool is_dispose_after_complete() const { return is_dispose_after_complete_; }

 private:
  std::string category_;
  std::string url_;
  // Shared with the requester: remove_item() compares this pointer, so another object wrapping the
  // same function does not match.
  img_callback callback_;
  bool is_dispose_after_complete_;
};

}  // namespace vesk::common_lib::file_loader
