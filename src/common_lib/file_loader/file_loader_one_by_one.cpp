/*
 * Queues picture requests and feeds them to the file loader from the front of loading_vec_.
 * add_load_img() appends and tries start_load(); the answer comes back to on_loaded() or
 * on_failed(), which takes the matching request out, answers it and sets a timer that calls
 * start_load() again. A request stays in the queue while its load runs, so pending() counts it
 * too. When an answer finds the queue empty no timer is set, and the next add_load_img() starts
 * the sequence again.
 */
#include "common_lib/file_loader/file_loader_one_by_one.h"

#include <algorithm>

#include "common_lib/file_loader/file_loader.h"
#include "conf.h"
#include "logic/log/log.h"
#include "platform/core/reset_registry.h"

namespace vesk::common_lib::file_loader {

namespace {
void trace_one_by_one(const std::string& in_text) {
  if (conf::is_debug()) logic::log::log::getInstance().print_trace("file_loader_one_by_one", in_text);
}
}  // namespace

file_loader_one_by_one& file_loader_one_by_one::getInstance() {
  static file_loader_one_by_one instance;
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

file_loader_one_by_one::file_loader_one_by_one() {
  // Kept as members because the file loader detaches by object identity: drop_all() must pass the
  // very object that start_load() handed in.
  on_loaded_ = make_callback<void(const std::string&, const bitmap_ptr&)>(
      [](const std::string& in_url, const bitmap_ptr& in_bitmap) { getInstance().on_loaded(in_url, in_bitmap); });
  on_failed_ =
      make_callback<void(const std::string&)>([](const std::string& in_url) { getInstance().on_failed(in_url); });
}

// If the queue was empty and idle and the picture is cached, in_callback runs before this returns.
bool file_loader_one_by_one::add_load_img(const std::string& in_category, const std::string& in_url,
                                          img_callback in_callback, bool in_is_dispose_after_complete,
                                          fail_callback in_fail_callback) {
  if (in_url.empty() || !in_callback) return false;
  loading_vec_.push_back(
      {file_loader_one_by_one_data(in_category, in_url, std::move(in_callback), in_is_dispose_after_complete),
       std::move(in_fail_callback)});
  return start_load();
}

bool file_loader_one_by_one::remove_item(const std::string& in_url, const img_callback& in_callback) {
  if (in_url.empty()) return false;
  // Both the url and the callback object must match, so other requesters of the same picture keep
  // their place.
  auto it = std::find_if(loading_vec_.begin(), loading_vec_.end(),
                         [&](const request& r) { return r.data.url() == in_url && r.data.callback() == in_callback; });
  if (it == loading_vec_.end()) return false;
  loading_vec_.erase(it);
  trace_one_by_one("one by one remove item : " + in_url);
  return true;
}

bool file_loader_one_by_one::reset() {
  drop_all(true);
  return true;
}

void file_loader_one_by_one::clear() {
  drop_all(false);
  timeout_obj_.clear_timeout();
}

void file_loader_one_by_one::drop_all(bool in_answer) {
  // Emptied before anyone is answered: a requester may queue again from its callback.
  std::vector<request> dropped;
  dropped.swap(loading_vec_);
  // Without this, the answer to a load already under way could be taken for a request queued later
  // with the same url.
  file_loader::getInstance().reset_callback(on_loaded_);
  is_loading_ = false;
  if (!in_answer) return;
  for (const auto& r : dropped) answer_failure(r);
}

void file_loader_one_by_one::answer_failure(const request& in_request) {
  if (in_request.on_fail && *in_request.on_fail) (*in_request.on_fail)(in_request.data.url());
}

bool file_loader_one_by_one::start_load() {
  if (is_loading_ || loading_vec_.empty()) return false;
  is_loading_ = true;
  // A copy, because a cached picture is answered inside load_img(), and on_loaded() then erases
  // the front request.
  const auto head = loading_vec_.front().data;
  file_loader::getInstance().load_img(head.url(), on_loaded_, on_failed_, head.is_dispose_after_complete());
  return true;
}

// Matches by url in queue order: with A, B, A pending, an answer for A removes the first A and
// leaves B, A. out_request is untouched when nothing matches, as when remove_item() withdrew the
// request in flight.
bool file_loader_one_by_one::take_first(const std::string& in_url, request* out_request) {
  auto it =
      std::find_if(loading_vec_.begin(), loading_vec_.end(), [&](const request& r) { return r.data.url() == in_url; });
  if (it == loading_vec_.end()) return false;
  *out_request = std::move(*it);
  loading_vec_.erase(it);
  return true;
}

void file_loader_one_by_one::on_loaded(const std::string& in_url, const bitmap_ptr& in_bitmap) {
  is_loading_ = false;
  if (loading_vec_.empty()) return;
  request taken{file_loader_one_by_one_data("", "", nullptr, false), nullptr};
  if (take_first(in_url, &taken)) {
    if (taken.data.callback() && *taken.data.callback()) (*taken.data.callback())(in_url, in_bitmap);
    // The log prints "[tag]" and the text with no space between.
    trace_one_by_one(" loaded img : " + in_url);
  }
  schedule_next();
}

void file_loader_one_by_one::on_failed(const std::string& in_url) {
  is_loading_ = false;
  if (loading_vec_.empty()) return;
  request dropped{file_loader_one_by_one_data("", "", nullptr, false), nullptr};
  if (take_first(in_url, &dropped)) answer_failure(dropped);
  schedule_next();
}

// Starting from a timer keeps a run of cached pictures from nesting each load inside the previous
// answer.
void file_loader_one_by_one::schedule_next() {
  timeout_obj_.set_timeout(
      [] {
        auto& self = getInstance();
        self.is_loading_ = false;
        self.start_load();
      },
      LOAD_INTERVAL);
}

}  // namespace vesk::common_lib::file_loader
