#pragma once
// Rewarded-video adverts through "com.quill.unityads": one call "unity_ads" for both
// start-up and show, told apart by the third argument; status "unity_ads".
#include <string>

#include "com/quill/native_wrapper.h"

namespace vesk::com::quill {

class unityads : public native_wrapper {
 public:
  static constexpr const char* ID = "com.quill.unityads";
  unityads() : native_wrapper(ID) {}
  void unity_ads_init(const std::string& in_id, const std::string& in_zone, bool in_debug) {
    call("unity_ads", {in_id, in_zone, false, in_debug});
  }
  void unity_ads_show(const std::string& in_id, const std::string& in_zone, bool in_debug) {
    call("unity_ads", {in_id, in_zone, true, in_debug});
  }
};

}  // namespace vesk::com::quill
