#pragma once
// Strict JSON parsing and compact output around nlohmann-json. A leading UTF-8
// byte-order mark is dropped; a duplicate key keeps its last value.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace vesk::platform {

std::string_view strip_bom(std::string_view in_text);
// False (out_ left untouched, the reason in *out_error) when the text is not one
// complete JSON value. Never throws.
[[nodiscard]] bool parse_json(std::string_view in_text, nlohmann::json& out_, std::string* out_error = nullptr);
// The same, keeping the keys of every object in the order the text gives them.
[[nodiscard]] bool parse_json(std::string_view in_text, nlohmann::ordered_json& out_, std::string* out_error = nullptr);
// Compact text; invalid UTF-8 in strings is replaced rather than thrown on.
std::string dump_json(const nlohmann::json& in_value);
std::string dump_json(const nlohmann::ordered_json& in_value);

}  // namespace vesk::platform
