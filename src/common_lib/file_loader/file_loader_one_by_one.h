#pragma once
// Loads pictures through the file loader strictly one after another, with a 10 ms pause
// after each answer. A picture that fails is dropped and the sequence goes on; its
// requester hears of it only through the optional failure callback, which also answers
// for every request a reset drops. Stage hand-overs reset it. Process-wide; clear() (for
// tests) drops everything without answering.
#include <memory>
#include <vector>

#include "common_lib/file_loader/file_loader_one_by_one_data.h"
#include "logic/util/timeout_obj.h"

namespace vesk::common_lib::file_loader {

class file_loader_one_by_one {
 public:
  static constexpr double LOAD_INTERVAL = 10;

  static file_loader_one_by_one& getInstance();

  // False (nothing recorded) for an empty url or a null callback; otherwise appended,
  // and true only when this call started a load. in_fail_callback (optional) runs once if
  // the request ends without its picture: the load failed, or reset() dropped it.
  bool add_load_img(const std::string& in_category, const std::string& in_url, img_callback in_callback,
                    bool in_is_dispose_after_complete = false, fail_callback in_fail_callback = nullptr);
  // Withdraws a request; nobody is answered.
  bool remove_item(const std::string& in_url, const img_callback& in_callback);
  // Drops every request (the one in flight too), answering their failure callbacks.
  bool reset();

  bool is_loading() const { return is_loading_; }
  std::size_t pending() const { return loading_vec_.size(); }
  void clear();

 private:
  file_loader_one_by_one();
  bool start_load();
  void on_loaded(const std::string& in_url, const bitmap_ptr& in_bitmap);
  void on_failed(const std::string& in_url);
  void schedule_next();
  // Takes out the first pending request of the url.
  struct request {
    file_loader_one_by_one_data data;
    fail_callback on_fail;
  };
  bool take_first(const std::string& in_url, request* out_request);
  void drop_all(bool in_answer);
  static void answer_failure(const request& in_request);

  std::vector<request> loading_vec_;
  bool is_loading_ = false;
  logic::util::timeout_obj timeout_obj_;
  img_callback on_loaded_;
  fail_callback on_failed_;
};

}  // namespace vesk::common_lib::file_loader
