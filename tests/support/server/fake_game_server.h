#pragma once
// A real HTTP game server on 127.0.0.1 for the network tests (cpp-httplib, own thread).
// It listens on a free port (or a given one), answers POSTs by packet name (the page's file name without
// ".php": "login_req", "server_ip_get_req", "state_check", ...), records every request
// with its form fields deciphered, and can stop answering:
//   mode::answer  normal replies (unknown names get HTTP 404);
//   mode::hold    requests are held open without an answer until the mode changes
//                 (then they are answered as the new mode says) or the server stops;
//   mode::fail    every request gets HTTP 503 at once (the client sees an I/O error).
// Handlers run on the server thread: keep them to their arguments and plain values.
// The wall-clock pump (pump_until, pump_for) comes from the shared harness: it drives the
// game's event loop, where HTTP completions arrive, until a condition holds.
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/harness.h"

namespace vesk::test {

struct fake_request {
  std::string path;  // "/vesk/handler/login_req.php"
  std::string name;  // "login_req"
  std::string body;  // raw form text
  // The caller's fields: the "data" field deciphered (or, for the save upload, its
  // prefix removed and Base64 decoded) and form-decoded; else the form itself.
  std::map<std::string, std::string> fields;
  bool ciphered = false;      // body was one ciphered "data" field
  bool soft_encoded = false;  // body was the save upload's prefix + Base64 form
  bool has_body() const { return !body.empty(); }
  std::string field(const std::string& in_name) const {
    auto it = fields.find(in_name);
    return it == fields.end() ? std::string() : it->second;
  }
};

class fake_game_server {
 public:
  enum class mode { answer, hold, fail };
  // Returns the reply text (use reply() for "|"-separated answers).
  using handler = std::function<std::string(const fake_request&)>;

  // in_port 0: a free port; a port that cannot be bound leaves port() at -1.
  explicit fake_game_server(int in_port = 0);
  ~fake_game_server();
  fake_game_server(const fake_game_server&) = delete;
  fake_game_server& operator=(const fake_game_server&) = delete;

  int port() const;
  // "127.0.0.1:<port>": the form the server list hands out.
  std::string address() const;
  // "http://127.0.0.1:<port>/vesk/": a server-information base (domain folder + "/").
  std::string info_base(const std::string& in_domain = "vesk") const;

  // Registers (or replaces) the handler of a packet name.
  void on(const std::string& in_name, handler in_handler);
  // Answers every packet name without a handler of its own (instead of HTTP 404).
  void on_any(handler in_handler);
  // Shortcut: always answer reply(in_fields).
  void on_reply(const std::string& in_name, std::vector<std::string> in_fields);
  // "h|a|b|": a header "h", the fields, a closing bar.
  static std::string reply(const std::vector<std::string>& in_fields);
  // When on, every reply text is sent ciphered (one Base64 text, no bar).
  void set_cipher_replies(bool in_on);
  // The reply text ciphered as the servers send it, with its cipher text cut to the first
  // in_bytes bytes: cut at a multiple of 16 it deciphers to a clean, shorter text (zero
  // fill, no padding), cut inside a block it deciphers to nothing.
  static std::string ciphered_cut(const std::string& in_text, std::size_t in_bytes);

  // How a reply is cut in transit: the client gets the head and the first bytes of the
  // body, then the connection ends before the body does (a body shorter than its
  // Content-Length, a chunked body without its last chunk, a reset connection), or, with no
  // length announced, the body ends where the connection closes, so the client cannot tell
  // the cut from the end (close_delimited).
  enum class cut { short_of_length, unfinished_chunks, reset, close_delimited };
  // The next reply to in_name (after its cipher, if any) is sent cut after in_bytes bytes.
  void cut_next_reply(const std::string& in_name, cut in_how, std::size_t in_bytes);
  // Replies that were sent cut so far.
  std::size_t cut_replies() const;

  void set_mode(mode in_mode);
  mode current_mode() const;
  // Requests named in_name are held open, as mode::hold holds them, until release(in_name);
  // then those held are answered as the mode says, and later ones are not held.
  void hold(const std::string& in_name);
  void release(const std::string& in_name);

  std::vector<fake_request> requests() const;
  std::vector<fake_request> requests_named(const std::string& in_name) const;
  std::size_t count(const std::string& in_name) const;
  // Requests received but still held open (mode::hold).
  std::size_t held() const;
  // Those of them named in_name: what a test waits for when it holds one request, since other
  // requests (the network monitor's checks) can be held beside it.
  std::size_t held(const std::string& in_name) const;
  void clear_requests();
  // The requests received so far, leaving none recorded.
  std::vector<fake_request> take_requests();

  // Stops listening (held requests are released without an answer).
  void stop();

 private:
  struct impl;
  std::unique_ptr<impl> impl_;
};

}  // namespace vesk::test
