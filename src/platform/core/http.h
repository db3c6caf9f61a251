#pragma once
// Non-blocking HTTP POST client of the process. Transfers run inside a curl multi
// handle that poll() advances once per frame (it hooks itself onto the event loop at
// first use), so the frame loop never waits on the network. Completion callbacks run
// on the loop thread from poll(); a callback may start new requests or cancel others.
// Process-wide singleton; clear() cancels everything (tests).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vesk::platform {

struct http_options {
  double connect_timeout_ms = 10000;
  double total_timeout_ms = 30000;
};

struct http_result {
  // The transfer succeeded and the server answered 2xx.
  bool ok = false;
  // HTTP status, 0 when no answer arrived (refused, timed out, bad URL).
  long status = 0;
  std::string body;
  // Why ok is false ("HTTP 500", "Timeout was reached", ...); empty when ok.
  std::string error;
};

class http_client {
 public:
  using request_id = uint64_t;
  using done_fn = std::function<void(const http_result&)>;

  static http_client& getInstance();
  ~http_client();
  http_client(const http_client&) = delete;
  http_client& operator=(const http_client&) = delete;

  // Starts a POST of an application/x-www-form-urlencoded body (empty: no body).
  // Never blocks; in_done runs later from poll(), exactly once unless cancelled.
  // A request that cannot even start still completes (ok false) on a later poll().
  request_id post(const std::string& in_url, const std::string& in_form_body, done_fn in_done,
                  http_options in_opts = {});
  // Stops a request; its callback never runs. False when unknown or already done.
  bool cancel(request_id in_id);
  // Advances transfers and delivers finished ones.
  void poll();
  std::size_t in_flight() const;
  // Network transfers started and not finished yet (the test transport's are not counted).
  std::size_t on_the_wire() const;
  // Waits up to in_wait_ms of real time for network activity and moves the transfers that
  // finished to the delivery list, without running their callbacks: the next poll()
  // delivers them, so an answer still arrives in the frame loop and in order.
  void advance_transfers(double in_wait_ms);
  // Cancels every request (no callbacks run) and removes the test transport.
  void clear();

  // Test seam: while set, post() hands each request to this function instead of the
  // network. It calls the given completion (now or later, at most once) with the
  // answer; the request's callback still runs from a later poll(), never inside post(),
  // and cancel() works as for a real transfer. Empty restores the network.
  using transport_fn = std::function<void(const std::string& url, const std::string& body,
                                          std::function<void(const http_result&)> done)>;
  void set_test_transport(transport_fn in_transport);

 private:
  http_client();
  void ensure_hooked();
  // Runs the network transfers and moves the finished ones to the delivery list.
  void collect_finished();

  struct impl;
  std::unique_ptr<impl> impl_;
};

// Percent-encodes everything but unreserved characters (A-Z a-z 0-9 - _ . ~).
std::string url_encode(std::string_view in_text);
// The same, appended to io_out; and the length url_encode would give.
void url_encode_append(std::string& io_out, std::string_view in_text);
std::size_t url_encoded_size(std::string_view in_text);
// "a=1&b=x%20y" from the pairs, in order; and its length.
std::string form_encode(const std::vector<std::pair<std::string, std::string>>& in_fields);
std::size_t form_encoded_size(const std::vector<std::pair<std::string, std::string>>& in_fields);
// Appends url_encode(base64_encode(in_bytes)) in one pass: standard Base64 with "="
// fill, its "+", "/" and "=" written as %2B, %2F and %3D.
void base64_form_append(std::string& io_out, std::string_view in_bytes);
// Appends url_encode(base64_encode(form_encode(in_fields))) without holding the form
// text: the fields are encoded and fed through Base64 piece by piece.
void form_base64_form_append(std::string& io_out, const std::vector<std::pair<std::string, std::string>>& in_fields);

}  // namespace vesk::platform
