/*
 * Passes the social-network start-up and its debug flag to the extension as the single call
 * "init", through the shared wrapper.
 */
#pragma once
// Social-network start-up through "com.quill.facebook".
#include "com/quill/native_wrapper.h"

namespace vesk::com::quill {

class facebook : public native_wrapper {
 public:
  static constexpr const char* ID = "com.quill.facebook";
  facebook() : native_wrapper(ID) {}
  void init(bool in_debug) { call("init", {in_debug}); }
};

}  // namespace vesk::com::quill
