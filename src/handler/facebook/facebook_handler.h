#pragma once
// Starts the social extension once (its "init" with the debug switch on, in every
// build). Owned by the platform handler.
#include <memory>

namespace vesk::com::quill {
class facebook;
}

namespace vesk::handler::facebook {

class facebook_handler {
 public:
  facebook_handler();
  ~facebook_handler();
  // True the first time; later calls do nothing.
  bool init();

 private:
  std::unique_ptr<com::quill::facebook> facebook_;
  bool did_init_ = false;
};

}  // namespace vesk::handler::facebook
