#include "platform/core/trace.h"

#include <cstdio>

namespace vesk::platform {

namespace {
bool g_enabled = false;
std::function<void(const std::string&)>& sink() {
  static std::function<void(const std::string&)> s;
  return s;
}
}  // namespace

void set_trace_enabled(bool in_on) { g_enabled = in_on; }
bool trace_enabled() { return g_enabled; }

void trace(std::string_view in_tag, std::string_view in_text) {
  if (!g_enabled && !sink()) return;
  std::string line = "[";
  line.append(in_tag).append("] ").append(in_text);
  if (sink()) sink()(line);
  if (g_enabled) std::fprintf(stderr, "%s\n", line.c_str());
}

void set_trace_sink(std::function<void(const std::string&)> in_sink) { sink() = std::move(in_sink); }

}  // namespace vesk::platform
