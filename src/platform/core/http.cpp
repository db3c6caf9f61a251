#include "platform/core/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <map>

#include "platform/core/event_loop.h"
#include "platform/core/reset_registry.h"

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
  transport_fn transport;
  // Requests handed to the test transport and not answered yet: the callbacks wait
  // here so that cancel() and clear() can still drop them.
  std::map<request_id, done_fn> faked;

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
        // The client's detail usually ends with the code's own text ("Failed to connect to
        // ... port 1 after 0 ms: Couldn't connect to server"): the cause is given once.
        const std::string code_text = curl_easy_strerror(in_code);
        const std::string detail = in_t.error_buffer;
        if (detail.empty())
          r.error = code_text;
        else if (detail.find(code_text) != std::string::npos)
          r.error = detail;
        else
          r.error = code_text + ": " + detail;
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
  static const bool joined = reset_registry::join([] { instance.clear(); });
  (void)joined;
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
  if (impl_->transport) {
    impl_->faked.emplace(id, std::move(in_done));
    // The completion only moves the answer to the ready list; poll() delivers it.
    impl_->transport(in_url, in_form_body, [id](const http_result& in_r) {
      auto& self = http_client::getInstance();
      auto it = self.impl_->faked.find(id);
      if (it == self.impl_->faked.end()) return;  // cancelled or cleared meanwhile
      self.impl_->ready.push_back({id, std::move(it->second), in_r});
      self.impl_->faked.erase(it);
    });
    return id;
  }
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
  if (impl_->faked.erase(in_id)) return true;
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
  collect_finished();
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

void http_client::collect_finished() {
  if (!impl_->multi || impl_->active.empty()) return;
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

std::size_t http_client::on_the_wire() const { return impl_->active.size(); }

void http_client::advance_transfers(double in_wait_ms) {
  // A transfer not yet started has no socket to wait on: start it first.
  collect_finished();
  if (!impl_->multi || impl_->active.empty()) return;
  int numfds = 0;
  curl_multi_poll(impl_->multi, nullptr, 0, static_cast<int>(to_curl_ms(in_wait_ms)), &numfds);
  collect_finished();
}

std::size_t http_client::in_flight() const {
  return impl_->active.size() + impl_->faked.size() + impl_->ready.size() + impl_->delivering.size();
}

void http_client::set_test_transport(transport_fn in_transport) { impl_->transport = std::move(in_transport); }

void http_client::clear() {
  for (auto& [id, t] : impl_->active) impl_->release(*t);
  impl_->active.clear();
  impl_->faked.clear();
  impl_->transport = nullptr;
  impl_->ready.clear();
  impl_->delivering.clear();
}

namespace {

// Output of one percent-encoded byte: the byte itself (unreserved) or "%XY".
struct pct_entry {
  char text[3];
  unsigned char size;
};

constexpr std::array<pct_entry, 256> make_pct_table() {
  constexpr char hex[] = "0123456789ABCDEF";
  std::array<pct_entry, 256> t{};
  for (int c = 0; c < 256; ++c) {
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                            c == '_' || c == '.' || c == '~';
    if (unreserved)
      t[c] = {{static_cast<char>(c), 0, 0}, 1};
    else
      t[c] = {{'%', hex[c >> 4], hex[c & 15]}, 3};
  }
  return t;
}
constexpr auto pct_table = make_pct_table();

constexpr char b64_symbols[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The percent-encoded text of two Base64 symbols (12 input bits): each symbol as it is,
// or "%2B" / "%2F"; size counts the bytes of text that are used.
struct pair_entry {
  char text[7];
  unsigned char size;
};

constexpr std::array<pair_entry, 4096> make_pair_table() {
  std::array<pair_entry, 4096> t{};
  for (int i = 0; i < 4096; ++i) {
    pair_entry e{};
    for (int s : {i >> 6, i & 63}) {
      const pct_entry& p = pct_table[static_cast<unsigned char>(b64_symbols[s])];
      for (int k = 0; k < p.size; ++k) e.text[e.size++] = p.text[k];
    }
    t[i] = e;
  }
  return t;
}
constexpr auto b64_pairs = make_pair_table();

// Output is built in a stack buffer and appended in pieces: one pass over the input,
// no per-byte growth checks on the string.
constexpr std::size_t kPiece = 2048;

// Base64 of a stream of bytes, percent-encoded, appended to a string in pieces.
class base64_form_writer {
 public:
  explicit base64_form_writer(std::string& io_out) : out_(io_out) {}

  void write(const unsigned char* in_p, std::size_t in_n) {
    while (pending_n_ > 0 && pending_n_ < 3 && in_n > 0) {
      pending_[pending_n_++] = *in_p++;
      --in_n;
    }
    if (pending_n_ == 3) {
      d_ = emit(d_, pending_);
      pending_n_ = 0;
    }
    const std::size_t whole = in_n / 3 * 3;
    // The write position stays in a register through the loop.
    char* d = d_;
    char* const limit = buf_ + kPiece * 4;
    for (std::size_t i = 0; i < whole; i += 3) {
      d = emit(d, in_p + i);
      if (d >= limit) {
        out_.append(buf_, static_cast<std::size_t>(d - buf_));
        d = buf_;
      }
    }
    d_ = d;
    for (std::size_t i = whole; i < in_n; ++i) pending_[pending_n_++] = in_p[i];
  }

  void finish() {
    flush();
    if (pending_n_ == 0) return;
    const unsigned v =
        static_cast<unsigned>(pending_[0]) << 16 | (pending_n_ == 2 ? static_cast<unsigned>(pending_[1]) << 8 : 0u);
    const pair_entry& e = b64_pairs[v >> 12];
    out_.append(e.text, e.size);
    if (pending_n_ == 2) {
      const pct_entry& p = pct_table[static_cast<unsigned char>(b64_symbols[(v >> 6) & 63])];
      out_.append(p.text, p.size);
    } else {
      out_ += "%3D";
    }
    out_ += "%3D";
    pending_n_ = 0;
  }

 private:
  static char* emit(char* io_d, const unsigned char* in_t) {
    const unsigned v = static_cast<unsigned>(in_t[0]) << 16 | static_cast<unsigned>(in_t[1]) << 8 | in_t[2];
    // Eight bytes are copied from each entry; only size of them count.
    const pair_entry& a = b64_pairs[v >> 12];
    std::memcpy(io_d, &a, sizeof a);
    io_d += a.size;
    const pair_entry& b = b64_pairs[v & 4095];
    std::memcpy(io_d, &b, sizeof b);
    return io_d + b.size;
  }
  void flush() {
    out_.append(buf_, static_cast<std::size_t>(d_ - buf_));
    d_ = buf_;
  }

  std::string& out_;
  // A flush at kPiece * 4 leaves room for one more triple (12 bytes) and the 8-byte copy.
  char buf_[kPiece * 4 + 32];
  char* d_ = buf_;
  unsigned char pending_[3] = {0, 0, 0};
  int pending_n_ = 0;
};

// Percent-encodes in_text in pieces and hands each piece to in_sink(const char*, size).
template <class Sink>
void url_encode_pieces(std::string_view in_text, Sink&& in_sink) {
  char buf[kPiece * 3];
  const auto* src = reinterpret_cast<const unsigned char*>(in_text.data());
  std::size_t left = in_text.size();
  while (left > 0) {
    const std::size_t take = std::min(left, kPiece);
    char* d = buf;
    for (std::size_t i = 0; i < take; ++i) {
      const pct_entry& e = pct_table[src[i]];
      // Three bytes are always written; only e.size of them count.
      d[0] = e.text[0];
      d[1] = e.text[1];
      d[2] = e.text[2];
      d += e.size;
    }
    in_sink(buf, static_cast<std::size_t>(d - buf));
    src += take;
    left -= take;
  }
}

}  // namespace

std::size_t url_encoded_size(std::string_view in_text) {
  // Four independent sums keep the table loads from waiting on one another.
  const auto* p = reinterpret_cast<const unsigned char*>(in_text.data());
  const std::size_t n = in_text.size();
  std::size_t s0 = 0, s1 = 0, s2 = 0, s3 = 0, i = 0;
  for (; i + 4 <= n; i += 4) {
    s0 += pct_table[p[i]].size;
    s1 += pct_table[p[i + 1]].size;
    s2 += pct_table[p[i + 2]].size;
    s3 += pct_table[p[i + 3]].size;
  }
  for (; i < n; ++i) s0 += pct_table[p[i]].size;
  return s0 + s1 + s2 + s3;
}

void url_encode_append(std::string& io_out, std::string_view in_text) {
  url_encode_pieces(in_text, [&](const char* in_p, std::size_t in_n) { io_out.append(in_p, in_n); });
}

std::string url_encode(std::string_view in_text) {
  std::string out;
  out.reserve(url_encoded_size(in_text));
  url_encode_append(out, in_text);
  return out;
}

std::size_t form_encoded_size(const std::vector<std::pair<std::string, std::string>>& in_fields) {
  std::size_t size = 0;
  for (const auto& [key, value] : in_fields) size += url_encoded_size(key) + url_encoded_size(value) + 1;
  return in_fields.empty() ? 0 : size + in_fields.size() - 1;
}

std::string form_encode(const std::vector<std::pair<std::string, std::string>>& in_fields) {
  std::string out;
  out.reserve(form_encoded_size(in_fields));
  for (const auto& [key, value] : in_fields) {
    if (!out.empty()) out.push_back('&');
    url_encode_append(out, key);
    out.push_back('=');
    url_encode_append(out, value);
  }
  return out;
}

void base64_form_append(std::string& io_out, std::string_view in_bytes) {
  io_out.reserve(io_out.size() + (in_bytes.size() + 2) / 3 * 4 + in_bytes.size() / 16 + 8);
  base64_form_writer w(io_out);
  w.write(reinterpret_cast<const unsigned char*>(in_bytes.data()), in_bytes.size());
  w.finish();
}

void form_base64_form_append(std::string& io_out, const std::vector<std::pair<std::string, std::string>>& in_fields) {
  const std::size_t form = form_encoded_size(in_fields);
  io_out.reserve(io_out.size() + (form + 2) / 3 * 4 + form / 16 + 8);
  base64_form_writer w(io_out);
  auto sink = [&](const char* in_p, std::size_t in_n) { w.write(reinterpret_cast<const unsigned char*>(in_p), in_n); };
  bool first = true;
  for (const auto& [key, value] : in_fields) {
    if (!first) sink("&", 1);
    first = false;
    url_encode_pieces(key, sink);
    sink("=", 1);
    url_encode_pieces(value, sink);
  }
  w.finish();
}

}  // namespace vesk::platform
