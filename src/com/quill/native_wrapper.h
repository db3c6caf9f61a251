#pragma once
// Shared part of the thin extension wrappers: holds the extension's context from the
// platform registry and relays each status the extension sends as an event named by
// its code (payload: the platform::extension_status with code and level). A context
// without a serving extension (the desktop build) counts as missing: calls are skipped
// and results are empty. Made once by its handler; lives for the whole run.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/event_dispatcher.h"

namespace vesk::platform {
class extension_context;
}

namespace vesk::com::quill {

class native_wrapper : public platform::event_dispatcher {
 public:
  ~native_wrapper() override;
  const std::string& extension_id() const { return id_; }
  // True when an extension serves this id now.
  bool has_context() const;

 protected:
  explicit native_wrapper(std::string in_id);
  // The call's answer, or an empty value without a context.
  std::any call(const std::string& in_name, const std::vector<std::any>& in_args = {});
  // Without a serving extension, sends the status a real one would send for a missing
  // service, on the next loop pass (never inside the call), relayed as usual. False
  // when an extension serves the id (it answers for itself).
  bool answer_when_absent(const std::string& in_code, const std::string& in_level);

 private:
  std::string id_;
  std::shared_ptr<platform::extension_context> context_;
  platform::listener_handle relay_;
};

}  // namespace vesk::com::quill
