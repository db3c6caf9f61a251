#pragma once
// Offer-wall adverts through "com.quill.tnkad"; statuses "show" and "hide".
#include <string>

#include "com/quill/native_wrapper.h"

namespace vesk::com::quill {

class tnkad : public native_wrapper {
 public:
  static constexpr const char* ID = "com.quill.tnkad";
  tnkad() : native_wrapper(ID) {}
  void init(const std::string& in_uid, bool in_debug) { call("init", {in_uid, in_debug}); }
  void show() { call("show"); }
};

}  // namespace vesk::com::quill
