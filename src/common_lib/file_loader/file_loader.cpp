/*
 * Loads files by url, from the network or from disk, and answers through callbacks. Each load gets
 * a record with its own id; fetch() brings the bytes, and on_fetched() finds the record by that
 * id, removes it and hands it to on_complete() or on_fail(). Pictures take two extra paths: a
 * decoded one is cached by url, and a request for one still on its way waits in a second list and
 * is answered with the first. The other types are neither cached nor joined.
 */
#include "common_lib/file_loader/file_loader.h"

#include <algorithm>
#include <exception>

#include "conf.h"
#include "logic/game/game_manager.h"
#include "logic/log/log.h"
#include "logic/log/log_connect_manager.h"
#include "platform/core/event_loop.h"
#include "platform/core/files.h"
#include "platform/core/http.h"
#include "platform/core/reset_registry.h"
#include "platform/display/texture.h"

namespace vesk::common_lib::file_loader {

namespace {

bool is_remote(const std::string& in_url) { return in_url.starts_with("http://") || in_url.starts_with("https://"); }

std::string local_path(const std::string& in_url) {
  if (in_url.starts_with("file://")) return in_url.substr(7);
  return in_url;
}

void trace(const std::string& in_text) { logic::log::log::getInstance().print_trace(file_loader::TAG, in_text); }

// A file of the content folder as the screen's debug line shows it: relative to that
// folder ("images/tutorial/tutorial.xml"), so the line stays short and names what is missing.
std::string content_relative_url(const std::string& in_url) {
  const std::string path = local_path(in_url);
  for (const std::string& base : {conf::cdnurl(), conf::baseurl()}) {
    const std::string folder = local_path(base);
    // An empty folder must be skipped: every path starts with the empty string, so it would match
    // at once and give the full path back.
    if (!folder.empty() && path.starts_with(folder)) return path.substr(folder.size());
  }
  return in_url;
}

}  // namespace

file_loader& file_loader::getInstance() {
  static file_loader instance;
  // A static initialiser runs once, so clear() is registered on the first call only, however often
  // the instance is fetched.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

// Tries the cache, then a load in progress, then a new load. A cached picture is delivered before
// this method returns, the other two later, so callers must be ready for both. The dispose flag
// counts only for the request that starts the load; a cached or waiting request leaves it unused.
unsigned file_loader::load_img(const std::string& in_url, img_callback in_callback, fail_callback in_fail_callback,
                               bool in_is_dispose_after_complete) {
  if (in_url.empty()) return RESULT_FAIL;
  auto cached = bitmap_dic_.find(in_url);
  if (cached != bitmap_dic_.end()) {
    // A cached picture that has lost its pixels gives no copy, and the request goes on to load it
    // again.
    if (bitmap_ptr copy = copy_bitmap(cached->second)) {
      if (in_callback && *in_callback) {
        try {
          (*in_callback)(in_url, copy);
        } catch (const std::exception& e) {
          trace(std::string("check_img_exist error : ") + e.what());
        }
      }
      return RESULT_IMG_EXIST;
    }
  }
  if (is_fetching(in_url)) {
    // The waiting entry keeps its failure callback, so a failed load answers it too.
    ready_vec_.emplace_back(TYPE_IMG, in_url, 0, std::move(in_callback), nullptr, std::move(in_fail_callback));
    return RESULT_ADD_READY_VEC;
  }
  start(TYPE_IMG, in_url, std::move(in_callback), nullptr, std::move(in_fail_callback), in_is_dispose_after_complete);
  return RESULT_LOADING_OK;
}

// Takes no failure callback, so a failed package load is traced but the requester is not told.
bool file_loader::load_package(const std::string& in_url, data_callback in_callback) {
  if (in_url.empty()) return false;
  start(TYPE_PACKAGE, in_url, nullptr, std::move(in_callback), nullptr, false);
  return true;
}

bool file_loader::load_json(const std::string& in_url, data_callback in_callback, fail_callback in_fail_callback) {
  if (in_url.empty()) return false;
  start(TYPE_JSON, in_url, nullptr, std::move(in_callback), std::move(in_fail_callback), false);
  return true;
}

bool file_loader::load_obj(const std::string& in_url, data_callback in_callback, fail_callback in_fail_callback) {
  if (in_url.empty()) return false;
  start(TYPE_OBJ, in_url, nullptr, std::move(in_callback), std::move(in_fail_callback), false);
  return true;
}

bool file_loader::load_font(const std::string& in_url, data_callback in_callback, fail_callback in_fail_callback) {
  if (in_url.empty()) return false;
  start(TYPE_FONT, in_url, nullptr, std::move(in_callback), std::move(in_fail_callback), false);
  return true;
}

// The copy is a new object around the same texture, so pixels are shared, not duplicated. A
// missing bitmap or one without pixels gives null.
bitmap_ptr file_loader::copy_bitmap(const bitmap_ptr& in_bitmap) {
  if (!in_bitmap || !in_bitmap->has_pixels()) return nullptr;
  return std::make_shared<loaded_bitmap>(in_bitmap->texture());
}

bool file_loader::dispose_img(const std::string& in_url) {
  // The cache lets go of its picture; copies handed out keep the pixels they share.
  return bitmap_dic_.erase(in_url) > 0;
}

// Silences a requester without stopping its load: the records stay listed, so a picture still
// arrives and is cached. Only records still in the two lists are reached, not those already taken
// out to be answered.
bool file_loader::reset_callback(const void* in_callback) {
  if (!in_callback) return false;
  for (auto& r : loading_vec_)
    if (r.has_callback(in_callback)) r.reset_callback();
  for (auto& r : ready_vec_)
    if (r.has_callback(in_callback)) r.reset_callback();
  return true;
}

void file_loader::clear() {
  // Loads still on their way find no record and are ignored.
  loading_vec_.clear();
  ready_vec_.clear();
  bitmap_dic_.clear();
  fetch_timers_.clear();
  remove_event_listeners();
}

uint64_t file_loader::start(unsigned in_type, const std::string& in_url, img_callback in_img, data_callback in_data,
                            fail_callback in_fail, bool in_dispose) {
  // clear() does not reset this counter, so a late answer to a forgotten load cannot match the
  // record of a newer one.
  uint64_t id = next_loader_id_++;
  // Listed before the fetch begins, so that the answer finds its record however soon it comes.
  loading_vec_.emplace_back(in_type, in_url, id, std::move(in_img), std::move(in_data), std::move(in_fail), in_dispose);
  fetch(id, in_url);
  return id;
}

void file_loader::fetch(uint64_t in_id, const std::string& in_url) {
  if (is_remote(in_url)) {
    // The callback carries the id rather than a reference to the record, because the list may move
    // or drop its records while the request is under way.
    platform::http_client::getInstance().post(in_url, "", [in_id](const platform::http_result& r) {
      file_loader::getInstance().on_fetched(in_id, r.ok, r.body, r.error);
    });
    return;
  }
  std::string path = local_path(in_url);
  // Even a local file is read on a later pass of the loop, so its callback does not run inside the
  // load call.
  fetch_timers_[in_id] = platform::event_loop::getInstance().set_timeout(
      [in_id, path] {
        file_loader::getInstance().fetch_timers_.erase(in_id);
        auto bytes = platform::read_file(path);
        if (bytes)
          file_loader::getInstance().on_fetched(in_id, true, *bytes, {});
        else
          file_loader::getInstance().on_fetched(in_id, false, {}, "cannot read " + path);
      },
      0);
}

// A remote record counts as under way until it is answered. A local one counts only while its
// timeout is still in the loop: without that no read will come, and a request that waited on it
// would wait forever.
bool file_loader::is_fetching(const std::string& in_url) const {
  const auto& loop = platform::event_loop::getInstance();
  return std::any_of(loading_vec_.begin(), loading_vec_.end(), [&](const file_loader_data& r) {
    if (r.url() != in_url) return false;
    if (is_remote(in_url)) return true;
    auto it = fetch_timers_.find(r.loader_obj());
    return it != fetch_timers_.end() && loop.has_timeout(it->second);
  });
}

void file_loader::on_fetched(uint64_t in_id, bool in_ok, const std::string& in_bytes, const std::string& in_error) {
  auto it = std::find_if(loading_vec_.begin(), loading_vec_.end(),
                         [&](const file_loader_data& r) { return r.loader_obj() == in_id; });
  // The record was dropped while the bytes were on their way; a failure is still traced, but
  // nobody is called.
  if (it == loading_vec_.end()) {
    if (!in_ok) trace("onFailLoad : " + in_error);
    return;
  }
  // The record leaves the list before any callback runs, so a requester that asks for
  // the url again from its callback starts a fresh load instead of waiting on this one.
  file_loader_data record = std::move(*it);
  loading_vec_.erase(it);
  if (in_ok) {
    double size = static_cast<double>(in_bytes.size());
    // Progress is sent once, when all bytes are there, with both numbers equal: a file of 2048
    // bytes reports 2048 of 2048. Failed loads send none.
    dispatch_event_with(EVENT_PROGRESS, progress_info{size, size});
    on_complete(std::move(record), in_bytes);
  } else {
    on_fail(std::move(record), in_error);
  }
}

void file_loader::on_complete(file_loader_data in_record, const std::string& in_bytes) {
  const std::string url = in_record.url();
  if (in_record.type() == TYPE_IMG) {
    auto tex = platform::texture::from_bytes(in_bytes.data(), in_bytes.size());
    // Bytes that arrive but do not decode count as a failed load, so the waiting requests get
    // their failure callbacks too.
    if (!tex) {
      on_fail(std::move(in_record), "not a picture");
      return;
    }
    tex->set_name(url);
    auto bitmap = std::make_shared<loaded_bitmap>(tex);
    // Cached before any callback runs, so a callback that asks for the same url gets the picture
    // at once.
    bitmap_dic_[url] = bitmap;
    std::vector<file_loader_data> ready = take_ready(url);
    try {
      if (in_record.callback() && *in_record.callback()) (*in_record.callback())(url, copy_bitmap(bitmap));
    } catch (const std::exception& e) {
      report_error(url, e.what());
    }
    // Each waiting request gets its own copy and its own try block, so one callback that throws
    // does not keep the rest from their answer.
    for (auto& w : ready) {
      try {
        if (w.callback() && *w.callback()) (*w.callback())(url, copy_bitmap(bitmap));
      } catch (const std::exception& e) {
        report_error(url, e.what());
      }
    }
    // Only the picture this load put in the cache; a newer one stays.
    auto cached = bitmap_dic_.find(url);
    if (in_record.is_dispose_after_complete() && cached != bitmap_dic_.end() && cached->second == bitmap)
      dispose_img(url);
    return;
  }
  // The other types receive the raw bytes as they came; decoding JSON, fonts or packages is left
  // to the callback.
  try {
    if (in_record.data_callback_fn() && *in_record.data_callback_fn()) (*in_record.data_callback_fn())(url, in_bytes);
  } catch (const std::exception& e) {
    report_error(url, e.what());
  }
}

void file_loader::on_fail(file_loader_data in_record, const std::string& in_error) {
  const std::string url = in_record.url();
  trace("onFailLoad : " + in_error);
  trace("onFailLoad : " + url);
  if (conf::is_debug())
    logic::game::game_manager::getInstance().dispatch_debug_msg("onFailLoad : " + content_relative_url(url));
  std::vector<file_loader_data> ready;
  // Waiting requests are taken out before the callbacks run. If a failure callback asks for the
  // url again, requests that then wait on the new load are not answered by this old failure.
  if (in_record.type() == TYPE_IMG) ready = take_ready(url);
  try {
    if (in_record.fail_callback_fn() && *in_record.fail_callback_fn()) (*in_record.fail_callback_fn())(url);
  } catch (const std::exception& e) {
    report_error(url, e.what());
  }
  for (auto& w : ready) {
    try {
      if (w.fail_callback_fn() && *w.fail_callback_fn()) (*w.fail_callback_fn())(url);
    } catch (const std::exception& e) {
      report_error(url, e.what());
    }
  }
}

// Splits the waiting list in one pass and keeps the order in both parts: for url a, a list of a,
// b, a returns both entries of a and leaves b waiting.
std::vector<file_loader_data> file_loader::take_ready(const std::string& in_url) {
  std::vector<file_loader_data> out;
  std::vector<file_loader_data> keep;
  for (auto& r : ready_vec_) {
    if (r.url() == in_url)
      out.push_back(std::move(r));
    else
      keep.push_back(std::move(r));
  }
  ready_vec_ = std::move(keep);
  return out;
}

// Callbacks that throw end here. A debug build traces the url and the error and shows the error on
// screen; otherwise only the error text goes to the log manager, without the url.
void file_loader::report_error(const std::string& in_url, const std::string& in_error) {
  if (conf::is_debug()) {
    trace("onCompleteLoad error : " + in_url);
    trace("onCompleteLoad error : " + in_error);
    logic::game::game_manager::getInstance().dispatch_debug_msg("onCompleteLoad error : " + in_error);
    return;
  }
  logic::log::log_connect_manager::getInstance().log_add(in_error);
}

}  // namespace vesk::common_lib::file_loader
