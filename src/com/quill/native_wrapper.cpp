/*
 * Connects a wrapper object to its extension in both directions. Outgoing calls go through call()
 * to the shared context; incoming statuses reach the relay set up in the constructor and leave
 * again as events of this object.
 */
#include "com/quill/native_wrapper.h"

#include "logic/log/log.h"
#include "platform/core/event_loop.h"
#include "platform/core/native_extension.h"

namespace vesk::com::quill {

native_wrapper::native_wrapper(std::string in_id) : id_(std::move(in_id)) {
  context_ = platform::extension_registry::getInstance().get_or_create(id_);
  if (!context_) {
    logic::log::log::getInstance().print_trace("extension", "no context for " + id_);
    return;
  }
  // The listener captures this, so its handle is kept as a member and goes away together with the
  // wrapper.
  relay_ = platform::listen(*context_, platform::extension_context::EVENT_STATUS,
                            [this](const platform::common_event& in_e) {
                              const auto* status = in_e.get<platform::extension_status>();
                              // The code becomes the event's name, so a status without one could
                              // reach no listener and is dropped.
                              if (status == nullptr || status->code.empty()) return;
                              dispatch_event_with(status->code, *status);
                            });
}

native_wrapper::~native_wrapper() = default;

bool native_wrapper::has_context() const { return context_ && context_->available(); }

std::any native_wrapper::call(const std::string& in_name, const std::vector<std::any>& in_args) {
  if (!has_context()) return {};
  return context_->call(in_name, in_args);
}

// Also false when the registry gave no context at all; the caller then goes on to call(), which
// returns empty.
bool native_wrapper::answer_when_absent(const std::string& in_code, const std::string& in_level) {
  if (has_context() || !context_) return false;
  // The delayed answer holds the context weakly, so a pending timeout neither keeps it alive nor
  // touches one that is gone.
  std::weak_ptr<platform::extension_context> weak = context_;
  platform::event_loop::getInstance().set_timeout(
      [weak, in_code, in_level] {
        if (auto context = weak.lock()) context->send_status(in_code, in_level);
      },
      0);
  return true;
}

}  // namespace vesk::com::quill
