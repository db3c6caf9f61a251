#pragma once
// The one road from the game to its servers: a first-in-first-out queue of POST
// requests with one request in flight, one 15 s reply timer shared by all of them,
// answers split on "|" (deciphered when they carry no bar), and the switch to offline
// play with a 10 s probe of the game server that brings the game back. A failed request
// is never resent: it is dropped together with everything queued behind it, without
// its callback, so every caller keeps its own time limit or offline branch.
// Process-wide singleton on the event loop; clear() empties it for tests.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/owner_token.h"

namespace vesk::logic::network {

// Name/value pairs of a form, in the order given.
using form_fields = std::vector<std::pair<std::string, std::string>>;

class http_connect {
 public:
  using answer_fn = std::function<void(const std::vector<std::string>&)>;

  static constexpr double REPLY_TIMEOUT_MS = 15000;
  static constexpr double PROBE_INTERVAL_MS = 10000;
  // The debug trace of a request or a reply holds at most this much of its text.
  static constexpr std::size_t TRACE_MAX_BYTES = 1024;
  // The save upload's body prefix: a constant shared with the server (49 lower-case letters).
  static constexpr const char* DEFAULT_SOFT_ENCRYPT_PREFIX = "qmvhzkedwrtalpxnoysjbcufgiqwertyuioplkjhgfdsazxcv";

  static http_connect& getInstance();

  // A named request to the next game-server address. False (nothing queued, no
  // callback ever) when the server is not in use, the network is down or no address.
  bool send(const std::string& in_name, std::optional<form_fields> in_fields, answer_fn in_callback,
            bool in_need_encrypt = false, bool in_is_direct = false);
  // A request to a full URL (server-information host, payment server).
  bool send_with_url(const std::string& in_url, std::optional<form_fields> in_fields, answer_fn in_callback,
                     bool in_need_encrypt, bool in_is_direct = false);
  // The save upload: one "data" field = prefix + Base64 of the form text, no cipher.
  bool send_using_soft_encrypt2(const std::string& in_name, const form_fields& in_fields, answer_fn in_callback,
                                bool in_is_direct = false);
  // The body that send_using_soft_encrypt2 posts for these fields.
  std::string soft_encrypt2_body(const form_fields& in_fields) const;
  // Empties the queue; requests in flight are not cancelled, their answers are ignored.
  // The drop handlers of the dropped requests run after the queue is empty.
  void reset();

  // Request identities, for callers that must tell their own request's answer from
  // others': every accepted request gets the next id (never 0).
  uint64_t last_accepted_id() const { return last_id_; }
  // The id of the request whose callback is running now; 0 outside a callback.
  uint64_t answering_id() const { return answering_id_; }
  // The body of the answer being handled, as the server sent it (before any cipher or split),
  // for a line that quotes it; empty outside an answer's callback and its on_answered call.
  std::string_view answer_text() const { return answering_text_; }
  // Runs in_fn if the queued request in_id is dropped unanswered (offline switch, a
  // completed probe). False when in_id is not queued.
  bool set_on_drop(uint64_t in_id, std::function<void()> in_fn);
  // Whether the request in_id is still queued (waiting or on the wire, its answer not handled).
  bool is_queued(uint64_t in_id) const;
  // Runs after the callback of every answer that came (in_id: the request answered, in_answer
  // its fields as the callback got them), for a caller that waits for the server to answer
  // again; one at a time (none: nullptr).
  using answered_fn = std::function<void(uint64_t in_id, const std::vector<std::string>& in_answer)>;
  void set_on_answered(answered_fn in_fn) { on_answered_ = std::move(in_fn); }
  // The common guards alone: whether a send could be accepted now.
  bool can_send() const { return common_guards(); }

  // Trims one leading "\r", one leading "\n", one trailing "\n", one trailing "\r" and one
  // trailing "|", in that order.
  static std::string retrieve_exception(std::string in_text);
  // The header the game servers open every answer with: "h|fields|" in plain text, or
  // alone ("h") for an answer that holds no fields, such as an empty list.
  static constexpr const char* ANSWER_HEADER = "h";
  // The answer as the callback receives it (never empty). What a server prints before its
  // header (blanks, line ends, a UTF-8 byte-order mark) is skipped, so that field 0 is the
  // header of every answer in the servers' form; before other text it is kept.
  static std::vector<std::string> parse_answer(const std::string& in_text);
  // What a body that is no answer in the servers' form is, for a warning: "an empty body",
  // "an error page" (a page a web server or a failing script printed in its place) or "text
  // not in the servers' form", the last two quoting its start. A reply cut in transit or whose
  // connection was reset never reaches a callback: the switch offline's warning names it.
  static std::string describe_body(std::string_view in_body);
  // What an answer said, for a warning: in the servers' form, its fields quoted ("the answer
  // \"h|0\""); otherwise what came instead, as describe_body names the body being handled (an
  // error page, an empty body, other text, each quoting its start).
  std::string describe_answer(const std::vector<std::string>& in_answer) const;
  static std::vector<std::string> split(std::string_view in_text, char in_sep);

  // URL of a named request on an address: scheme + address + "/" + domain + "/handler/" + name + ".php".
  // An address that already names its scheme ("https://host") keeps it.
  std::string make_url(const std::string& in_address, const std::string& in_name) const;

  // Settings. The scheme given to bare server addresses ("http" as the server protocol
  // has it; an operator may choose "https", which curl then verifies).
  void set_game_server_scheme(const std::string& in_scheme) { scheme_ = in_scheme; }
  const std::string& game_server_scheme() const { return scheme_; }
  void set_soft_encrypt_prefix(const std::string& in_prefix) { prefix_ = in_prefix; }
  const std::string& soft_encrypt_prefix() const { return prefix_; }

  // State, for the session and tests.
  std::size_t queue_size() const { return queue_.size(); }
  bool is_reply_timer_running() const { return reply_timer_ != 0; }
  bool is_probe_timer_running() const { return probe_timer_ != 0; }

  // Forgets the queue and both timers; restores the default settings.
  void clear();

 private:
  http_connect() = default;

  struct packet_data {
    std::string url;
    uint64_t loader = 0;      // the HTTP client's request id once sent
    std::string body;         // the form text posted (empty: no body)
    std::string origin_data;  // the caller's fields as form text, for the trace
    answer_fn callback;
    bool did_send = false;
    uint64_t id = 0;
    std::function<void()> on_drop;
  };

  bool common_guards() const;
  // True (and a trace with the request's name) when no request can leave now.
  bool refuse_unless_sendable(const std::string& in_name) const;
  // The handler name of a request's URL (its last path part without ".php").
  static std::string request_name(const std::string& in_url);
  std::string next_url(const std::string& in_name) const;
  bool enqueue(packet_data in_packet, bool in_is_direct);
  bool kick();
  bool send_packet(packet_data& in_packet);
  void on_complete(uint64_t in_loader, const std::string& in_text);
  void on_error(uint64_t in_loader, const std::string& in_error);
  // Offline for in_reason; in_cause (the request and why it failed) is the warning's text.
  void offline_switch(const std::string& in_reason, const std::string& in_cause);
  void start_reply_timer(const std::string& in_url);
  void stop_reply_timer();
  void start_probe_timer();
  void stop_probe_timer();
  void probe();

  std::list<packet_data> queue_;
  uint64_t reply_timer_ = 0;
  uint64_t probe_timer_ = 0;
  // Guards the replies and timers; clear() renews it so that answers of an earlier test
  // or run are ignored.
  platform::owner_token life_;
  uint64_t last_id_ = 0;
  uint64_t answering_id_ = 0;
  std::string_view answering_text_;
  answered_fn on_answered_;
  std::string scheme_ = "http";
  std::string prefix_ = DEFAULT_SOFT_ENCRYPT_PREFIX;
};

}  // namespace vesk::logic::network
