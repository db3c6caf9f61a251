#include "support/server/fake_game_server.h"

#include <dirent.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <utility>

#include "logic/network/http_connect.h"
#include "logic/util/util_crypt.h"
#include "platform/core/cipher.h"
#include "platform/core/event_loop.h"

namespace vesk::test {

namespace {

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string url_decode(const std::string& in_text) {
  std::string out;
  for (std::size_t i = 0; i < in_text.size(); ++i) {
    const char c = in_text[i];
    if (c == '+') {
      out.push_back(' ');
    } else if (c == '%' && i + 2 < in_text.size() && hex_value(in_text[i + 1]) >= 0 && hex_value(in_text[i + 2]) >= 0) {
      out.push_back(static_cast<char>(hex_value(in_text[i + 1]) * 16 + hex_value(in_text[i + 2])));
      i += 2;
    } else {
      out.push_back(c);
    }
  }
  return out;
}

std::map<std::string, std::string> parse_form(const std::string& in_text) {
  std::map<std::string, std::string> out;
  if (in_text.empty()) return out;
  for (const auto& pair : logic::network::http_connect::split(in_text, '&')) {
    const auto eq = pair.find('=');
    if (eq == std::string::npos)
      out[url_decode(pair)] = "";
    else
      out[url_decode(pair.substr(0, eq))] = url_decode(pair.substr(eq + 1));
  }
  return out;
}

std::string name_of(const std::string& in_path) {
  auto slash = in_path.rfind('/');
  std::string file = slash == std::string::npos ? in_path : in_path.substr(slash + 1);
  if (file.size() > 4 && file.compare(file.size() - 4, 4, ".php") == 0) file.resize(file.size() - 4);
  return file;
}

// The descriptor of this process's connection from in_remote_port to in_local_port, or -1.
int connection_fd(int in_local_port, int in_remote_port) {
  DIR* dir = ::opendir("/proc/self/fd");
  if (!dir) return -1;
  int found = -1;
  while (dirent* e = ::readdir(dir)) {
    const int fd = std::atoi(e->d_name);
    if (fd <= 2) continue;
    sockaddr_in local{}, remote{};
    socklen_t local_len = sizeof local, remote_len = sizeof remote;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &local_len) != 0 || local.sin_family != AF_INET)
      continue;
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&remote), &remote_len) != 0) continue;
    if (ntohs(local.sin_port) == in_local_port && ntohs(remote.sin_port) == in_remote_port) {
      found = fd;
      break;
    }
  }
  ::closedir(dir);
  return found;
}

// Sends in_text as the reply's body cut in transit after in_bytes bytes.
void send_cut(const httplib::Request& in_req, httplib::Response& out_res, const std::string& in_text,
              fake_game_server::cut in_how, std::size_t in_bytes) {
  const std::string part = in_text.substr(0, std::min(in_bytes, in_text.size()));
  using cut = fake_game_server::cut;
  if (in_how == cut::unfinished_chunks) {
    // A provider that fails ends the body without its last chunk.
    out_res.set_chunked_content_provider("text/plain", [part](std::size_t, httplib::DataSink& in_sink) {
      if (!part.empty()) in_sink.write(part.data(), part.size());
      return false;
    });
    return;
  }
  if (in_how == cut::close_delimited) {
    // No length and no chunks: the body is what was sent before the connection closed.
    out_res.set_content_provider("text/plain", [part](std::size_t, httplib::DataSink& in_sink) {
      if (!part.empty()) in_sink.write(part.data(), part.size());
      in_sink.done();
      return true;
    });
    return;
  }
  const int local_port = in_req.local_port, remote_port = in_req.remote_port;
  out_res.set_content_provider(
      in_text.size(), "text/plain",
      [part, in_how, local_port, remote_port](std::size_t, std::size_t, httplib::DataSink& in_sink) {
        if (!part.empty()) in_sink.write(part.data(), part.size());
        if (in_how == cut::reset) {
          // A disconnect of an established connection sends a reset; the library still
          // owns the descriptor and closes it.
          const int fd = connection_fd(local_port, remote_port);
          sockaddr none{};
          none.sa_family = AF_UNSPEC;
          if (fd >= 0) (void)::connect(fd, &none, sizeof none);
        }
        // A provider that fails closes the connection short of the length it announced.
        return false;
      });
}

}  // namespace

struct fake_game_server::impl {
  httplib::Server server;
  std::thread thread;
  int port = 0;
  mutable std::mutex mutex;
  std::condition_variable cv;
  std::map<std::string, handler> handlers;
  handler fallback;
  std::vector<fake_request> requests;
  mode current = mode::answer;
  // Packet names whose requests are held whatever the mode.
  std::set<std::string> held_names;
  bool cipher_replies = false;
  // Replies to cut in transit, by packet name: how, and after how many bytes.
  std::map<std::string, std::pair<cut, std::size_t>> cuts;
  std::size_t cut_count = 0;
  bool stopping = false;
  // The requests waiting in serve, by packet name. A waiting request counts as held only while
  // the rules still hold it: once released it is the test clock's to wait for, even before its
  // thread wakes, so game time cannot run past the transport's limit while its answer is sent.
  std::map<std::string, std::size_t> waiting;
  bool holds(const std::string& in_name) const { return current == mode::hold || held_names.count(in_name) > 0; }
  std::size_t held() const {
    std::size_t out = 0;
    for (const auto& [name, count] : waiting)
      if (holds(name)) out += count;
    return out;
  }
  // This server's entry among the test clock's sources of held requests.
  int held_source = 0;
  std::string prefix = logic::network::http_connect::DEFAULT_SOFT_ENCRYPT_PREFIX;

  fake_request decode(const httplib::Request& in_req) {
    fake_request r;
    r.path = in_req.path;
    r.name = name_of(in_req.path);
    r.body = in_req.body;
    auto form = parse_form(in_req.body);
    auto data = form.find("data");
    if (form.size() == 1 && data != form.end()) {
      if (data->second.rfind(prefix, 0) == 0) {
        auto plain = platform::base64_decode(data->second.substr(prefix.size()));
        r.soft_encoded = true;
        r.fields = parse_form(plain ? *plain : std::string());
        return r;
      }
      const std::string plain = logic::util::util_crypt::getInstance().decrypt(data->second);
      if (!plain.empty() || data->second.empty()) {
        r.ciphered = true;
        r.fields = parse_form(plain);
        return r;
      }
    }
    r.fields = std::move(form);
    return r;
  }

  void serve(const httplib::Request& in_req, httplib::Response& out_res) {
    fake_request r = decode(in_req);
    handler h;
    {
      std::unique_lock lock(mutex);
      requests.push_back(r);
      if (holds(r.name)) {
        ++waiting[r.name];
        cv.wait(lock, [this, &r] { return !holds(r.name) || stopping; });
        if (--waiting[r.name] == 0) waiting.erase(r.name);
        if (stopping) {
          out_res.status = 503;
          return;
        }
      }
      if (current == mode::fail) {
        out_res.status = 503;
        return;
      }
      auto it = handlers.find(r.name);
      if (it != handlers.end()) {
        h = it->second;
      } else if (fallback) {
        h = fallback;
      } else {
        out_res.status = 404;
        return;
      }
    }
    std::string text = h(r);
    bool cipher = false;
    std::optional<std::pair<cut, std::size_t>> cut_as;
    {
      std::lock_guard lock(mutex);
      cipher = cipher_replies;
      if (auto it = cuts.find(r.name); it != cuts.end()) {
        cut_as = it->second;
        cuts.erase(it);
        ++cut_count;
      }
    }
    if (cipher) text = logic::util::util_crypt::getInstance().encrypt(text);
    if (cut_as)
      send_cut(in_req, out_res, text, cut_as->first, cut_as->second);
    else
      out_res.set_content(text, "text/plain");
  }
};

fake_game_server::fake_game_server(int in_port) : impl_(std::make_unique<impl>()) {
  // Game time waits for this server's answers, except for the requests it holds.
  hold_game_time_for_the_wire();
  impl_->held_source = add_held_source([this] { return held(); });
  impl_->handlers["state_check"] = [](const fake_request&) { return std::string("ok|1|"); };
  // The body is read through a content reader: the library caps form bodies read for
  // it at 8 KB, far below a real player's save document.
  impl_->server.Post(R"(.*)", [this](const httplib::Request& in_req, httplib::Response& out_res,
                                     const httplib::ContentReader& in_reader) {
    httplib::Request req = in_req;
    in_reader([&req](const char* in_data, std::size_t in_length) {
      req.body.append(in_data, in_length);
      return true;
    });
    impl_->serve(req, out_res);
  });
  // One request per connection: a stop never waits for an idle keep-alive connection.
  impl_->server.set_keep_alive_max_count(1);
  if (in_port == 0) {
    impl_->port = impl_->server.bind_to_any_port("127.0.0.1");
  } else {
    impl_->port = impl_->server.bind_to_port("127.0.0.1", in_port) ? in_port : -1;
  }
  // A port that could not be bound leaves the server stopped: its requests then fail
  // instead of the constructor waiting for a listening loop that never starts.
  if (impl_->port < 0) return;
  impl_->thread = std::thread([this] { impl_->server.listen_after_bind(); });
  // Ready once the listening loop runs (a loop that ends at once ends the wait too).
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!impl_->server.is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
}

fake_game_server::~fake_game_server() {
  stop();
  remove_held_source(impl_->held_source);
}

void fake_game_server::stop() {
  {
    std::lock_guard lock(impl_->mutex);
    impl_->stopping = true;
  }
  impl_->cv.notify_all();
  impl_->server.stop();
  if (impl_->thread.joinable()) impl_->thread.join();
}

int fake_game_server::port() const { return impl_->port; }
std::string fake_game_server::address() const { return "127.0.0.1:" + std::to_string(impl_->port); }
std::string fake_game_server::info_base(const std::string& in_domain) const {
  return "http://" + address() + "/" + in_domain + "/";
}

void fake_game_server::on(const std::string& in_name, handler in_handler) {
  std::lock_guard lock(impl_->mutex);
  impl_->handlers[in_name] = std::move(in_handler);
}

void fake_game_server::on_any(handler in_handler) {
  std::lock_guard lock(impl_->mutex);
  impl_->fallback = std::move(in_handler);
}

void fake_game_server::on_reply(const std::string& in_name, std::vector<std::string> in_fields) {
  const std::string text = reply(in_fields);
  on(in_name, [text](const fake_request&) { return text; });
}

std::string fake_game_server::reply(const std::vector<std::string>& in_fields) {
  std::string out = "h";
  for (const auto& f : in_fields) out += "|" + f;
  return out + "|";
}

std::string fake_game_server::ciphered_cut(const std::string& in_text, std::size_t in_bytes) {
  const auto bytes = platform::base64_decode(logic::util::util_crypt::getInstance().encrypt(in_text));
  if (!bytes) return {};
  return platform::base64_encode(bytes->substr(0, in_bytes));
}

void fake_game_server::cut_next_reply(const std::string& in_name, cut in_how, std::size_t in_bytes) {
  std::lock_guard lock(impl_->mutex);
  impl_->cuts[in_name] = {in_how, in_bytes};
}

std::size_t fake_game_server::cut_replies() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->cut_count;
}

void fake_game_server::set_cipher_replies(bool in_on) {
  std::lock_guard lock(impl_->mutex);
  impl_->cipher_replies = in_on;
}

void fake_game_server::set_mode(mode in_mode) {
  {
    std::lock_guard lock(impl_->mutex);
    impl_->current = in_mode;
  }
  impl_->cv.notify_all();
}

void fake_game_server::hold(const std::string& in_name) {
  std::lock_guard lock(impl_->mutex);
  impl_->held_names.insert(in_name);
}

void fake_game_server::release(const std::string& in_name) {
  {
    std::lock_guard lock(impl_->mutex);
    impl_->held_names.erase(in_name);
  }
  impl_->cv.notify_all();
}

fake_game_server::mode fake_game_server::current_mode() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->current;
}

std::vector<fake_request> fake_game_server::requests() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->requests;
}

std::vector<fake_request> fake_game_server::requests_named(const std::string& in_name) const {
  std::lock_guard lock(impl_->mutex);
  std::vector<fake_request> out;
  for (const auto& r : impl_->requests)
    if (r.name == in_name) out.push_back(r);
  return out;
}

std::size_t fake_game_server::count(const std::string& in_name) const { return requests_named(in_name).size(); }

std::size_t fake_game_server::held() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->held();
}

std::size_t fake_game_server::held(const std::string& in_name) const {
  std::lock_guard lock(impl_->mutex);
  if (!impl_->holds(in_name)) return 0;
  auto it = impl_->waiting.find(in_name);
  return it == impl_->waiting.end() ? 0 : it->second;
}

std::vector<fake_request> fake_game_server::take_requests() {
  std::lock_guard lock(impl_->mutex);
  std::vector<fake_request> out;
  out.swap(impl_->requests);
  return out;
}

void fake_game_server::clear_requests() {
  std::lock_guard lock(impl_->mutex);
  impl_->requests.clear();
}

}  // namespace vesk::test
