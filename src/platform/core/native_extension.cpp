/*
 * Routes named calls to a handler, if the context has one, and otherwise gives an empty value. The
 * registry keeps handlers and contexts in separate maps under the same id, so either may come
 * first: a new context picks up a waiting handler, and a new handler is passed on to an existing
 * context.
 */
#include "platform/core/native_extension.h"

#include "platform/core/event_loop.h"
#include "platform/core/reset_registry.h"

namespace vesk::platform {

std::any extension_context::call(const std::string& in_name, const std::vector<std::any>& in_args) {
  if (handler_) {
    // A copy: the handler may replace itself while it runs.
    extension_handler handler = handler_;
    return handler(*this, in_name, in_args);
  }
  if (status_calls_.count(in_name)) {
    // Answered later, as a real extension would, never inside the call.
    std::weak_ptr<extension_context> weak = weak_from_this();
    event_loop::getInstance().set_timeout(
        [weak, in_name] {
          if (auto self = weak.lock()) self->send_status(STATUS_UNAVAILABLE, in_name);
        },
        0);
  }
  return {};
}

void extension_context::send_status(const std::string& in_code, const std::string& in_level) {
  dispatch_event_with(EVENT_STATUS, extension_status{in_code, in_level});
}

extension_registry& extension_registry::getInstance() {
  static extension_registry instance;
  // The static makes the reset join once, however often the instance is asked for.
  static const bool joined = reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

std::shared_ptr<extension_context> extension_registry::get_or_create(const std::string& in_id) {
  auto& slot = contexts_[in_id];
  if (!slot) {
    slot = std::make_shared<extension_context>(in_id);
    auto h = handlers_.find(in_id);
    if (h != handlers_.end()) slot->set_handler(h->second);
  }
  return slot;
}

void extension_registry::set_handler(const std::string& in_id, extension_handler in_handler) {
  if (in_handler) {
    // Copied, not moved, because the existing context may still need the handler below; an empty
    // one passed there takes its handler away.
    handlers_[in_id] = in_handler;
  } else {
    handlers_.erase(in_id);
  }
  auto c = contexts_.find(in_id);
  if (c != contexts_.end()) c->second->set_handler(std::move(in_handler));
}

void extension_registry::clear() {
  // Callers may still hold a context after the map lets go of it, so its listeners are removed
  // explicitly.
  for (auto& [id, context] : contexts_) context->remove_event_listeners();
  contexts_.clear();
  handlers_.clear();
}

}  // namespace vesk::platform
