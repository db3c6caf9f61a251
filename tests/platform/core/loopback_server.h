#pragma once
// A minimal HTTP/1.1 server on 127.0.0.1 (a free port) for network tests. It serves
// one connection at a time on its own thread, answers with "Connection: close", and
// routes by path to handlers. A handler can hold its answer with wait_release() until
// the server is stopped, which stands for a server that is too slow.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "support/pump.h"

namespace vesk::test {

class loopback_server {
 public:
  struct request {
    std::string method;
    std::string path;
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
  };
  struct response {
    int status = 200;
    std::string body;
  };
  using handler = std::function<response(const request&)>;

  loopback_server() {
    listen_fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(listen_fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    ::bind(listen_fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(listen_fd_, 16);
    socklen_t len = sizeof addr;
    ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { serve(); });
    // Game time waits for this server's answers, except for the ones it holds.
    hold_game_time_for_the_wire();
    held_source_ = add_held_source([this] { return static_cast<std::size_t>(holding_.load()); });
  }

  ~loopback_server() {
    stop();
    remove_held_source(held_source_);
  }

  void stop() {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return;
      stopping_ = true;
    }
    released_.notify_all();
    if (thread_.joinable()) thread_.join();
    ::close(listen_fd_);
  }

  // Handlers are set before requests arrive (they run on the server thread).
  void on(const std::string& in_path, handler in_handler) {
    std::lock_guard lock(mutex_);
    routes_[in_path] = std::move(in_handler);
  }

  int port() const { return port_; }
  std::string url(const std::string& in_path) const { return "http://127.0.0.1:" + std::to_string(port_) + in_path; }
  int requests_served() const { return served_.load(); }

  // Blocks the server thread until stop() (or the bound passes): a server too slow to answer.
  void wait_release(std::chrono::milliseconds in_bound = std::chrono::seconds(5)) {
    std::unique_lock lock(mutex_);
    ++holding_;
    released_.wait_for(lock, in_bound, [this] { return stopping_; });
    --holding_;
  }

  // A port on 127.0.0.1 where nothing listens (bound, then closed at once).
  static int dead_port() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
  }

 private:
  bool stopping() {
    std::lock_guard lock(mutex_);
    return stopping_;
  }

  void serve() {
    while (!stopping()) {
      pollfd p{listen_fd_, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      int fd = ::accept(listen_fd_, nullptr, nullptr);
      if (fd < 0) continue;
      handle(fd);
      ::close(fd);
    }
  }

  // Reads more bytes into in_buf; false on close, error or a 2 s silence.
  static bool read_more(int in_fd, std::string& in_buf) {
    pollfd p{in_fd, POLLIN, 0};
    if (::poll(&p, 1, 2000) <= 0) return false;
    char chunk[4096];
    ssize_t n = ::recv(in_fd, chunk, sizeof chunk, 0);
    if (n <= 0) return false;
    in_buf.append(chunk, static_cast<size_t>(n));
    return true;
  }

  static void send_all(int in_fd, const std::string& in_data) {
    size_t sent = 0;
    while (sent < in_data.size()) {
      ssize_t n = ::send(in_fd, in_data.data() + sent, in_data.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return;
      sent += static_cast<size_t>(n);
    }
  }

  void handle(int in_fd) {
    std::string buf;
    size_t head_end;
    while ((head_end = buf.find("\r\n\r\n")) == std::string::npos) {
      if (!read_more(in_fd, buf)) return;
    }
    request req;
    std::string head = buf.substr(0, head_end);
    size_t line_end = head.find("\r\n");
    std::string first = head.substr(0, line_end);
    size_t sp1 = first.find(' '), sp2 = first.rfind(' ');
    req.method = first.substr(0, sp1);
    req.path = first.substr(sp1 + 1, sp2 - sp1 - 1);
    size_t pos = line_end == std::string::npos ? head.size() : line_end + 2;
    while (pos < head.size()) {
      size_t end = head.find("\r\n", pos);
      if (end == std::string::npos) end = head.size();
      std::string line = head.substr(pos, end - pos);
      size_t colon = line.find(':');
      if (colon != std::string::npos) {
        std::string name = line.substr(0, colon);
        for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        size_t v = line.find_first_not_of(' ', colon + 1);
        req.headers[name] = v == std::string::npos ? "" : line.substr(v);
      }
      pos = end + 2;
    }
    size_t length = req.headers.count("content-length") ? std::stoul(req.headers["content-length"]) : 0;
    if (req.headers.count("expect")) send_all(in_fd, "HTTP/1.1 100 Continue\r\n\r\n");
    req.body = buf.substr(head_end + 4);
    while (req.body.size() < length) {
      if (!read_more(in_fd, req.body)) return;
    }
    handler h;
    {
      std::lock_guard lock(mutex_);
      auto it = routes_.find(req.path);
      if (it != routes_.end()) h = it->second;
    }
    response res = h ? h(req) : response{404, "not found"};
    ++served_;
    send_all(in_fd, "HTTP/1.1 " + std::to_string(res.status) + " X\r\nContent-Length: " +
                        std::to_string(res.body.size()) + "\r\nConnection: close\r\n\r\n" + res.body);
  }

  int listen_fd_ = -1;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable released_;
  bool stopping_ = false;
  std::map<std::string, handler> routes_;
  std::atomic<int> served_{0};
  // Handlers waiting in wait_release(): answers held on purpose.
  std::atomic<int> holding_{0};
  int held_source_ = 0;
};

// Polls until in_done() holds or a few seconds of wall time pass: the only wait on a
// real socket the tests allow (the harness's wall-clock pump). Returns in_done().
template <class Step, class Done>
bool pump_until(Step in_step, Done in_done, std::chrono::milliseconds in_bound = std::chrono::seconds(5)) {
  return vesk::test::pump_until(in_done, static_cast<double>(in_bound.count()), in_step);
}

}  // namespace vesk::test
