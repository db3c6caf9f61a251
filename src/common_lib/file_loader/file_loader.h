#pragma once
// The one place the game fetches a file by its location and hands the result to a
// callback: decoded pictures (cached by url, concurrent requests share one load), and
// plain fetches of bytes, JSON text, packaged assets and font packages. Locations are
// http(s) addresses (fetched through the HTTP client) or paths on the machine (read on
// the next loop pass). Every load ends: success reaches the starter and every waiting
// requester, failure reaches each of them through its failure callback. Sends
// "progress" (a progress_info) for every load. Process-wide; clear() for tests.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "common_lib/file_loader/file_loader_data.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::common_lib::file_loader {

// Payload of "progress": bytes loaded so far and bytes expected for one load.
struct progress_info {
  double bytes_loaded = 0;
  double bytes_total = 0;
};

class file_loader : public platform::event_dispatcher {
 public:
  static constexpr const char* TAG = "file_loader";
  static constexpr const char* EVENT_PROGRESS = "progress";

  static constexpr unsigned RESULT_IMG_EXIST = 0;
  static constexpr unsigned RESULT_ADD_READY_VEC = 1;
  static constexpr unsigned RESULT_LOADING_OK = 2;
  static constexpr unsigned RESULT_FAIL = 99;

  static constexpr unsigned TYPE_IMG = 0;
  static constexpr unsigned TYPE_PACKAGE = 1;
  static constexpr unsigned TYPE_OBJ = 2;
  static constexpr unsigned TYPE_JSON = 3;
  static constexpr unsigned TYPE_FONT = 4;

  static file_loader& getInstance();
  // False once the process-wide loader is gone at exit: holders destroyed later (static
  // screens, say) must not reach it.
  static bool is_alive() { return alive_flag(); }
  ~file_loader() override { alive_flag() = false; }

  // 99 empty url; 0 answered from the cache (the callback has run); 1 waiting behind a
  // load of the same url; 2 load started.
  unsigned load_img(const std::string& in_url, img_callback in_callback, fail_callback in_fail_callback = nullptr,
                    bool in_is_dispose_after_complete = false);
  bool load_package(const std::string& in_url, data_callback in_callback);
  bool load_json(const std::string& in_url, data_callback in_callback, fail_callback in_fail_callback = nullptr);
  bool load_obj(const std::string& in_url, data_callback in_callback, fail_callback in_fail_callback = nullptr);
  // The callback gets the package's bytes (null failure callback: a failure is heard
  // through in_fail_callback only when given).
  bool load_font(const std::string& in_url, data_callback in_callback, fail_callback in_fail_callback = nullptr);

  static bitmap_ptr copy_bitmap(const bitmap_ptr& in_bitmap);
  // Drops the cache's picture of the url; false when it is not cached.
  bool dispose_img(const std::string& in_url);
  // Detaches every request whose success callback is that object; false for null.
  bool reset_callback(const void* in_callback);
  template <class Sig>
  bool reset_callback(const loader_callback<Sig>& in_callback) {
    return reset_callback(static_cast<const void*>(in_callback.get()));
  }

  // For tests and traces.
  std::size_t loading_count() const { return loading_vec_.size(); }
  std::size_t ready_count() const { return ready_vec_.size(); }
  bool is_cached(const std::string& in_url) const { return bitmap_dic_.count(in_url) > 0; }
  // True while a load of the url is on its way (a local read still due on the event
  // loop, or a remote request); a record whose read was dropped with the loop's timers
  // is not.
  bool is_fetching(const std::string& in_url) const;

  void clear();

 private:
  file_loader() = default;
  static bool& alive_flag() {
    static bool alive = true;
    return alive;
  }
  uint64_t start(unsigned in_type, const std::string& in_url, img_callback in_img, data_callback in_data,
                 fail_callback in_fail, bool in_dispose);
  void fetch(uint64_t in_id, const std::string& in_url);
  void on_fetched(uint64_t in_id, bool in_ok, const std::string& in_bytes, const std::string& in_error);
  void on_complete(file_loader_data in_record, const std::string& in_bytes);
  void on_fail(file_loader_data in_record, const std::string& in_error);
  // Takes the waiting entries of a url out of the list.
  std::vector<file_loader_data> take_ready(const std::string& in_url);
  void report_error(const std::string& in_url, const std::string& in_error);

  std::vector<file_loader_data> loading_vec_;
  std::vector<file_loader_data> ready_vec_;
  std::map<std::string, bitmap_ptr> bitmap_dic_;
  uint64_t next_loader_id_ = 1;
  // The event-loop timer of each local read still due, by loader id.
  std::map<uint64_t, uint64_t> fetch_timers_;
};

}  // namespace vesk::common_lib::file_loader
