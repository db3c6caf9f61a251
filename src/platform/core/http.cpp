#include "platform/core/http.h"

#include <curl/curl.h>

#include <deque>
#include <map>

#include "platform/core/event_loop.h"

namespace vesk::platform {

namespace {

// A reply larger than this is refused rather than held in memory.
constexpr std::size_t kMaxBodyBytes = 32u * 1024u * 1024u;

struct curl_global {
  curl_global() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

long to_curl_ms(double in_ms) {
  if (!(in_ms > 0)) return 0;  // 0 means "no limit" to curl
  return in_ms < 1 ? 1L : static_cast<long>(in_ms);
}

}  // namespace

struct http_client::impl {
  struct transfer {
    request_id id = 0;
    CURL* easy = nullptr;
    std::string response;
    bool too_large = false;
    char error_buffer[CURL_ERROR_SIZE] = {};
    done_fn done;
  };
  static size_t write_body(char* in_data, size_t in_size, size_t in_count, void* in_user) {
    auto* t = static_cast<transfer*>(in_user);
    size_t bytes = in_size * in_count;
    if (t->response.size() + bytes > kMaxBodyBytes) {
      t->too_large = true;
      return 0;  // aborts the transfer with CURLE_WRITE_ERROR
    }
    t->response.append(in_data, bytes);
    return bytes;
  }
  struct finished {
    request_id id;
    done_fn done;
    http_result result;
  };

  CURLM* multi = nullptr;
  request_id next_id = 1;
  std::map<request_id, std::unique_ptr<transfer>> active;
  // Completed (or never started) requests waiting to be delivered by poll().
  std::deque<finished> ready;
  // The batch poll() is delivering right now; cancel() reaches into it too.
  std::deque<finished> delivering;
  bool polling = false;
  event_loop::frame_id frame_hook = 0;
  bool hooked = false;

  void release(transfer& in_t) {
    if (!in_t.easy) return;
    curl_multi_remove_handle(multi, in_t.easy);
    curl_easy_cleanup(in_t.easy);
    in_t.easy = nullptr;
  }

  http_result result_of(transfer& in_t, CURLcode in_code) {
    http_result r;
    curl_easy_getinfo(in_t.easy, CURLINFO_RESPONSE_CODE, &r.status);
    r.body = std::move(in_t.response);
    if (in_code != CURLE_OK) {
      r.ok = false;
      if (in_t.too_large) {
        r.error = "response too large";
      } else {
        r.error = curl_easy_strerror(in_code);
        if (in_t.error_buffer[0] != '\0') r.error += std::string(": ") + in_t.error_buffer;
      }
      r.body.clear();
    } else if (r.status >= 200 && r.status < 300) {
      r.ok = true;
    } else {
      r.ok = false;
      r.error = "HTTP " + std::to_string(r.status);
    }
    return r;
  }
};

http_client& http_client::getInstance() {
  static curl_global global;
  static http_client instance;
  return instance;
}

http_client::http_client() : impl_(std::make_unique<impl>()) { impl_->multi = curl_multi_init(); }

http_client::~http_client() {
  for (auto& [id, t] : impl_->active) impl_->release(*t);
  impl_->active.clear();
  if (impl_->multi) curl_multi_cleanup(impl_->multi);
}

void http_client::ensure_hooked() {
  // Re-registered on every request: a test may have cleared the loop's callbacks.
  auto& loop = event_loop::getInstance();
  if (impl_->hooked) loop.remove_frame_callback(impl_->frame_hook);
  impl_->frame_hook = loop.add_frame_callback([] { http_client::getInstance().poll(); }, -100);
  impl_->hooked = true;
}

http_client::request_id http_client::post(const std::string& in_url, const std::string& in_form_body, done_fn in_done,
                                          http_options in_opts) {
  ensure_hooked();
  request_id id = impl_->next_id++;
  auto fail_later = [&](std::string in_error) {
    http_result r;
    r.error = std::move(in_error);
    impl_->ready.push_back({id, std::move(in_done), std::move(r)});
    return id;
  };
  if (in_url.empty()) return fail_later("empty URL");
  if (!impl_->multi) return fail_later("HTTP client unavailable");

  auto t = std::make_unique<impl::transfer>();
  t->id = id;
  t->done = std::move(in_done);
  t->easy = curl_easy_init();
  if (!t->easy) {
    in_done = std::move(t->done);
    return fail_later("HTTP client unavailable");
  }
  CURL* e = t->easy;
  curl_easy_setopt(e, CURLOPT_URL, in_url.c_str());
#if LIBCURL_VERSION_NUM >= 0x075500
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
#else
  curl_easy_setopt(e, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_POST, 1L);
  curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, static_cast<long>(in_form_body.size()));
  // Copied by curl, so the caller's string need not outlive the call.
  curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, in_form_body.c_str());
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, to_curl_ms(in_opts.connect_timeout_ms));
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, to_curl_ms(in_opts.total_timeout_ms));
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &impl::write_body);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error_buffer);
  curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
  if (curl_multi_add_handle(impl_->multi, e) != CURLM_OK) {
    curl_easy_cleanup(e);
    in_done = std::move(t->done);
    return fail_later("HTTP client unavailable");
  }
  impl_->active.emplace(id, std::move(t));
  return id;
}

bool http_client::cancel(request_id in_id) {
  auto it = impl_->active.find(in_id);
  if (it != impl_->active.end()) {
    impl_->release(*it->second);
    impl_->active.erase(it);
    return true;
  }
  for (auto* list : {&impl_->ready, &impl_->delivering}) {
    for (auto r = list->begin(); r != list->end(); ++r) {
      if (r->id == in_id) {
        list->erase(r);
        return true;
      }
    }
  }
  return false;
}

void http_client::poll() {
  if (impl_->polling) return;  // a callback that calls poll() again gets nothing new
  impl_->polling = true;
  struct reset_flag {
    bool& flag;
    ~reset_flag() { flag = false; }
  } guard{impl_->polling};
  if (impl_->multi && !impl_->active.empty()) {
    int running = 0;
    curl_multi_perform(impl_->multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(impl_->multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      impl::transfer* t = nullptr;
      curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
      CURLcode code = msg->data.result;  // read before the handle goes away
      if (!t) continue;
      auto it = impl_->active.find(t->id);
      if (it == impl_->active.end()) continue;
      http_result r = impl_->result_of(*t, code);
      impl_->ready.push_back({t->id, std::move(t->done), std::move(r)});
      impl_->release(*t);
      impl_->active.erase(it);
    }
  }
  // Callbacks may post or cancel: take one at a time from the front, so a cancel
  // made by an earlier callback removes a later one before it runs. Requests made
  // by these callbacks are delivered on a later poll.
  impl_->delivering.swap(impl_->ready);
  while (!impl_->delivering.empty()) {
    impl::finished f = std::move(impl_->delivering.front());
    impl_->delivering.pop_front();
    if (f.done) f.done(f.result);
  }
}

std::size_t http_client::in_flight() const {
  return impl_->active.size() + impl_->ready.size() + impl_->delivering.size();
}

void http_client::clear() {
  for (auto& [id, t] : impl_->active) impl_->release(*t);
  impl_->active.clear();
  impl_->ready.clear();
  impl_->delivering.clear();
}

std::string url_encode(std::string_view in_text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(in_text.size() * 3);
  for (unsigned char c : in_text) {
    bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                      c == '_' || c == '.' || c == '~';
    if (unreserved) {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0x0F]);
    }
  }
  return out;
}

std::string form_encode(const std::vector<std::pair<std::string, std::string>>& in_fields) {
  std::string out;
  for (const auto& [key, value] : in_fields) {
    if (!out.empty()) out.push_back('&');
    out += url_encode(key);
    out.push_back('=');
    out += url_encode(value);
  }
  return out;
}

}  // namespace vesk::platform
