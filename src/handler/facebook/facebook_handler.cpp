/*
 * Creates and starts the social extension on the first init and keeps it for the handler's
 * lifetime.
 */
#include "handler/facebook/facebook_handler.h"

#include "com/quill/facebook.h"

namespace vesk::handler::facebook {

facebook_handler::facebook_handler() = default;
facebook_handler::~facebook_handler() = default;

bool facebook_handler::init() {
  if (did_init_) return false;
  // Set before the extension starts, so a nested call returns false.
  did_init_ = true;
  facebook_ = std::make_unique<com::quill::facebook>();
  facebook_->init(true);
  return true;
}

}  // namespace vesk::handler::facebook
