/*
 * Pins down what parse_json accepts and refuses, how strip_bom treats a byte order mark, and how
 * dump_json writes a value back. A failed parse has to leave the caller's value alone and set a
 * message.
 */
#include "platform/core/json_util.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

namespace vesk::platform {
namespace {

using nlohmann::json;

TEST(JsonUtilTest, ParsesWithBomAndLastDuplicateKeyWins) {
  json out;
  std::string error = "stale";
  ASSERT_TRUE(parse_json("\xEF\xBB\xBF{\"a\":1,\"b\":[true,null],\"a\":2}", out, &error));
  EXPECT_TRUE(error.empty());
  EXPECT_EQ(out, json::parse(R"({"a":2,"b":[true,null]})"));
  EXPECT_EQ(out.size(), 2u);

  ASSERT_TRUE(parse_json(" \"베스크\" \n", out));
  EXPECT_EQ(out.get<std::string>(), "베스크");
}

TEST(JsonUtilTest, StripBomOnlyAtTheStart) {
  EXPECT_EQ(strip_bom("\xEF\xBB\xBFx"), "x");
  EXPECT_EQ(strip_bom("x\xEF\xBB\xBF"), "x\xEF\xBB\xBF");
  // Two of the mark's three bytes are not a mark, so they stay.
  EXPECT_EQ(strip_bom("\xEF\xBB"), "\xEF\xBB");
  EXPECT_EQ(strip_bom(""), "");
}

TEST(JsonUtilTest, RefusesAnythingButOneCompleteValue) {
  for (const char* bad : {"", "   ", "\xEF\xBB\xBF", "{", "{\"a\":1,}", "[1] x", "[1][2]", "// c\n1", "{'a':1}", "NaN",
                          "\"\xff\"", "{\"a\" 1}", "01"}) {
    SCOPED_TRACE(bad);
    json out = {{"kept", true}};
    std::string error;
    EXPECT_FALSE(parse_json(bad, out, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(out, json({{"kept", true}}));  // untouched on failure
  }
}

TEST(JsonUtilTest, DeepNestingIsHandledWithoutCrashing) {
  // 100000 levels deep: code that recursed once per level could run out of stack, both while
  // parsing and while freeing the value.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  json out;
  EXPECT_TRUE(parse_json(deep, out));
  EXPECT_FALSE(parse_json(std::string(100000, '['), out));
}

TEST(JsonUtilTest, DumpIsCompactAndKeepsUtf8) {
  json value = json::parse(R"({"b":[1,2.5,"x"],"a":{"k":"베스크"}})");
  // Keys come out sorted because json keeps objects in an ordered map, so "b" moves behind "a".
  EXPECT_EQ(dump_json(value), R"({"a":{"k":"베스크"},"b":[1,2.5,"x"]})");
  // 0xff is not valid UTF-8, and the json library's default dump throws on it.
  json broken = std::string("ok\xff");
  EXPECT_NO_THROW(dump_json(broken));
}

}  // namespace
}  // namespace vesk::platform
