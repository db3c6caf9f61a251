#pragma once
// Debug traces: "[tag] text" on standard error, printed only when tracing is on
// (debug build modes turn it on). Tests can capture the lines.
#include <functional>
#include <string>
#include <string_view>

namespace vesk::platform {

void set_trace_enabled(bool in_on);
bool trace_enabled();
void trace(std::string_view in_tag, std::string_view in_text);
// Every trace line (also when printing is off) goes to the sink when one is set.
void set_trace_sink(std::function<void(const std::string&)> in_sink);

}  // namespace vesk::platform
