#pragma once
// Debug traces: "[tag] text" on standard error and in the log file, only when tracing
// is on (debug build modes turn it on). Tests can capture the lines.
// Warnings and errors also go, in every mode, to the log file of the data folder once
// it is opened: a small file that rotates to "<name>.1" when it grows past its limit,
// so a player whose game misbehaves has a record of what went wrong.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace vesk::platform {

void set_trace_enabled(bool in_on);
bool trace_enabled();
void trace(std::string_view in_tag, std::string_view in_text);
// A whole line that names its own tag ("[kind state] what failed"): traced under that
// tag, so the line is printed with one tag; any other text under in_tag.
void trace_tagged_line(std::string_view in_line, std::string_view in_tag);
// Every trace line (also when printing is off) goes to the sink when one is set.
void set_trace_sink(std::function<void(const std::string&)> in_sink);

// Something went wrong that the game survives (storage, saves, network, content): a
// trace line, and a line in the log file.
void trace_warning(std::string_view in_tag, std::string_view in_text);
void trace_error(std::string_view in_tag, std::string_view in_text);
// A line that is neither a warning nor an error but belongs beside them, such as the line
// that starts a run: traced, and written to both files with its own level mark ("I").
void log_note(std::string_view in_tag, std::string_view in_text);

// At most in_max_bytes of outside text (a server answer, a damaged record) as one
// printable line: other bytes and the backslash become \xNN; a longer text ends with
// "... (<size> bytes)".
std::string log_excerpt(std::string_view in_text, std::size_t in_max_bytes);

// The file name of the log in the data folder.
inline constexpr const char* LOG_FILE_NAME = "vesk.log";
inline constexpr std::size_t LOG_FILE_MAX_BYTES = 256 * 1024;
// Beside the log, the warnings and errors alone: the debug rows' traces fill the log
// and rotate its first lines away within minutes, and this file keeps a play's
// warnings. It is made with the first line written to it (the game's start line) and
// rotates the same way, to "<name>.1".
inline constexpr const char* WARNINGS_FILE_NAME = "vesk-warnings.log";
// Appends warnings and errors to in_path from now on (its folder is made), and to the
// warnings file beside it ("<stem>-warnings<extension>", WARNINGS_FILE_NAME for the log
// of the data folder); an empty path closes both. False when the log
// cannot be opened (the game goes on without it).
bool open_log_file(const std::filesystem::path& in_path, std::size_t in_max_bytes = LOG_FILE_MAX_BYTES);
void close_log_file();

}  // namespace vesk::platform
