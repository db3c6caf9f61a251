#pragma once
// Native extensions of the device (store, adverts, game services, ...), reached by
// id ("com.quill.*"). Each extension_context takes named calls with positional
// arguments and sends "status" events carrying an extension_status. On the desktop
// the services are absent unless a stand-in handler is installed for the id: a
// context without one answers every call with an empty value, and a call marked as
// answered by a status gets the status "unavailable" on the next loop pass.
// The registry owns the contexts for the life of the process; clear() drops all (tests).
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/event_dispatcher.h"

namespace vesk::platform {

struct extension_status {
  std::string code;
  std::string level;
  bool operator==(const extension_status&) const = default;
};

class extension_context;

// A stand-in for one extension: answers a call, and may send statuses through the context.
using extension_handler = std::function<std::any(extension_context& in_context, const std::string& in_name,
                                                 const std::vector<std::any>& in_args)>;

class extension_context : public event_dispatcher, public std::enable_shared_from_this<extension_context> {
 public:
  static constexpr const char* EVENT_STATUS = "status";
  static constexpr const char* STATUS_UNAVAILABLE = "unavailable";

  explicit extension_context(std::string in_id) : id_(std::move(in_id)) {}

  const std::string& id() const { return id_; }
  // True when a handler serves the calls.
  bool available() const { return static_cast<bool>(handler_); }

  // The handler's answer, or an empty value when there is none.
  std::any call(const std::string& in_name, const std::vector<std::any>& in_args = {});
  // Calls whose answer comes back as a status; without a handler they get "unavailable"
  // (level: the call's name).
  void mark_status_call(const std::string& in_name) { status_calls_.insert(in_name); }

  // Sends a "status" event now (handlers and stand-ins use it).
  void send_status(const std::string& in_code, const std::string& in_level);

  void set_handler(extension_handler in_handler) { handler_ = std::move(in_handler); }

 private:
  std::string id_;
  extension_handler handler_;
  std::set<std::string> status_calls_;
};

class extension_registry {
 public:
  static extension_registry& getInstance();

  // The one context of the id, made on first use.
  std::shared_ptr<extension_context> get_or_create(const std::string& in_id);
  // Serves the id's calls from now on (also for a context made earlier); null removes it.
  void set_handler(const std::string& in_id, extension_handler in_handler);

  void clear();

 private:
  extension_registry() = default;

  std::map<std::string, std::shared_ptr<extension_context>> contexts_;
  std::map<std::string, extension_handler> handlers_;
};

}  // namespace vesk::platform
