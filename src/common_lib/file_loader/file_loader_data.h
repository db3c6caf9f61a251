#pragma once
// One request of the file loader: a load in flight, or a picture request waiting for a
// load of the same url. Completions are matched to their record by the loader id.
#include <cstdint>
#include <string>

#include "common_lib/file_loader/loaded_bitmap.h"
#include "common_lib/file_loader/loader_callback.h"

namespace vesk::common_lib::file_loader {

using img_callback = loader_callback<void(const std::string& in_url, const bitmap_ptr& in_bitmap)>;
// Bytes, JSON text, packaged assets and font packages: the file's bytes.
using data_callback = loader_callback<void(const std::string& in_url, const std::string& in_data)>;
using fail_callback = loader_callback<void(const std::string& in_url)>;

class file_loader_data {
 public:
  file_loader_data(unsigned in_type, std::string in_url, uint64_t in_loader_obj, img_callback in_img_callback,
                   data_callback in_data_callback, fail_callback in_fail_callback = nullptr,
                   bool in_is_dispose_after_complete = false)
      : type_(in_type),
        url_(std::move(in_url)),
        loader_obj_(in_loader_obj),
        img_callback_(std::move(in_img_callback)),
        data_callback_(std::move(in_data_callback)),
        fail_callback_(std::move(in_fail_callback)),
        is_dispose_after_complete_(in_is_dispose_after_complete) {}

  unsigned type() const { return type_; }
  const std::string& url() const { return url_; }
  // 0 on waiting entries.
  uint64_t loader_obj() const { return loader_obj_; }
  const img_callback& callback() const { return img_callback_; }
  const data_callback& data_callback_fn() const { return data_callback_; }
  const fail_callback& fail_callback_fn() const { return fail_callback_; }
  bool is_dispose_after_complete() const { return is_dispose_after_complete_; }

  // True when this record's success callback is that very object.
  bool has_callback(const void* in_callback) const {
    return in_callback && (img_callback_.get() == in_callback || data_callback_.get() == in_callback);
  }
  void reset_callback() {
    img_callback_.reset();
    data_callback_.reset();
    fail_callback_.reset();
  }
  void clear() {
    type_ = 0;
    url_.clear();
    loader_obj_ = 0;
    reset_callback();
  }

 private:
  unsigned type_ = 0;
  std::string url_;
  uint64_t loader_obj_ = 0;
  img_callback img_callback_;
  data_callback data_callback_;
  fail_callback fail_callback_;
  bool is_dispose_after_complete_ = false;
};

}  // namespace vesk::common_lib::file_loader
