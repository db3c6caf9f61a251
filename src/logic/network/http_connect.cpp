#include "logic/network/http_connect.h"

#include <algorithm>

#include "conf.h"
#include "logic/network/Session.h"
#include "logic/network/server_info_manager.h"
#include "logic/network/util/util_platform.h"
#include "logic/util/util_crypt.h"
#include "platform/core/cipher.h"
#include "platform/core/event_loop.h"
#include "platform/core/http.h"
#include "platform/core/reset_registry.h"
#include "platform/core/trace.h"

namespace vesk::logic::network {

namespace {

constexpr const char* TAG = "http_connect";
// Each request and each parsed answer of a debug row: "[http S] url|fields", "[http R] text".
constexpr const char* SEND_TAG = "http S";
constexpr const char* REPLY_TAG = "http R";

// The client's own limits sit above the game's 15 s reply timer: they only matter for a
// request that the shared timer no longer watches (a direct answer stopped it).
platform::http_options client_options() {
  platform::http_options o;
  o.connect_timeout_ms = 10000;
  o.total_timeout_ms = 20000;
  return o;
}

bool use_server() { return conf::use_server(); }

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// Where the text past its lead starts: blanks and line ends (the blank lines a script's
// included file ends in) and UTF-8 byte-order marks.
std::size_t lead_length(std::string_view in_text) {
  std::size_t at = 0;
  while (at < in_text.size()) {
    const char c = in_text[at];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      ++at;
    } else if (in_text.substr(at).starts_with(BYTE_ORDER_MARK)) {
      at += BYTE_ORDER_MARK.size();
    } else {
      break;
    }
  }
  return at;
}

// The answer from its header on, past what a server printed before it. Text that no header
// follows (an error page, a cipher text) is kept as it came.
std::string_view past_lead(std::string_view in_text) {
  const std::size_t at = lead_length(in_text);
  const std::string_view rest = in_text.substr(at);
  const std::string_view header = http_connect::ANSWER_HEADER;
  if (at == 0 || !rest.starts_with(header)) return in_text;
  const std::string_view after = rest.substr(header.size());
  const bool header_ends = after.empty() || after.front() == '|' || after.front() == '\r' || after.front() == '\n';
  return header_ends ? rest : in_text;
}

}  // namespace

http_connect& http_connect::getInstance() {
  static http_connect instance;
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

std::vector<std::string> http_connect::split(std::string_view in_text, char in_sep) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    const auto pos = in_text.find(in_sep, start);
    if (pos == std::string_view::npos) {
      out.emplace_back(in_text.substr(start));
      break;
    }
    out.emplace_back(in_text.substr(start, pos - start));
    start = pos + 1;
  }
  return out;
}

std::string http_connect::retrieve_exception(std::string in_text) {
  if (!in_text.empty() && in_text.front() == '\r') in_text.erase(0, 1);
  if (!in_text.empty() && in_text.front() == '\n') in_text.erase(0, 1);
  if (!in_text.empty() && in_text.back() == '\n') in_text.pop_back();
  if (!in_text.empty() && in_text.back() == '\r') in_text.pop_back();
  if (!in_text.empty() && in_text.back() == '|') in_text.pop_back();
  return in_text;
}

std::vector<std::string> http_connect::parse_answer(const std::string& in_text) {
  const std::string answer(past_lead(in_text));
  std::string text;
  if (split(answer, '|').size() > 1) {
    text = answer;
  } else {
    // A cipher text is Base64, which never holds a byte-order mark: one printed before it is
    // the server's lead, as before a plain answer.
    const std::string trimmed = retrieve_exception(std::string(answer.substr(lead_length(answer))));
    // A bare header is the servers' answer with no fields (an empty list); no cipher
    // text is that short, so it is read as it stands rather than deciphered to nothing.
    if (trimmed == ANSWER_HEADER) return {trimmed};
    if (trimmed.empty()) {
      // Nothing to decipher; the request's own line, where it has one, says it was an empty body.
      platform::trace_warning(TAG, "decrypt error!");
    } else {
      // The server ciphers what its script printed, lead and all: the deciphered text is
      // read past its lead as a plain answer is.
      text = past_lead(logic::util::util_crypt::getInstance().decrypt(trimmed));
    }
  }
  return split(retrieve_exception(text), '|');
}

std::string http_connect::describe_body(std::string_view in_body) {
  constexpr std::size_t EXCERPT_BYTES = 80;
  const std::string_view text = in_body.substr(lead_length(in_body));
  if (text.empty()) return "an empty body";
  // A page a web server or a failing script printed in place of the answer.
  const std::string excerpt = "\"" + platform::log_excerpt(text, EXCERPT_BYTES) + "\"";
  if (text.front() == '<') return "an error page " + excerpt;
  return "text not in the servers' form " + excerpt;
}

std::string http_connect::describe_answer(const std::vector<std::string>& in_answer) const {
  constexpr std::size_t EXCERPT_BYTES = 80;
  std::string text;
  for (std::size_t i = 0; i < in_answer.size(); ++i) text += (i > 0 ? "|" : "") + in_answer[i];
  if (!in_answer.empty() && in_answer[0] == ANSWER_HEADER)
    return "the answer \"" + platform::log_excerpt(text, EXCERPT_BYTES) + "\"";
  // Outside an answer's callback only the fields are known.
  return describe_body(answering_text_.empty() ? std::string_view(text) : answer_text());
}

std::string http_connect::make_url(const std::string& in_address, const std::string& in_name) const {
  if (in_address.empty()) return {};
  const bool has_scheme = in_address.find("://") != std::string::npos;
  return (has_scheme ? std::string() : scheme_ + "://") + in_address + "/" + conf::domain_name() + "/handler/" +
         in_name + ".php";
}

bool http_connect::common_guards() const {
  if (!use_server()) return false;
  return Session::getInstance().is_network_available();
}

bool http_connect::refuse_unless_sendable(const std::string& in_name) const {
  if (common_guards()) return false;
  // A request that never leaves says so in the trace, whoever asked for it: a background
  // sync refused offline is otherwise indistinguishable from one that was never made.
  // The warnings file holds the offline period's one line instead of one per request.
  const std::string& reason = Session::getInstance().offline_reason();
  const std::string why = use_server()     ? "offline: no connection"
                          : reason.empty() ? "offline: no game server"
                                           : "went offline (" + reason + ")";
  platform::trace(TAG, in_name + " refused: " + why);
  return true;
}

std::string http_connect::request_name(const std::string& in_url) {
  // ".../handler/save_data_save4_req.php" -> "save_data_save4_req"
  std::string name = in_url.substr(in_url.find_last_of('/') + 1);
  if (const auto query = name.find('?'); query != std::string::npos) name.resize(query);
  if (name.size() > 4 && name.ends_with(".php")) name.resize(name.size() - 4);
  return name.empty() ? in_url : name;
}

std::string http_connect::next_url(const std::string& in_name) const {
  return make_url(server_info_manager::getInstance().ip(), in_name);
}

bool http_connect::send(const std::string& in_name, std::optional<form_fields> in_fields, answer_fn in_callback,
                        bool in_need_encrypt, bool in_is_direct) {
  if (refuse_unless_sendable(in_name)) return false;
  const std::string url = next_url(in_name);
  if (url.empty()) return false;
  return send_with_url(url, std::move(in_fields), std::move(in_callback), in_need_encrypt, in_is_direct);
}

bool http_connect::send_with_url(const std::string& in_url, std::optional<form_fields> in_fields, answer_fn in_callback,
                                 bool in_need_encrypt, bool in_is_direct) {
  if (refuse_unless_sendable(in_url)) return false;
  if (in_url.empty()) return false;
  packet_data p;
  p.url = in_url;
  p.callback = std::move(in_callback);
  if (in_fields) {
    p.origin_data = platform::form_encode(*in_fields);
    if (in_need_encrypt)
      p.body = platform::form_encode({{"data", logic::util::util_crypt::getInstance().encrypt(p.origin_data)}});
    else
      p.body = p.origin_data;
  }
  return enqueue(std::move(p), in_is_direct);
}

bool http_connect::send_using_soft_encrypt2(const std::string& in_name, const form_fields& in_fields,
                                            answer_fn in_callback, bool in_is_direct) {
  if (refuse_unless_sendable(in_name)) return false;
  const std::string url = next_url(in_name);
  if (url.empty()) return false;
  packet_data p;
  p.url = url;
  p.callback = std::move(in_callback);
  p.body = soft_encrypt2_body(in_fields);
  // The caller's form text is made only for the debug trace (it is the size of the save).
  if (conf::is_debug()) p.origin_data = platform::form_encode(in_fields);
  return enqueue(std::move(p), in_is_direct);
}

std::string http_connect::soft_encrypt2_body(const form_fields& in_fields) const {
  // The form {"data": prefix + Base64(form text of the fields)}, written in one pass:
  // "data" and the prefix letters need no encoding, the Base64 "+", "/" and "=" are
  // percent-encoded, and the inner form text is never held whole.
  std::string body = "data=";
  platform::url_encode_append(body, prefix_);
  platform::form_base64_form_append(body, in_fields);
  return body;
}

bool http_connect::enqueue(packet_data in_packet, bool in_is_direct) {
  in_packet.id = ++last_id_;
  queue_.push_back(std::move(in_packet));
  if (in_is_direct)
    send_packet(queue_.back());
  else
    kick();
  return true;
}

bool http_connect::kick() {
  if (!common_guards()) return false;
  if (queue_.empty()) return false;
  auto& head = queue_.front();
  if (head.did_send) return false;
  return send_packet(head);
}

bool http_connect::send_packet(packet_data& in_packet) {
  if (in_packet.url.empty()) return false;
  in_packet.did_send = true;
  if (conf::is_debug())
    platform::trace(SEND_TAG, in_packet.url + "|" + platform::log_excerpt(in_packet.origin_data, TRACE_MAX_BYTES));
  start_reply_timer(in_packet.url);
  // The loader id is known only after post() returns, and the client never completes
  // inside post(), so the record is matched by the id captured through this slot.
  auto id_slot = std::make_shared<uint64_t>(0);
  auto on_reply = life_.guard([id_slot](const platform::http_result& in_r) {
    auto& self = http_connect::getInstance();
    if (in_r.ok)
      self.on_complete(*id_slot, in_r.body);
    else
      self.on_error(*id_slot, in_r.error);
  });
  *id_slot = platform::http_client::getInstance().post(in_packet.url, in_packet.body, on_reply, client_options());
  in_packet.loader = *id_slot;
  return true;
}

void http_connect::on_complete(uint64_t in_loader, const std::string& in_text) {
  stop_reply_timer();
  auto it = queue_.begin();
  while (it != queue_.end() && it->loader != in_loader) ++it;
  if (it == queue_.end()) {
    kick();
    return;
  }
  answer_fn cb = std::move(it->callback);
  const uint64_t id = it->id;
  queue_.erase(it);
  std::vector<std::string> fields;
  if (cb || on_answered_) fields = parse_answer(in_text);
  if (cb) {
    // A reply may be a whole save document: the trace keeps its start and its size.
    if (conf::is_debug())
      platform::trace(REPLY_TAG, platform::log_excerpt(retrieve_exception(in_text), TRACE_MAX_BYTES));
    const uint64_t outer = answering_id_;
    const std::string_view outer_text = answering_text_;
    answering_id_ = id;
    answering_text_ = in_text;
    cb(fields);
    answering_id_ = outer;
    answering_text_ = outer_text;
  }
  if (on_answered_) {
    // The observer may quote the body too (answer_text) while it runs.
    const auto observer = on_answered_;
    const std::string_view outer_text = answering_text_;
    answering_text_ = in_text;
    observer(id, fields);
    answering_text_ = outer_text;
  }
  kick();
}

void http_connect::on_error(uint64_t in_loader, const std::string& in_error) {
  if (conf::is_debug()) platform::trace(TAG, "onError : " + in_error);
  std::string url;
  for (const auto& p : queue_)
    if (p.loader == in_loader) url = p.url;
  // The warning of the switch names the request once and gives the client's cause once.
  offline_switch("con : " + url,
                 (url.empty() ? std::string("a dropped request") : request_name(url)) + " failed: " + in_error);
}

void http_connect::offline_switch(const std::string& in_reason, const std::string& in_cause) {
  Session::getInstance().set_network_disable(true, in_reason, in_cause);
  reset();
  stop_reply_timer();
  start_probe_timer();
}

void http_connect::reset() {
  std::list<packet_data> dropped;
  dropped.swap(queue_);
  // A dropped request is never answered: the platform save version request must not
  // stay marked as running, or no save would reach the server for the rest of the run.
  Session::getInstance().platform().on_queue_dropped();
  for (auto& p : dropped)
    if (p.on_drop) p.on_drop();
}

bool http_connect::set_on_drop(uint64_t in_id, std::function<void()> in_fn) {
  for (auto& p : queue_)
    if (p.id == in_id) {
      p.on_drop = std::move(in_fn);
      return true;
    }
  return false;
}

bool http_connect::is_queued(uint64_t in_id) const {
  return std::any_of(queue_.begin(), queue_.end(), [in_id](const packet_data& in_p) { return in_p.id == in_id; });
}

void http_connect::start_reply_timer(const std::string& in_url) {
  stop_reply_timer();
  // The timer watches the request sent last; its name goes to the switch's warning.
  auto on_timeout = life_.guard([name = request_name(in_url)] {
    auto& self = http_connect::getInstance();
    self.reply_timer_ = 0;
    self.offline_switch("con response", name + " had no answer within " +
                                            std::to_string(static_cast<int>(REPLY_TIMEOUT_MS / 1000)) + " s");
  });
  reply_timer_ = platform::event_loop::getInstance().set_timeout(on_timeout, REPLY_TIMEOUT_MS);
}

void http_connect::stop_reply_timer() {
  if (reply_timer_) platform::event_loop::getInstance().clear_timeout(reply_timer_);
  reply_timer_ = 0;
}

void http_connect::start_probe_timer() {
  stop_probe_timer();
  if (conf::is_debug()) platform::trace(TAG, "start_connection_check_timer");
  auto on_timeout = life_.guard([] {
    auto& self = http_connect::getInstance();
    self.probe_timer_ = 0;
    self.probe();
  });
  probe_timer_ = platform::event_loop::getInstance().set_timeout(on_timeout, PROBE_INTERVAL_MS);
}

void http_connect::stop_probe_timer() {
  if (probe_timer_) {
    if (conf::is_debug()) platform::trace(TAG, "stop_connection_check_timer");
    platform::event_loop::getInstance().clear_timeout(probe_timer_);
  }
  probe_timer_ = 0;
}

void http_connect::probe() {
  const std::string address = server_info_manager::getInstance().ip();
  if (address.empty()) return;
  const std::string url = make_url(address, "state_check");
  auto on_reply = life_.guard([](const platform::http_result& in_r) {
    auto& self = http_connect::getInstance();
    if (in_r.ok) {
      if (conf::is_debug()) platform::trace(TAG, "onConnectionCheckComplete");
      self.reset();
      self.stop_reply_timer();
      self.stop_probe_timer();
      Session::getInstance().connect_again("con");
    } else {
      if (conf::is_debug()) platform::trace(TAG, "onConnectionCheckError");
      self.stop_reply_timer();
      self.start_probe_timer();
    }
  });
  platform::http_client::getInstance().post(url, std::string(), on_reply, client_options());
}

void http_connect::clear() {
  life_.renew();
  queue_.clear();
  answering_id_ = 0;
  answering_text_ = {};
  on_answered_ = nullptr;
  stop_reply_timer();
  stop_probe_timer();
  scheme_ = "http";
  prefix_ = DEFAULT_SOFT_ENCRYPT_PREFIX;
}

}  // namespace vesk::logic::network
